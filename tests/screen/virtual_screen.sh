# Sourced by the screen scripts beside it: a virtual X screen in a scratch folder ($work), a
# window manager where the test needs one, and the screen-test program ($program) started on
# the screen past its start-up. Everything started here ends with the script.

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
# -noreset keeps that setting while no client is connected.
start_screen() {
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
  x_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
  if [ -n "${2:-}" ]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$2"
  fi
}

# A window manager that frames, places and focuses the windows, as on a desktop.
start_window_manager() {
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  sleep 1
}

# start_program <screen-test options>: the program, waited for until it writes its marker.
start_program() {
  "$program" --test-skip-start-up --test-ready "$work/ready" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 300); do [ -e "$work/ready" ] && break; sleep 0.1; done
  [ -e "$work/ready" ] || { echo "the program did not get ready"; cat "$work/program.log"; exit 1; }
}
