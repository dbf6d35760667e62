#!/usr/bin/env bash
# On the analysed results window with the keyboard in Begin, the Info window opened from the
# menu bar and closed with Esc, four times, then Enter: the keyboard is still in Begin and no
# optimisation starts.
# Usage: info_windows_keep_focus.sh <screen-test program> <project file>
# Exits 77 (skipped) when Xvfb, openbox or xdotool is not installed.
set -uo pipefail
program=$1 project=$2

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool

desktop_with_project "$project"
start_program --test-open "$work/project.qla" --test-show frmResults --test-focus comBegin \
  --test-state "$work/state"
activate_main_window
unchanged="results=1 optimized=0 edits=0 window=1 focus=comBegin"
for _ in $(seq 50); do grep -q "$unchanged" "$work/state" 2>/dev/null && break; sleep 0.1; done
grep -q "$unchanged" "$work/state" || fail "the keyboard is not in Begin"

for round in 1 2 3 4; do
  xdotool key alt+q
  info=$(find_window '^ *INFO$') || fail "no Info window, round $round"
  sleep 0.3
  xdotool windowactivate --sync "$info" 2>/dev/null
  xdotool key Escape
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^ *INFO$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  xdotool search --onlyvisible --name '^ *INFO$' >/dev/null 2>&1 &&
    fail "the Info window stayed, round $round"
done
# The state is written every 200 ms: the one after the windows, then Enter and time to start.
sleep 0.5
grep -q "$unchanged" "$work/state" || fail "the keyboard left Begin"
xdotool key Return
sleep 2
grep -q "$unchanged" "$work/state" || fail "Enter after four Info windows changed the results"
echo "four Info windows, then Enter: $(cat "$work/state")"
