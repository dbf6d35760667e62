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
sleep 0.5
before=$(ls "$work")

# The main window (its caption may be animating), then File > Save Project As.
activate_main_window
open_menu alt+f
xdotool key a
# The save dialog, and no question before it.
for _ in $(seq 100); do
  xdotool search --onlyvisible --name 'SAVE THE QUELLAIR KIRO PROJECT' >/dev/null 2>&1 && break
  xdotool search --onlyvisible --name "$question" >/dev/null 2>&1 && fail "a question came first"
  sleep 0.1
done
dialog=$(find_window 'SAVE THE QUELLAIR KIRO PROJECT') || fail "no save dialog"
sleep 1
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool key Escape
sleep 1
xdotool search --onlyvisible --name 'SAVE THE QUELLAIR KIRO PROJECT' >/dev/null 2>&1 &&
  fail "the save dialog stayed"
xdotool search --onlyvisible --name "$question" >/dev/null 2>&1 && fail "a question came after Esc"
grep -q "results=1 optimized=0 edits=1 window=1" "$work/state" ||
  fail "the results or the valve edit went"
[ "$(ls "$work")" = "$before" ] || fail "a file was written"
echo "Save As cancelled with Esc: $(cat "$work/state")"
