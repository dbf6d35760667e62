#!/usr/bin/env bash
# General Data's date box given the keyboard, Home (the year), Tab, then a 4, then File > Save:
# Tab went on to the description as from every other box, so the 4 is in the description and
# the file's date field is as it was.
# Usage: date_box_tab.sh <screen-test program> <project file>
# Exits 77 (skipped) when Xvfb, openbox or xdotool is not installed.
set -uo pipefail
program=$1 project=$2

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool

# field <file> <offset> <width>: the bytes of a field of the record.
field() { tail -c +$(($2 + 1)) "$1" | head -c "$3"; }

desktop_with_project "$project"
chmod u+w "$work/project.qla"
start_program --test-open "$work/project.qla" --test-show frmGeneral --test-focus dtpDate \
  --test-state "$work/state"
activate_main_window
wait_for_state "focus=dtpDate " || fail "the keyboard is not in the date box"
press Home Tab
wait_for_state "focus=txtDescription " || fail "Tab did not go on to the description"
press 4
save_from_menu "$work/project.qla"
# The date field: 20 bytes at offset 160; the description: 500 at 180.
date_before=$(field "$project" 160 20)
date_saved=$(field "$work/project.qla" 160 20)
echo "Home, Tab, 4 in the date box: the file's date reads '$date_saved' ('$date_before' before)"
[ "$date_saved" = "$date_before" ] || fail "the date changed"
[ "$(field "$work/project.qla" 180 500)" != "$(field "$project" 180 500)" ] ||
  fail "the 4 reached no description"
