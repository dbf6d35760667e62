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

# shows <pattern>: the program's state shows it, within 10 s.
shows() { wait_until 100 state_has "$1"; }
# The general data window's size as the program last wrote it.
size() { sed -n 's/.*general=\([0-9]*x[0-9]*\).*/\1/p' "$work/state" 2>/dev/null; }
# holds_clipboard <text>: the clipboard holds that text.
holds_clipboard() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
# same_size <when>: General Data has the size it had at the start.
same_size() {
  local now
  now=$(size)
  [ "$now" = "$before" ] || fail "General Data went from $before to $now $1"
}
# paste_digits <digits>: that many digits over the flow rate box's text; then Tab on to the next
# box and back.
paste_digits() {
  local digits
  digits=$(printf '%*s' "$1" '' | tr ' ' 9)
  printf '%s' "$digits" | xclip -selection clipboard &
  clip_pid=$!
  wait_until 100 holds_clipboard "$digits" || fail "the clipboard did not take the digits"
  xdotool mousemove "$x" "$y" click 1
  shows "focus=txtFlowrate" || fail "the flow rate box did not take the keyboard"
  press ctrl+a ctrl+v
  press Tab
  press shift+Tab
  kill "$clip_pid" 2>/dev/null
  clip_pid=
}
# view <key>: a data window from File > View.
view() {
  open_menu alt+f
  open_menu w
  press "$1"
}

desktop_with_project "$project"
start_program --test-open "$work/project.qla" --test-show frmGeneral --test-focus txtFlowrate \
  --test-state "$work/state"
trap '[ -n "${clip_pid:-}" ] && kill "$clip_pid" 2>/dev/null; cleanup' EXIT
activate_main_window
shows "focus=txtFlowrate general=[1-9]" || fail "the flow rate box did not take the keyboard"
# The marker's second line: the centre of the flow rate box on the screen.
read -r x y < <(sed -n 2p "$work/ready")
[ -n "${y:-}" ] || fail "the program did not show the flow rate"
before=$(size)
[ -n "$before" ] || fail "no general data window"

for digits in 43 39; do
  paste_digits "$digits"
  same_size "after $digits digits"
  view p
  shows "focus=msgProfile" || fail "Profile Data did not come"
  view g
  shows "focus=txt" || fail "General Data did not come back"
  same_size "when shown again after $digits digits"
done
echo "General Data kept its size $before after pastes of 43 and 39 digits: $(state)"
