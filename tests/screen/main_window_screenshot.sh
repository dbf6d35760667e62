#!/usr/bin/env bash
# Starts the screen-test program (quellair-screen-test) on a virtual X screen past its start-up,
# opens a project, shows a project window, takes a screenshot and checks that it is not blank.
# Usage: main_window_screenshot.sh <screen-test program> <project file> <window> <screenshot.png>
# Exits 77 (skipped) when Xvfb or ImageMagick is not installed.
set -uo pipefail
program=$1 project=$2 window=$3 shot=$4

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb import convert
start_screen
start_program --test-open "$project" --test-show "$window"

mkdir -p "$(dirname "$shot")"
import -window root "$shot" || { echo "no screenshot"; exit 1; }
colours=$(convert "$shot" -format '%k' info:)
echo "screenshot $shot: $colours colours"
if [ "$colours" -lt 16 ]; then
  echo "the screenshot is blank"
  cat "$work/program.log"
  exit 1
fi
