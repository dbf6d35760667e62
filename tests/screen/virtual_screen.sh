# Sourced by the screen scripts beside it: a virtual X screen in a scratch folder ($work), a
# window manager where the test needs one, and the screen-test program ($program) started on
# the screen past its start-up. Everything started here ends with the script.

# Every wait here and in the scripts gives up after its time times $patience: 1, or more where
# the program is a slower build (ctest sets QKIRO_SCREEN_PATIENCE for the sanitizers' build).
patience=${QKIRO_SCREEN_PATIENCE:-1}

# wait_until <tenths of a second> <command...>: the command run every tenth of a second until it
# succeeds; false once that time (stretched by $patience) has passed without.
wait_until() {
  local end=$((SECONDS + ($1 * patience + 9) / 10))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}

# Exits 77 (skipped) when one of the tools is not installed.
needs() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
  done
}

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# start_screen [<width>x<height> [<dpi>]]: Xvfb on a display it picks itself, 1280x1024 unless
# told; a dpi is the desktop's font resolution, which sets the program's scale (120 is 125 %).
# -noreset keeps that setting while no client is connected. Screens started at the same moment
# by other tests can pick the same display and one of them gives up: it is started again.
start_screen() {
  for _ in 1 2 3 4 5; do
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$work/display" \
      2>"$work/xvfb.log" &
    x_pid=$!
    wait_until 300 screen_settled
    display=$(head -n1 "$work/display")
    [ -n "$display" ] && break
    kill "$x_pid" 2>/dev/null
    wait "$x_pid" 2>/dev/null
  done
  [ -n "$display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$display"
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
  if [ -n "${2:-}" ]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$2"
  fi
}

# screen_settled: Xvfb has written its display, or given up.
screen_settled() { grep -q '^[0-9]' "$work/display" || ! kill -0 "$x_pid" 2>/dev/null; }
# A window manager that frames, places and focuses the windows, as on a desktop: once it has
# taken the screen.
start_window_manager() {
  needs xprop
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until 100 window_manager_running || { echo "no window manager"; cat "$work/openbox.log"; exit 1; }
}
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_program <screen-test options>: the program, waited for until it writes its marker.
start_program() {
  "$program" --test-skip-start-up --test-ready "$work/ready" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  wait_for_marker
}

# The program's marker, once it is written: every window of the program painted since it
# showed, and the control asked for there; on the results window after a whole analysis, which
# a busy machine can stretch. Nothing after 60 s.
wait_for_marker() {
  wait_until 600 test -e "$work/ready" || fail "the program did not get ready"
}

# fail <message>: the message, what the program reported of its state, its output; exit 1.
fail() {
  echo "$1"
  echo "state: $(cat "$work/state" 2>/dev/null)"
  cat "$work/program.log"
  exit 1
}

# The first visible window of that name (a pattern), once it is there: nothing after 30 s. A
# window that goes while the search looks at it is no answer.
find_window() { wait_until 300 window_found "$1" && echo "$found"; }
window_found() {
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [ -n "$found" ]
}

# A question box is titled with the program's name alone; the main window adds its project.
question='^QUELLAIR KIRO PROGRAM$'

# window_shown <pattern>: a visible window of that name is there now.
window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
not() { ! "$@"; }
# no_window <pattern>: no visible window of that name, within 10 s.
no_window() { wait_until 100 not window_shown "$1"; }

# The program's state line (--test-state), rewritten every 200 ms: whole or not there.
state() { cat "$work/state" 2>/dev/null; }
state_has() { grep -q "$1" "$work/state" 2>/dev/null; }
# wait_for_state <pattern>: the state reads so: nothing after 30 s.
wait_for_state() { wait_until 300 state_has "$1"; }
# keys_taken: the keys the program has taken (a press of a key, with Shift, Ctrl or Alt or
# alone), as its state last said.
keys_taken() { sed -n 's/.* keys=\([0-9]*\).*/\1/p' "$work/state" 2>/dev/null; }
keys_past() { [ "$(keys_taken)" -ge "$1" ] 2>/dev/null; }

# press <keys...>: xdotool's keys (such as alt+f), returning once the program has taken them
# all and written its state after them (the program runs with --test-state "$work/state").
press() {
  local before
  # Counted from a state written after every key sent before.
  rewritten "$work/state" && keys_past 0 || fail "no state from the program"
  before=$(keys_taken)
  xdotool key "$@"
  wait_until 100 keys_past $((before + $#)) || fail "the program did not take $*"
}

# answer_question <key>: the question, once it has been up long enough to be read, answered with
# its short key (with Alt on a question that loses work: a bare letter answers nothing there,
# and a key answers only after the keyboard has rested a second). The pause is the least a
# reader takes, never a wait for the program.
answer_question() {
  local box
  box=$(find_window "$question") || return 1
  sleep 1.5
  xdotool windowactivate --sync "$box" 2>/dev/null
  xdotool key "$1"
}

# activate_main_window: the program's one window on the screen, the main window, takes the keys.
activate_main_window() {
  wait_until 100 main_window_shown || fail "no main window"
  xdotool windowactivate --sync "$main"
}
main_window_shown() {
  main=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)
  [ -n "$main" ]
}

# open_menu <key>: a menu of the main window's bar, once its popup is on the screen: a busy
# machine can take its time.
open_menu() {
  local shown
  shown=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
  xdotool key "$1"
  wait_until 100 more_windows_than "$shown"
  # The popup takes the keyboard as it shows: the least pause before the next key.
  sleep 0.3
}
more_windows_than() {
  [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -gt "$1" ]
}

# desktop_with_project <project file>: the screen and its window manager, with a copy of the
# project in $work/project.qla, the folder the script works in.
desktop_with_project() {
  cp "$1" "$work/project.qla"
  cd "$work" || exit 1
  start_screen
  start_window_manager
}

# start_with_valve_deleted [<screen-test options>]: the project copied to $work/project.qla
# analysed on the results window, a valve deleted on the plot and its question answered Yes;
# returns once the results report the valve edit. The marker comes only after the question.
start_with_valve_deleted() {
  "$program" --test-skip-start-up --test-open "$work/project.qla" --test-show frmResults \
    --test-click-valve --test-delete-valve --test-state "$work/state" --test-ready "$work/ready" \
    "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  answer_question alt+y || fail "the delete question did not show"
  wait_until 300 state_has "results=1 optimized=0 edits=1 window=1" || fail "no valve edit to keep"
}

# click_general_box_after_valve_edit <control>: start_with_valve_deleted, then click_general_box.
click_general_box_after_valve_edit() {
  start_with_valve_deleted --test-focus "$1"
  click_general_box "$1"
}

# click_general_box <control>: the general data shown with Alt+G and the named box clicked once
# it shows (the program was started with --test-focus <control>: the marker's second line is
# its centre).
click_general_box() {
  activate_main_window
  xdotool key alt+g
  wait_for_marker
  read -r x y < <(sed -n 2p "$work/ready")
  [ -n "${y:-}" ] || fail "no box $1"
  xdotool mousemove --sync "$x" "$y" click 1
  sleep 0.3
}

# stamp <file>: when the file was last written; changed_since <file> <stamp>: written since.
stamp() { stat -c %.9Y "$1" 2>/dev/null; }
changed_since() { [ "$(stamp "$1")" != "$2" ]; }

# rewritten <file>: returns once the program has written the file (a report it rewrites every
# 200 ms) again, within 10 s: a pace of the program's own, however slow it runs.
rewritten() {
  local before
  before=$(stamp "$1")
  wait_until 100 changed_since "$1" "$before"
}

# save_from_menu <file>: File > Save, once it has written the file.
save_from_menu() {
  local before
  before=$(stamp "$1")
  open_menu alt+f
  xdotool key s
  wait_until 100 changed_since "$1" "$before" || fail "File > Save wrote nothing"
}

# saved_single <offset> <expected> [<file>]: the little-endian single at that offset of the file
# ($work/project.qla unless told) in $saved, once it reads as expected: the save may still be
# writing. Gives up after 10 s. saved_integer the same for a 16-bit integer (a code).
saved_single() { wait_until 100 value_reads f4 "$1" "$2" "${3:-$work/project.qla}"; }
saved_integer() { wait_until 100 value_reads d2 "$1" "$2" "${3:-$work/project.qla}"; }
# value_reads <od type> <offset> <expected> <file>
value_reads() {
  saved=$(od -An -t "$1" -j "$2" -N "${1#?}" "$4" | tr -d ' ')
  [ "$saved" = "$3" ]
}

# place <what>: "x y width height" of the line that starts with it in the places the program
# writes (--test-places "$places").
place() { awk -v what="$1" 'index($0, what " ") == 1 { n = split($0, f, " "); print f[n-3], f[n-2], f[n-1], f[n] }' "$places"; }
# inside <inner> <outer>: each "x y width height"; a pixel of rounding is allowed.
inside() {
  local x y w h X Y W H
  read -r x y w h <<<"$1"
  read -r X Y W H <<<"$2"
  [ -n "$x" ] && [ -n "$X" ] && [ "$x" -ge $((X - 1)) ] && [ "$y" -ge $((Y - 1)) ] &&
    [ $((x + w)) -le $((X + W + 1)) ] && [ $((y + h)) -le $((Y + H + 1)) ]
}
