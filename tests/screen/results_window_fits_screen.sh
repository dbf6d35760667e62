#!/usr/bin/env bash
# Analyses a copy of a project on a virtual X screen of the given size and dpi (the desktop's
# scale: 120 dpi is 125 %) under a window manager, and checks that the results window lies
# wholly on the main window's work area and the work area on the screen; then scrolls the
# window with the wheel over its scroll bars, as a user does, until its General Data, Profile
# Data, Economic Data and help buttons are in sight and on the screen, and clicks General Data:
# the General Data window comes to the front. A screenshot of the whole screen is kept.
# Usage: results_window_fits_screen.sh <screen-test program> <project file> <width>x<height>
#        <dpi> <screen.png>
# Exits 77 (skipped) when Xvfb, the window manager or the X tools are not installed.
set -uo pipefail
program=$1 project=$2 size=$3 dpi=$4 screen=$5

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool xwininfo xprop import

cp "$project" "$work/project.qla"
cd "$work" || exit 1
start_screen "$size" "$dpi"
start_window_manager
places="$work/places"
start_program --test-open "$work/project.qla" --test-show frmResults --test-tab 0 \
  --test-places "$places"

# The window manager frames the main window and the program fits itself to the frame: the
# places once the program writes them twice the same.
last=""
for _ in $(seq 50); do
  rewritten "$places" || break
  now=$(cat "$places" 2>/dev/null)
  [ -n "$now" ] && [ "$now" = "$last" ] && break
  last=$now
done
grep -q '^window frmResultsFrame ' "$places" || fail "the results window is not in front: $(cat "$places")"
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
echo "screen ${screen_w}x${screen_h} at $dpi dpi:"
cat "$places"

whole="0 0 $screen_w $screen_h"
inside "$(place area)" "$whole" || fail "the work area goes past the screen's edge"
inside "$(place 'window frmResultsFrame')" "$(place area)" ||
  fail "the results window goes past the work area's edge"

buttons="control sscProject|control sscProfile|control sscEconomics|control sscHelp"
places_differ_from() { [ "$(cat "$places" 2>/dev/null)" != "$1" ]; }
in_sight() {
  local name
  IFS='|' read -ra names <<<"$buttons"
  for name in "${names[@]}"; do
    inside "$(place "$name")" "$(place sight)" && inside "$(place "$name")" "$whole" || return 1
  done
}
# The wheel over a scroll bar moves it down or right.
for _ in $(seq 30); do
  in_sight && break
  read -r bx by bw bh < <(place "control sscHelp")
  read -r sx sy sw sh < <(place sight)
  bar=""
  if [ $((by + bh)) -gt $((sy + sh)) ]; then bar=down; elif [ $((bx + bw)) -gt $((sx + sw)) ]; then bar=across; fi
  [ -n "$bar" ] || break
  read -r x y w h < <(place "$bar")
  [ -n "${x:-}" ] || fail "a button is out of sight and there is no scroll bar $bar to bring it"
  was=$(cat "$places")
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 5
  # The places once the wheel has moved the window.
  wait_until 100 places_differ_from "$was"
done
import -window root "$screen" || echo "no screenshot"
in_sight || fail "the buttons are not all in sight: $(cat "$places")"
echo "in sight:"
grep '^sight\|^control ssc\(Project\|Profile\|Economics\|Help\) ' "$places"

read -r x y w h < <(place "control sscProject")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_until 100 grep -q '^window frmGeneralFrame ' "$places" && exit 0
fail "General Data did not come to the front: $(cat "$places")"
