#!/usr/bin/env bash
# The economic data's pumping hours clicked into, End, the window closed with its own close box,
# then a digit and File > Save: the digit reaches no box of the hidden window, and the file keeps
# the pumping hours and the energy cost it had.
# Usage: keys_after_window_closed.sh <screen-test program> <project file> <hours> <energy cost>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or od is not installed.
set -uo pipefail
program=$1 project=$2 hours=$3 cost=$4

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od

desktop_with_project "$project"
chmod u+w "$work/project.qla"
# The marker's second line is the pumping hours box's centre, its third the window's close box's.
start_program --test-open "$work/project.qla" --test-show frmPG --test-focus txtPumphours \
  --test-locate frmPGFrame --test-places "$work/places"
{ read -r _; read -r x y; read -r close_x close_y; } <"$work/ready"
[ -n "${close_y:-}" ] || fail "no pumping hours box or no close box"
activate_main_window
xdotool mousemove --sync "$x" "$y" click 1
sleep 0.3
xdotool key End
# The economic data window in front, or gone from there, in the places the program writes.
economic_in_front() { grep -q '^window frmPGFrame ' "$work/places" 2>/dev/null; }
economic_gone() { [ -s "$work/places" ] && ! economic_in_front; }
wait_until 100 economic_in_front || fail "the economic data window is not in front"
xdotool mousemove --sync "$close_x" "$close_y" click 1
wait_until 100 economic_gone || fail "the window did not close: $(cat "$work/places")"
xdotool type 7
save_from_menu "$work/project.qla"
# The pumping hours and the energy cost: singles at offsets 31230 and 31234 of the record.
saved_single 31230 "$hours"
saved_hours=$saved
saved_single 31234 "$cost"
echo "End, the close box, 7, Save: the file holds $saved_hours hours at $saved"
[ "$saved_hours" = "$hours" ] || fail "expected $hours hours"
[ "$saved" = "$cost" ] || fail "expected an energy cost of $cost"
