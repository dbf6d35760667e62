#!/usr/bin/env bash
# With a valve edit on the results, the general data's operating flow rate typed into at its end:
# the first key asks whether the results and the edits go, and once that is answered Yes the
# next key lands where the caret stood. File > Save stores the number as typed.
# Usage: flow_typed_after_valve_edit.sh <screen-test program> <project file> <expected number>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or od is not installed.
set -uo pipefail
program=$1 project=$2 expected=$3

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od

desktop_with_project "$project"
click_general_box_after_valve_edit txtFlowrate
xdotool key End
xdotool type 5
answer_question alt+y || fail "no question about the results and the edits"
no_window "$question" || fail "the question stayed"
# The keyboard back in the box once the question has gone.
wait_until 100 state_has "focus=txtFlowrate" || fail "the keyboard did not come back to the flow rate"
xdotool type 6
open_menu alt+f
xdotool key s
# The saved flow rate: a single at offset 680 of the project record.
saved_single 680 "$expected"
echo "End, 5, Yes, 6 on the flow rate: the file holds $saved"
[ "$saved" = "$expected" ] || fail "expected $expected"
