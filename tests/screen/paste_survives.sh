#!/usr/bin/env bash
# The two pastes that ended the program on an X desktop with a window manager: a middle click in
# a box while no program holds the selection (a desktop just started), and Ctrl+V while the
# clipboard's owner answers one request and goes. The program must still run after each.
# Usage: paste_survives.sh <screen-test program> <project file> <window> <box>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xclip is not installed.
set -uo pipefail
program=$1 project=$2 window=$3 box=$4

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool xclip
start_screen
start_window_manager
start_program --test-open "$project" --test-show "$window" --test-focus "$box" \
  --test-state "$work/state"
# The marker's second line: the centre of the box on the screen.
read -r x y < <(sed -n 2p "$work/ready")
[ -n "${y:-}" ] || { echo "the program did not show $box"; cat "$work/program.log"; exit 1; }
# The one-time clipboard owner ends with the script too.
trap '[ -n "${clip_pid:-}" ] && kill "$clip_pid" 2>/dev/null; cleanup' EXIT

# still_running <what>: End typed after it (the program takes keys in their order, so it has
# dealt with what came before once it has taken End), and the program still runs.
still_running() {
  local before
  before=$(keys_taken)
  xdotool key End
  wait_until 100 keys_past $((before + 1)) && kill -0 "$app_pid" 2>/dev/null && return
  echo "the program ended after $1"
  cat "$work/program.log"
  exit 1
}

wait_until 100 keys_past 0 || fail "no state from the program"
xdotool mousemove "$x" "$y" click 2
still_running "a middle click while no program holds the selection"

# The owner answers twice: once to the script, which so knows it holds the clipboard, then once
# to the program.
printf 'MMM' | xclip -selection clipboard -loops 2 &
clip_pid=$!
wait_until 100 xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1 ||
  fail "xclip did not take the clipboard"
xdotool key ctrl+v
still_running "Ctrl+V with a clipboard owner that answers once"
xdotool key ctrl+v
still_running "Ctrl+V once the clipboard's owner has gone"
echo "the program runs on after both pastes into $box"
