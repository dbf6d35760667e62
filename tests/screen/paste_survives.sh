#!/usr/bin/env bash
# The two pastes that ended the program on an X desktop with a window manager: a middle click in
# a box while no program holds the selection (a desktop just started), and Ctrl+V while the
# clipboard's owner answers one request and goes. The program must still run after each.
# Usage: paste_survives.sh <screen-test program> <project file> <window> <box>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xclip is not installed.
set -uo pipefail
program=$1 project=$2 window=$3 box=$4

for tool in Xvfb openbox xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
cleanup() {
  for pid in ${clip_pid:-} ${app_pid:-} ${wm_pid:-} ${x_pid:-}; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
x_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!

"$program" --test-skip-start-up --test-open "$project" --test-show "$window" --test-focus "$box" \
  --test-ready "$work/ready" >"$work/program.log" 2>&1 &
app_pid=$!
for _ in $(seq 300); do [ "$(wc -l <"$work/ready" 2>/dev/null)" = 2 ] && break; sleep 0.1; done
read -r x y < <(sed -n 2p "$work/ready" 2>/dev/null)
[ -n "${y:-}" ] || { echo "the program did not show $box"; cat "$work/program.log"; exit 1; }

still_running() {
  sleep "$2"
  kill -0 "$app_pid" 2>/dev/null && return
  echo "the program ended after $1"
  cat "$work/program.log"
  exit 1
}

xdotool mousemove "$x" "$y" click 2
still_running "a middle click while no program holds the selection" 2

printf 'MMM' | xclip -selection clipboard -loops 1 &
clip_pid=$!
sleep 0.5
xdotool key ctrl+v
still_running "Ctrl+V with a clipboard owner that answers once" 3
xdotool key ctrl+v
still_running "Ctrl+V once the clipboard's owner has gone" 2
echo "the program runs on after both pastes into $box"
