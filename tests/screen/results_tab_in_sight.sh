#!/usr/bin/env bash
# Analyses a copy of a project, with its economics, on a small virtual X screen under a window
# manager: the results window is cut to the work area, and the keyboard goes to the plot's
# option at the foot of the window, which scrolls the tab row out of sight. The wheel over the
# window's scroll bars brings the tab asked for into sight, as a user does, and a click on it
# shows its page and keeps the whole tab row in sight. A screenshot of the whole screen is kept.
# Usage: results_tab_in_sight.sh <screen-test program> <project file> <width>x<height> <dpi>
#        <tab index> <the page's own tab control> <screen.png>
# Exits 77 (skipped) when Xvfb, the window manager or the X tools are not installed.
set -uo pipefail
program=$1 project=$2 size=$3 dpi=$4 tab=$5 inner=$6 screen=$7

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool xprop import

cp "$project" "$work/project.qla"
cd "$work" || exit 1
start_screen "$size" "$dpi"
start_window_manager
places="$work/places"
start_program --test-open "$work/project.qla" --test-show frmResults --test-economic --test-tab 0 \
  --test-focus optNew --test-state "$work/state" --test-places "$places"
wait_for_state "focus=optNew " || fail "the option did not take the keyboard"

places_differ_from() { [ "$(cat "$places" 2>/dev/null)" != "$1" ]; }
# The places once the program has written them twice more: what a step changed is in them.
settled_places() { rewritten "$places" && rewritten "$places"; }
settled_places
inside "$(place "tabs sstResults")" "$(place sight)" &&
  fail "the tab row is in sight with the option at the foot: the window is not cut: $(cat "$places")"

# The wheel over a scroll bar moves it up or left (4), down or right (5).
for _ in $(seq 30); do
  inside "$(place "tab sstResults $tab")" "$(place sight)" && break
  read -r tx ty tw th < <(place "tab sstResults $tab")
  read -r sx sy sw sh < <(place sight)
  if [ "$ty" -lt "$sy" ]; then bar=down wheel=4
  elif [ "$tx" -lt "$sx" ]; then bar=across wheel=4
  else bar=across wheel=5; fi
  read -r x y w h < <(place "$bar")
  [ -n "${x:-}" ] || fail "the tab is out of sight and there is no scroll bar $bar to bring it"
  was=$(cat "$places")
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click "$wheel"
  wait_until 100 places_differ_from "$was"
done
inside "$(place "tab sstResults $tab")" "$(place sight)" || fail "the tab did not come into sight: $(cat "$places")"

read -r x y w h < <(place "tab sstResults $tab")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
page_shown() { grep -q "^tabs $inner " "$places"; }
wait_until 100 page_shown || fail "the page of tab $tab did not show: $(cat "$places")"
settled_places
import -window root "$screen" || echo "no screenshot"
echo "after the click on tab $tab:"
grep '^sight\|^tabs ' "$places"
echo "$(state)"
inside "$(place "tabs sstResults")" "$(place sight)" ||
  fail "the tab row went out of sight: $(cat "$places")"
exit 0
