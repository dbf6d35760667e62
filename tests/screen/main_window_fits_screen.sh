#!/usr/bin/env bash
# Starts the screen-test program on a virtual X screen of the given size, with the desktop's font
# resolution at the given dpi (the desktop scale: 120 dpi is 125 %) and a window manager that
# frames its windows, and checks that the main window, its frame included, lies on the screen.
# Usage: main_window_fits_screen.sh <screen-test program> <width>x<height> <dpi>
# Exits 77 (skipped) when Xvfb, the window manager or the X tools are not installed.
set -uo pipefail
program=$1 size=$2 dpi=$3

for tool in Xvfb openbox xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number; -noreset keeps the resolution set below
# while no client is connected.
Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" \
  2>"$work/xvfb.log" &
x_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"

openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

"$program" --test-skip-start-up --test-ready "$work/ready" >"$work/program.log" 2>&1 &
app_pid=$!
for _ in $(seq 300); do [ -e "$work/ready" ] && break; sleep 0.1; done
[ -e "$work/ready" ] || { echo "the program did not get ready"; cat "$work/program.log"; exit 1; }

# The window manager frames the window and the program fits itself to the frame: wait until
# the program's largest window has its frame and keeps its place.
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
last=""
for _ in $(seq 50); do
  sleep 0.2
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
