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

fail() {
  echo "$1"
  echo "state: $(cat "$work/state" 2>/dev/null)"
  cat "$work/program.log"
  exit 1
}
# The first visible window of that name (a pattern), once it is there: nothing after 30 s. A
# window that goes while the search looks at it is no answer.
find_window() {
  for _ in $(seq 300); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

cp "$project" "$work/project.qla"
cd "$work"

start_screen
start_window_manager

# Started here, not by start_program: the marker comes only after the question is answered.
"$program" --test-skip-start-up --test-open "$work/project.qla" --test-show frmResults \
  --test-click-valve --test-delete-valve --test-state "$work/state" --test-ready "$work/ready" \
  >"$work/program.log" 2>&1 &
app_pid=$!

# A question box is titled with the program's name alone; the main window adds its project.
question='^QUELLAIR KIRO PROGRAM$'
# The delete question: Y, once the box has been up long enough to be read.
box=$(find_window "$question") || fail "the delete question did not show"
sleep 1
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key y
for _ in $(seq 300); do [ -e "$work/ready" ] && break; sleep 0.1; done
[ -e "$work/ready" ] || fail "the program did not get ready"
sleep 0.5
grep -q "results=1 optimized=0 edits=1 window=1" "$work/state" || fail "no valve edit to keep"
before=$(ls "$work")

# The program's one window on the screen now: the main window (its caption may be animating).
main=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)
[ -n "$main" ] || fail "no main window"
xdotool windowactivate --sync "$main"
# The File menu, once its popup is on the screen: a busy machine can take its time.
shown=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
xdotool key alt+f
for _ in $(seq 100); do
  [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -gt "$shown" ] && break
  sleep 0.1
done
sleep 0.3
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
