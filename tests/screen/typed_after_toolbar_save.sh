#!/usr/bin/env bash
# The general data's operating flow rate typed into at its end, the toolbar's Save clicked with
# the mouse, one more digit typed, then File > Save: the click leaves the keyboard and the caret
# where they stood, so the digit goes at the number's end.
# Usage: flow_typed_after_toolbar_save.sh <screen-test program> <project file> <digit> <expected>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or od is not installed.
set -uo pipefail
program=$1 project=$2 digit=$3 expected=$4

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od

desktop_with_project "$project"
chmod u+w "$work/project.qla"
# The marker's second line is the flow rate box's centre, its third the toolbar Save's.
start_program --test-open "$work/project.qla" --test-show frmGeneral --test-focus txtFlowrate \
  --test-locate sscSave
{ read -r _; read -r x y; read -r save_x save_y; } <"$work/ready"
[ -n "${save_y:-}" ] || fail "no flow rate box or no toolbar Save"
activate_main_window
xdotool mousemove --sync "$x" "$y" click 1
sleep 0.3
xdotool key End
before=$(stat -c %.9Y "$work/project.qla")
xdotool mousemove --sync "$save_x" "$save_y" click 1
# The click's save is done once the file changes.
for _ in $(seq 100); do
  [ "$(stat -c %.9Y "$work/project.qla")" != "$before" ] && break
  sleep 0.1
done
sleep 0.3
xdotool type "$digit"
open_menu alt+f
xdotool key s
saved_single 680 "$expected"
echo "End, the toolbar's Save, $digit on the flow rate: the file holds $saved"
[ "$saved" = "$expected" ] || fail "expected $expected"
