# Shell functions for the scripts that show the window on a virtual X server.
# Source it, then call start_xvfb: it starts Xvfb on a free display, exports
# DISPLAY and QT_QPA_PLATFORM=xcb, and stops the server when the script ends.
# Outside a login session it also gives the program the private runtime folder
# (XDG_RUNTIME_DIR) a session would, so that Qt does not warn that it is
# missing; the folder goes when the server stops.

start_xvfb() {
  local display_file
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XVFB_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR=$XVFB_RUNTIME_DIR
  fi
  display_file=$(mktemp)
  # -displayfd: the server picks a free display and writes its number.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap 'stop_xvfb' EXIT
  for _ in $(seq 1 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  if ! [ -s "$display_file" ]; then
    echo "Xvfb did not start" >&2
    exit 1
  fi
  export DISPLAY=":$(cat "$display_file")"
  export QT_QPA_PLATFORM=xcb
  rm -f "$display_file"
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
  if [ -n "${XVFB_RUNTIME_DIR:-}" ]; then
    rm -rf "$XVFB_RUNTIME_DIR"
    XVFB_RUNTIME_DIR=
  fi
}

# The X window of the program's main window, or nothing yet.
main_window_id() {
  xwininfo -root -children 2>/dev/null |
    awk '/\("bramblox-wiki" "bramblox-wiki"\)/ { print $1; exit }'
}
