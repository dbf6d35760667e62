#!/usr/bin/env bash
# Types a number on a virtual X screen with a window manager into a box of an opened deep-well
# project, saves from the File menu, types on and saves again: the keys after the save go where
# the caret stood, and the file holds the number as typed.
# Usage: keys_after_save.sh <screen-test program> <deep-well file> <box> <keys> <more keys>
#        <expected>
# The first keys are typed after Ctrl+A; the expected number is read back from the pump head's
# field. Exits 77 (skipped) when Xvfb, the window manager or xdotool is not installed.
set -uo pipefail
program=$1 project=$2 box=$3 keys=$4 more=$5 expected=$6

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od
start_screen
start_window_manager
cp "$project" "$work/well.qdw"
chmod u+w "$work/well.qdw"
start_program --test-open "$work/well.qdw" --test-focus "$box"

xdotool key --delay 100 ctrl+a
xdotool type --delay 100 "$keys"
xdotool key --delay 300 alt+f s
sleep 1
xdotool type --delay 100 "$more"
xdotool key --delay 300 alt+f s
sleep 1

# The pump head: a little-endian single at offset 686 of the deep-well record.
head=$(od -An -t f4 -j 686 -N 4 "$work/well.qdw" | tr -d ' ')
echo "typed \"$keys\", saved, typed \"$more\": the file holds $head"
if [ "$head" != "$expected" ]; then
  echo "expected $expected"
  cat "$work/program.log"
  exit 1
fi
