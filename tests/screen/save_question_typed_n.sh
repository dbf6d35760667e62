#!/usr/bin/env bash
# " rev B" typed at the end of the project name, File > Exit, and a bare n at the question
# whether to save the project: its No, which would throw the change away, is answered only on
# purpose, so the program keeps running with the question up. Esc then calls the Exit off: the
# keyboard is back in the project name and the file is as it was.
# Usage: save_question_typed_n.sh <screen-test program> <project file>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or cmp is not installed.
set -uo pipefail
program=$1 project=$2

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool cmp

desktop_with_project "$project"
cp "$work/project.qla" "$work/before.qla"
# The marker's second line is the project name's centre.
start_program --test-open "$work/project.qla" --test-show frmGeneral --test-focus txtProject \
  --test-state "$work/state"
read -r x y < <(sed -n 2p "$work/ready")
[ -n "${y:-}" ] || fail "no project name box"
activate_main_window
xdotool mousemove --sync "$x" "$y" click 1
sleep 0.3
xdotool key End
xdotool type --delay 300 " rev B"
open_menu alt+f
xdotool key x
box=$(find_window "$question") || fail "Exit asked nothing"
# The n once the keyboard has rested: a bare letter is no answer here, at any pace.
sleep 1.5
xdotool windowactivate --sync "$box" 2>/dev/null
# Judged once the program has taken the n and written its state after it.
press n
kill -0 "$app_pid" 2>/dev/null || fail "the bare n ended the program"
xdotool search --onlyvisible --name "$question" >/dev/null 2>&1 ||
  fail "the bare n answered the question"
# Esc once the keyboard has rested since the n: a key sooner is typing too.
sleep 1.5
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key Escape
# While the question was up the keyboard was on its buttons: the project name in the state
# report comes only once Esc has closed it and the program has gone on.
wait_for_state "focus=txtProject" || fail "the program did not go on after Esc"
cmp -s "$work/project.qla" "$work/before.qla" || fail "the project was saved"
echo "a bare n at the save question: still running, $(state)"
