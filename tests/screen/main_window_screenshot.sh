#!/usr/bin/env bash
# Starts the screen-test program (quellair-screen-test) on a virtual X screen past its start-up,
# opens a project, shows a project window, takes a screenshot and checks that it is not blank.
# Usage: main_window_screenshot.sh <screen-test program> <project file> <window> <screenshot.png>
# Exits 77 (skipped) when Xvfb or ImageMagick is not installed.
set -uo pipefail
program=$1 project=$2 window=$3 shot=$4

for tool in Xvfb import convert; do
  command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null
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

"$program" --test-skip-start-up --test-open "$project" --test-show "$window" \
  --test-ready "$work/ready" >"$work/program.log" 2>&1 &
app_pid=$!
for _ in $(seq 300); do [ -e "$work/ready" ] && break; sleep 0.1; done
[ -e "$work/ready" ] || { echo "the program did not get ready"; cat "$work/program.log"; exit 1; }

mkdir -p "$(dirname "$shot")"
import -window root "$shot" || { echo "no screenshot"; exit 1; }
colours=$(convert "$shot" -format '%k' info:)
echo "screenshot $shot: $colours colours"
if [ "$colours" -lt 16 ]; then
  echo "the screenshot is blank"
  cat "$work/program.log"
  exit 1
fi
