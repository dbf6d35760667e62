#!/usr/bin/env bash
# A box of a data window clicked into, keys typed there (xdotool key names, ending where the
# caret should stand), the toolbar's Save clicked with the mouse, one more digit typed, then
# File > Save: the click leaves the keyboard, the caret and the selection where they stood, so
# the digit goes where the caret stood.
# Usage: typed_after_toolbar_save.sh <screen-test program> <project file> <window> <box>
#        "<keys>" <offset of the box's single in the record> <digit> <expected>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or od is not installed.
set -uo pipefail
program=$1 project=$2 window=$3 box=$4 keys=$5 offset=$6 digit=$7 expected=$8

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od

desktop_with_project "$project"
chmod u+w "$work/project.qla"
# The marker's second line is the box's centre, its third the toolbar Save's.
start_program --test-open "$work/project.qla" --test-show "$window" --test-focus "$box" \
  --test-locate sscSave
{ read -r _; read -r x y; read -r save_x save_y; } <"$work/ready"
[ -n "${save_y:-}" ] || fail "no box $box or no toolbar Save"
activate_main_window
xdotool mousemove --sync "$x" "$y" click 1
sleep 0.3
# shellcheck disable=SC2086 # the keys are words
xdotool key $keys
before=$(stamp "$work/project.qla")
xdotool mousemove --sync "$save_x" "$save_y" click 1
# The click's save is done once the file changes.
wait_until 100 changed_since "$work/project.qla" "$before" || fail "the toolbar's Save wrote nothing"
xdotool type "$digit"
open_menu alt+f
xdotool key s
saved_single "$offset" "$expected"
echo "$keys, the toolbar's Save, $digit in $box: the file holds $saved"
[ "$saved" = "$expected" ] || fail "expected $expected"
