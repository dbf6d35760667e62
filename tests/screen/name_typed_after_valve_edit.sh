#!/usr/bin/env bash
# With a valve edit on the results, " Mr Hyde" and " Dr Jekyll" typed into the general data's
# project name at an ordinary pace, four times each, at 200 to 350 ms a key: the first key asks
# whether the results and the edits go, and no key of the typing answers Yes. A question the
# typing leaves up is closed with Esc; the results and the edit are still there after every
# round.
# Usage: name_typed_after_valve_edit.sh <screen-test program> <project file>
# Exits 77 (skipped) when Xvfb, openbox or xdotool is not installed.
set -uo pipefail
program=$1 project=$2

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool

kept="results=1 optimized=0 edits=1 window=1"

# Waits until no question is on the screen; closes one that stays up with Esc, once the keyboard
# has rested since the typing (a key sooner is typing too).
no_question_left() {
  local box
  sleep 1.5
  box=$(xdotool search --onlyvisible --name "$question" 2>/dev/null | head -n1)
  if [ -n "$box" ]; then
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key Escape
  fi
  no_window "$question" || fail "a question stayed up"
}

desktop_with_project "$project"
click_general_box_after_valve_edit txtProject
# xdotool types a key every half its delay or so: 400 to 620 is 200 to 350 ms a key. In
# " Dr Jekyll" the y comes well after the question the J raised, with no Space before it.
for delay in 400 460 540 620; do
  for words in " Mr Hyde" " Dr Jekyll"; do
    xdotool key End
    start=$(date +%s%N)
    xdotool type --delay "$delay" "$words" &
    typing=$!
    find_window "$question" >/dev/null || fail "the typing raised no question"
    wait "$typing"
    pace=$((($(date +%s%N) - start) / ${#words} / 1000000))
    no_question_left
    # Results once dropped do not come back, so the wait cannot hide their loss.
    wait_for_state "$kept" ||
      fail "\"$words\" typed at $pace ms a key answered the question Yes"
    echo "\"$words\" at $pace ms a key: $(state)"
    # The keyboard is back in the project name box.
    wait_for_state "focus=txtProject" || fail "the keyboard is not in the project name"
  done
done
