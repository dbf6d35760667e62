#!/usr/bin/env bash
# Starts the screen-test program on a virtual X screen of the given size, with the desktop's font
# resolution at the given dpi (the desktop scale: 120 dpi is 125 %) and a window manager that
# frames its windows, and checks that the main window, its frame included, lies on the screen.
# Usage: main_window_fits_screen.sh <screen-test program> <width>x<height> <dpi>
# Exits 77 (skipped) when Xvfb, the window manager or the X tools are not installed.
set -uo pipefail
program=$1 size=$2 dpi=$3

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xprop xwininfo
start_screen "$size" "$dpi"
start_window_manager
start_program --test-state "$work/state"

# The window manager frames the window and the program fits itself to the frame: wait until
# the program's largest window has its frame and keeps its place while the program writes its
# state twice.
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
last=""
for _ in $(seq 50); do
  if ! rewritten "$work/state" || ! rewritten "$work/state"; then break; fi
  id=$(xwininfo -root -tree | grep -F "$(basename "$program")" | awk '{
    split($0, a, /\) +/); split(a[2], g, /[ x+]/); if (g[1] * g[2] > best) { best = g[1] * g[2]; id = $1 } }
    END { print id }')
  [ -n "$id" ] || continue
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$extents" ] || continue
  place=$(xwininfo -id "$id" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  [ "$place $extents" = "$last" ] && break
  last="$place $extents"
done
[ -n "$last" ] || { echo "no framed main window found"; cat "$work/program.log"; exit 1; }
read -r x y w h extents <<<"$last"
IFS=, read -r left right top bottom <<<"$extents"
echo "screen ${screen_w}x${screen_h} at $dpi dpi: window ${w}x${h} at $x,$y, frame $left,$right,$top,$bottom"
if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] ||
  [ $((x + w + right)) -gt "$screen_w" ] || [ $((y + h + bottom)) -gt "$screen_h" ]; then
  echo "the main window with its frame goes past the screen's edge"
  exit 1
fi
