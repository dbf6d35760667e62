#!/usr/bin/env bash
# Types keys on a virtual X screen with a window manager into a box of an opened deep-well
# project, saves it from the File menu and checks the number the file holds.
# Usage: deep_well_typed_number.sh <screen-test program> <deep-well file> <box> <keys> <expected>
#        [<keys after the save>]
# The keys are typed after Ctrl+A; keys after the save are typed where the caret then stands and
# saved again. The expected number is read back from the pump head's field.
# Exits 77 (skipped) when Xvfb, the window manager or xdotool is not installed.
set -uo pipefail
program=$1 project=$2 box=$3 keys=$4 expected=$5 more=${6:-}

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od
start_screen
start_window_manager
cp "$project" "$work/well.qdw"
chmod u+w "$work/well.qdw"
start_program --test-open "$work/well.qdw" --test-focus "$box"

xdotool key --delay 100 ctrl+a
xdotool type --delay 100 "$keys"
save_from_menu "$work/well.qdw"
if [ -n "$more" ]; then
  xdotool type --delay 100 "$more"
  save_from_menu "$work/well.qdw"
  keys="$keys\", saved, then \"$more"
fi

# The pump head: a little-endian single at offset 686 of the deep-well record.
saved_single 686 "$expected" "$work/well.qdw"
echo "typed \"$keys\": the file holds $saved"
[ "$saved" = "$expected" ] || fail "expected $expected"
