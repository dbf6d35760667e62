#!/usr/bin/env bash
# A valve deleted on the results plot of a real main window under a window manager, then File >
# Save Project As and Esc in the save dialog, as a user does with the keyboard: the dialog comes
# with no question before it, nothing is saved, and the results with their valve edit are still
# there.
# Usage: save_as_cancelled.sh <screen-test program> <project file>
# Exits 77 (skipped) when Xvfb, openbox or xdotool is not installed.
set -uo pipefail
program=$1 project=$2

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool

desktop_with_project "$project"
start_with_valve_deleted
wait_for_marker
before=$(ls "$work")

# The main window (its caption may be animating), then File > Save Project As.
activate_main_window
open_menu alt+f
xdotool key a
# The save dialog, and no question before it.
dialog_or_question() {
  window_shown 'SAVE THE QUELLAIR KIRO PROJECT' || window_shown "$question"
}
wait_until 100 dialog_or_question
window_shown "$question" && fail "a question came first"
dialog=$(find_window 'SAVE THE QUELLAIR KIRO PROJECT') || fail "no save dialog"
# Up long enough to be read.
sleep 1
xdotool windowactivate --sync "$dialog" 2>/dev/null
# The state once the program has taken the Esc: a question it raised would hold the key up.
taken=$(keys_taken)
xdotool key Escape
wait_until 100 keys_past $((taken + 1))
no_window 'SAVE THE QUELLAIR KIRO PROJECT' || fail "the save dialog stayed"
window_shown "$question" && fail "a question came after Esc"
state_has "results=1 optimized=0 edits=1 window=1" || fail "the results or the valve edit went"
[ "$(ls "$work")" = "$before" ] || fail "a file was written"
echo "Save As cancelled with Esc: $(state)"
