#!/usr/bin/env bash
# The profile grid's control-point cell of a point without one reached with the keys, the panel
# opened with Space, a kind chosen with Down, its value typed, then File > Save: the kind chosen
# by the keys takes the value typed next, and the file holds both.
# Usage: control_point_kind_by_keys.sh <screen-test program> <project file> <point> <arrows>
#        <kind> <value box> <typed> <kind's offset> <value's offset>
# The point's cell is reached from the grid's first cell; <arrows> are xdotool key names.
# Exits 77 (skipped) when Xvfb, openbox, xdotool or od is not installed.
set -uo pipefail
program=$1 project=$2 point=$3 arrows=$4 kind=$5 box=$6 typed=$7 kind_at=$8 value_at=$9

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od

desktop_with_project "$project"
chmod u+w "$work/project.qla"
start_program --test-open "$work/project.qla" --test-show frmProfile --test-focus msgProfile \
  --test-state "$work/state"
activate_main_window

# focus_on <name>: the program reports the keyboard in that control.
focus_on() { wait_for_state "focus=$1 "; }
focus_on msgProfile || fail "the grid does not have the keyboard"
# Down to the point's row, right to its control-point column, Space opens the panel.
# shellcheck disable=SC2046 # one Down a row
xdotool key $(printf 'Down %.0s' $(seq 2 "$point")) Right Right Right Right space
focus_on 'optCP([0-9])' || fail "the control-point panel did not open on its kind"
# shellcheck disable=SC2086 # the arrows are words
xdotool key $arrows
focus_on "$box" || fail "the kind chosen with $arrows did not hand the keyboard to $box"
xdotool type "$typed"
open_menu alt+f
xdotool key s
saved_single "$value_at" "$typed" || fail "point $point's value is $saved, not $typed"
stored=$(od -An -t d2 -j "$kind_at" -N 2 "$work/project.qla" | tr -d ' ')
echo "$arrows, $typed on point $point: kind $stored, value $saved"
[ "$stored" = "$kind" ] || fail "point $point's kind is $stored, not $kind"
