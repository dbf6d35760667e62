#!/usr/bin/env bash
# Starts the screen-test program (quellair-screen-test) on a virtual X screen past its start-up,
# opens a copy of a project, analyses it through the analysis window, continues to the results
# window, shows one of its tabs, and checks that the window's picture is not blank. A screenshot
# of the whole screen is kept beside it.
# Usage: results_window_screenshot.sh <screen-test program> <project file> <tab> <window.png>
#        <screen.png> [screen-test options, such as --test-economic --test-subtab 1, or
#        --test-grab-widget <control> for a picture of that control of the window]
# Exits 77 (skipped) when Xvfb or ImageMagick is not installed.
set -uo pipefail
program=$1 project=$2 tab=$3 picture=$4 screen=$5
extra=("${@:6}")

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb import convert

# The run saves the project and writes its comment file in the working folder: both stay in
# the scratch folder.
cp "$project" "$work/project.qla"
cd "$work"
start_screen

mkdir -p "$(dirname "$picture")" "$(dirname "$screen")"
rm -f "$picture"
start_program --test-open "$work/project.qla" --test-show frmResults --test-tab "$tab" \
  --test-grab "$picture" "${extra[@]}"

import -window root "$screen" || { echo "no screenshot"; exit 1; }
[ -s "$picture" ] || { echo "no picture of the results window"; cat "$work/program.log"; exit 1; }
colours=$(convert "$picture" -format '%k' info:)
size=$(convert "$picture" -format '%wx%h' info:)
echo "results window $picture ($size): $colours colours; screen $screen"
if [ "$colours" -lt 16 ]; then
  echo "the results window is blank"
  cat "$work/program.log"
  exit 1
fi
