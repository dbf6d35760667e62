#!/usr/bin/env bash
# The economic data's pumping hours typed as 12 with the caret put after the 1, the toolbar's
# Save clicked with the mouse, one more digit typed, then File > Save: the click leaves the
# keyboard, the caret and the selection where they stood, so the digit goes after the 1.
# Usage: hours_typed_after_toolbar_save.sh <screen-test program> <project file> <digit> <expected>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or od is not installed.
set -uo pipefail
program=$1 project=$2 digit=$3 expected=$4

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od

desktop_with_project "$project"
chmod u+w "$work/project.qla"
# The marker's second line is the pumping hours box's centre, its third the toolbar Save's.
start_program --test-open "$work/project.qla" --test-show frmPG --test-focus txtPumphours \
  --test-locate sscSave
{ read -r _; read -r x y; read -r save_x save_y; } <"$work/ready"
[ -n "${save_y:-}" ] || fail "no pumping hours box or no toolbar Save"
activate_main_window
xdotool mousemove --sync "$x" "$y" click 1
sleep 0.3
xdotool key ctrl+a
xdotool type 12
xdotool key Home Right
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
# The pumping hours are the single at offset 31230 of the record.
saved_single 31230 "$expected"
echo "12, Home, Right, the toolbar's Save, $digit on the pumping hours: the file holds $saved"
[ "$saved" = "$expected" ] || fail "expected $expected"
