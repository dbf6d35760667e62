#!/usr/bin/env bash
# The general data's operating flow rate clicked into at its end, File > View > Results, then the
# results window's General Data, then the File menu opened and closed with Esc: the keyboard is
# back in the flow rate with its caret, so the digit typed next lands at the number's end, and
# File > Save stores it.
# Usage: flow_typed_after_results_and_back.sh <screen-test program> <project file> <digit>
#        <expected>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or od is not installed.
set -uo pipefail
program=$1 project=$2 digit=$3 expected=$4

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od

desktop_with_project "$project"
chmod u+w "$work/project.qla"
# The marker waits until the flow rate box shows; its second line is the box's centre.
"$program" --test-skip-start-up --test-open "$work/project.qla" --test-show frmResults \
  --test-focus txtFlowrate --test-state "$work/state" --test-ready "$work/ready" \
  >"$work/program.log" 2>&1 &
app_pid=$!
# The results, their window painted, and the analysis window gone with its Continue.
wait_until 300 state_has "results=1 optimized=0 edits=0 window=1 .* painted=1" ||
  fail "no results window"
click_general_box txtFlowrate
press End
open_menu alt+f
open_menu w
press r
press alt+g
# A menu opened and closed with Esc leaves the keyboard in the box too.
open_menu alt+f
press Escape
xdotool type "$digit"
open_menu alt+f
xdotool key s
# The saved flow rate: a single at offset 680 of the project record.
saved_single 680 "$expected"
echo "End, View > Results, General Data, Alt+F Esc, $digit on the flow rate: the file holds $saved"
[ "$saved" = "$expected" ] || fail "expected $expected"
