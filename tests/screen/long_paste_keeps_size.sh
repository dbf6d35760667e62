#!/usr/bin/env bash
# A run of 43 digits pasted into the operating flow rate, then 39 (the most a number of the box
# needs, too large to store), each followed by the next box and by the window shown again from
# the profile data: General Data keeps its size throughout.
# Usage: long_paste_keeps_size.sh <screen-test program> <project file>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xclip is not installed.
set -uo pipefail
program=$1 project=$2

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool xclip
desktop_with_project "$project"
start_program --test-open "$work/project.qla" --test-show frmGeneral --test-focus txtFlowrate \
  --test-state "$work/state"
activate_main_window
for _ in $(seq 50); do grep -q "focus=txtFlowrate general=[1-9]" "$work/state" 2>/dev/null && break
  sleep 0.1; done
size() { sed -n 's/.*general=\([0-9]*x[0-9]*\).*/\1/p' "$work/state"; }
before=$(size)
[ -n "$before" ] || fail "no general data window"
trap '[ -n "${clip_pid:-}" ] && kill "$clip_pid" 2>/dev/null; cleanup' EXIT

# paste <digits>: that many digits over the box's text; then Tab on to the next box and back.
paste() {
  printf '%*s' "$1" '' | tr ' ' 9 | xclip -selection clipboard &
  clip_pid=$!
  sleep 0.5
  xdotool key ctrl+a ctrl+v
  sleep 0.5
  xdotool key Tab
  sleep 0.3
  xdotool key shift+Tab
  sleep 0.5
  kill "$clip_pid" 2>/dev/null
  clip_pid=
}

# view <key>: a data window from File > View.
view() {
  open_menu alt+f
  xdotool key w
  sleep 0.5
  xdotool key "$1"
  sleep 1
}

for digits in 43 39; do
  paste "$digits"
  [ "$(size)" = "$before" ] || fail "General Data went from $before to $(size) after $digits digits"
  view p
  view g
  grep -q "focus=txtFlowrate" "$work/state" || fail "General Data did not come back"
  [ "$(size)" = "$before" ] ||
    fail "General Data went from $before to $(size) when shown again after $digits digits"
done
echo "General Data kept its size $before after pastes of 43 and 39 digits: $(cat "$work/state")"
