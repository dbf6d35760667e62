#!/usr/bin/env bash
# The economic data's pumping hours clicked into, End, Left, then the window left and come back
# to with the mouse or the keys, one more digit typed, then File > Save: the window's title bar
# clicked, or the window closed by its close box or Ctrl+F4 and shown again by File > View, leaves
# the caret where it stood, so the digit goes there.
# Usage: typed_after_window_left.sh <screen-test program> <project file>
#        caption|close-box|ctrl+F4 <digit> <expected hours>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or od is not installed.
set -uo pipefail
program=$1 project=$2 way=$3 digit=$4 expected=$5

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od

# wait_for_focus <control>: the program reports the control holding the keyboard.
wait_for_focus() {
  wait_until 100 state_has "focus=$1 " || fail "the keyboard is not in $1"
}

desktop_with_project "$project"
chmod u+w "$work/project.qla"
# The marker's second line is the pumping hours box's centre, its third the window's close box's,
# its fourth its caption's.
start_program --test-open "$work/project.qla" --test-show frmPG --test-focus txtPumphours \
  --test-locate frmPGFrame --test-state "$work/state"
{ read -r _; read -r x y; read -r close_x close_y; read -r caption_x caption_y; } <"$work/ready"
[ -n "${caption_y:-}" ] || fail "no pumping hours box or no title bar"
activate_main_window
xdotool mousemove --sync "$x" "$y" click 1
wait_for_focus txtPumphours
xdotool key End Left
case "$way" in
  caption)
    xdotool mousemove --sync "$caption_x" "$caption_y" click 1
    ;;
  close-box | ctrl+F4)
    if [ "$way" = close-box ]; then
      xdotool mousemove --sync "$close_x" "$close_y" click 1
    else
      xdotool key ctrl+F4
    fi
    # Closed, the main window holds the keys; File > View > Economic Data shows it again.
    wait_for_focus MDIProject
    open_menu alt+f
    open_menu w
    xdotool key e
    ;;
  *) fail "no way $way" ;;
esac
# The click on the caption passes the keyboard through the frame: back in the box, it stays
# there for the program's next report too.
wait_for_focus txtPumphours
rewritten "$work/state" || fail "no state from the program"
wait_for_focus txtPumphours
xdotool type "$digit"
open_menu alt+f
xdotool key s
# The pumping hours: a single at offset 31230 of the record.
saved_single 31230 "$expected"
echo "End, Left, $way, $digit in the pumping hours: the file holds $saved"
[ "$saved" = "$expected" ] || fail "expected $expected"
