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
wait_until 100 state_has "$unchanged" || fail "the keyboard is not in Begin"

for round in 1 2 3 4; do
  xdotool key alt+q
  info=$(find_window '^ *INFO$') || fail "no Info window, round $round"
  sleep 0.3
  xdotool windowactivate --sync "$info" 2>/dev/null
  xdotool key Escape
  no_window '^ *INFO$' || fail "the Info window stayed, round $round"
done
# The Info window gone, the keyboard is back in Begin; then the state written once the program
# has taken the Enter.
wait_until 100 state_has "$unchanged" || fail "the keyboard left Begin"
press Return
state_has "$unchanged" || fail "Enter after four Info windows changed the results"
echo "four Info windows, then Enter: $(state)"
