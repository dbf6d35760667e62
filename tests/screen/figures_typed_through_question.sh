#!/usr/bin/env bash
# With a valve edit on the results, the general data's operating flow rate clicked, End, and 5,
# 4, Tab, 3, Enter typed at 200, 300 and 400 ms a key, as a column of figures is typed without
# looking up: the 5 asks whether the results and the edits go, and no key of the typing answers
# it, the Tab and the Enter included. Once the keyboard has rested, Esc answers No; the results
# and the edit are still there after every round.
# Usage: figures_typed_through_question.sh <screen-test program> <project file>
# Exits 77 (skipped) when Xvfb, openbox or xdotool is not installed.
set -uo pipefail
program=$1 project=$2

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool

# The program's state report once the question has gone: the keyboard is back in the flow rate
# (while the question was up it was on the question's buttons, so the line is a fresh one).
kept="results=1 optimized=0 edits=1 window=1 focus=txtFlowrate"

desktop_with_project "$project"
click_general_box_after_valve_edit txtFlowrate
for delay in 200 300 400; do
  xdotool key End
  start=$(date +%s%N)
  xdotool key --delay "$delay" 5 4 Tab 3 Return &
  typing=$!
  box=$(find_window "$question") || fail "the typing raised no question"
  wait "$typing"
  pace=$((($(date +%s%N) - start) / 5 / 1000000))
  # Answered on purpose: Esc once the keyboard has rested since the typing's last key.
  sleep 1.5
  xdotool windowactivate --sync "$box" 2>/dev/null
  xdotool key Escape
  no_window "$question" || fail "the question did not go with Esc after a pause"
  # Results once dropped do not come back, so the wait cannot hide their loss.
  wait_for_state "$kept" ||
    fail "5, 4, Tab, 3, Enter at $pace ms a key answered the question Yes"
  echo "5, 4, Tab, 3, Enter at $pace ms a key: $(state)"
done
