#!/usr/bin/env bash
# General Data's valve class chosen by the keys, the fluid box clicked and its list closed by Esc,
# Down on it for the sewage, a click on the window's title bar, then the toolbar's Save: the
# valve lists followed the fluid as it changed, so the file holds the sewage with the class
# calculated automatically (code 0), not the class chosen among the water ones.
# Usage: fluid_chosen_before_title_bar_click.sh <screen-test program> <project file> <class keys>
# Exits 77 (skipped) when Xvfb, openbox, xdotool or od is not installed.
set -uo pipefail
program=$1 project=$2 class_keys=$3

. "$(dirname "$0")/virtual_screen.sh"
needs Xvfb openbox xdotool od

desktop_with_project "$project"
chmod u+w "$work/project.qla"
# The marker's lines after the first: the class list's centre, the fluid box's, the window's
# close box and caption, the toolbar Save's.
start_program --test-open "$work/project.qla" --test-show frmGeneral --test-focus comValveClass \
  --test-locate comFluidType --test-locate frmGeneralFrame --test-locate sscSave \
  --test-state "$work/state"
{
  read -r _
  read -r _ _
  read -r fluid_x fluid_y
  read -r _ _
  read -r caption_x caption_y
  read -r save_x save_y
} <"$work/ready"
[ -n "${save_y:-}" ] || fail "no class list, fluid box, title bar or toolbar Save"
activate_main_window
wait_for_state "focus=comValveClass " || fail "the keyboard is not in the class list"
# shellcheck disable=SC2086 # the keys are words
press $class_keys
# A click opens the fluid's list; Esc closes it and leaves the keyboard in the box.
shown=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
xdotool mousemove --sync "$fluid_x" "$fluid_y" click 1
wait_until 100 more_windows_than "$shown" || fail "the fluid's list did not open"
press Escape
wait_for_state "focus=comFluidType " || fail "the keyboard is not in the fluid box"
press Down
xdotool mousemove --sync "$caption_x" "$caption_y" click 1
before=$(stamp "$work/project.qla")
xdotool mousemove --sync "$save_x" "$save_y" click 1
wait_until 100 changed_since "$work/project.qla" "$before" || fail "the toolbar's Save wrote nothing"
# The fluid and the valve class: 16-bit codes at offsets 686 and 704 of the record.
saved_integer 686 1
fluid=$saved
saved_integer 704 0
echo "$class_keys on the class, Down on the fluid, the title bar, Save: fluid $fluid, class $saved"
[ "$fluid" = 1 ] || fail "expected the sewage (1)"
[ "$saved" = 0 ] || fail "expected the class calculated automatically (0)"
