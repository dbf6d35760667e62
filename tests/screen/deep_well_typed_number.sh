#!/usr/bin/env bash
# Types keys on a virtual X screen with a window manager into a box of an opened deep-well
# project, saves it from the File menu and checks the number the file holds.
# Usage: deep_well_typed_number.sh <screen-test program> <deep-well file> <box> <keys> <expected>
# The keys are typed after Ctrl+A; the expected number is read back from the pump head's field.
# Exits 77 (skipped) when Xvfb, the window manager or xdotool is not installed.
set -uo pipefail
program=$1 project=$2 box=$3 keys=$4 expected=$5

for tool in Xvfb openbox xdotool od; do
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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
x_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

cp "$project" "$work/well.qdw"
chmod u+w "$work/well.qdw"
"$program" --test-skip-start-up --test-open "$work/well.qdw" --test-focus "$box" \
  --test-ready "$work/ready" >"$work/program.log" 2>&1 &
app_pid=$!
for _ in $(seq 300); do [ -e "$work/ready" ] && break; sleep 0.1; done
[ -e "$work/ready" ] || { echo "the program did not get ready"; cat "$work/program.log"; exit 1; }

xdotool key --delay 100 ctrl+a
xdotool type --delay 100 "$keys"
xdotool key --delay 300 alt+f s
sleep 1

# The pump head: a little-endian single at offset 686 of the deep-well record.
head=$(od -An -t f4 -j 686 -N 4 "$work/well.qdw" | tr -d ' ')
echo "typed \"$keys\": the file holds $head"
if [ "$head" != "$expected" ]; then
  echo "expected $expected"
  cat "$work/program.log"
  exit 1
fi
