# Sourced by tests/e2e/*_test.sh: runs the real program under its own Xvfb server and
# drives it with xdotool. Everything started here is stopped by pid when the test ends.
#
#   e2e_start [ARGS]      Xvfb (screen $E2E_SCREEN, 1024x768x24 unless set), then the program
#                         with ARGS in a fresh working directory, then its window
#   e2e_hold_key NAME     key down for 0.3 s (X key names; keypad digits by their NumLock-off
#                         names: KP_Insert 0, KP_End 1, KP_Down 2, KP_Next 3, KP_Left 4,
#                         KP_Begin 5, KP_Right 6, KP_Home 7, KP_Up 8, KP_Prior 9)
#   e2e_click X Y [B]     press and release mouse button B (1 left, 3 right) at window pixels
#   e2e_mouse_move X Y    move the mouse to window pixels
#   e2e_screenshot        grabs the window into $E2E_SHOT
#   e2e_pixel X Y         colour of a pixel of the last screenshot as RRGGBB
#   e2e_count_pixels X Y W H RRGGBB   pixels of that colour in a box of the last screenshot
#   e2e_window_title      the window's title, UTF-8
#   e2e_close             asks the window to close and waits; exit code in $PROGRAM_EXIT
#   e2e_fail MESSAGE      fails the test, showing the program's output
#
# $E2E_WORKDIR is the program's working directory (./replay lands there); $E2E_STDOUT and
# $E2E_STDERR hold what it printed.
set -euo pipefail

: "${TOKOKUPURO_BIN:?set TOKOKUPURO_BIN to the tokokupuro executable}"
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_PYTHON=/usr/bin/python3  # the system Python, which has python3-xlib
E2E_TITLE_ASCII="AI Simulator"
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tokokupuro-e2e.XXXXXX")
E2E_WORKDIR=$E2E_TMP/work
E2E_STDOUT=$E2E_TMP/stdout
E2E_STDERR=$E2E_TMP/stderr
E2E_SHOT=$E2E_TMP/shot.png
mkdir -p "$E2E_WORKDIR"
XVFB_PID=""
PROGRAM_PID=""
PROGRAM_EXIT=""
WINDOW_ID=""

e2e_log() { echo "# $*"; }

e2e_dump_output() {
  local f
  for f in "$E2E_STDOUT" "$E2E_STDERR" "$E2E_TMP/xvfb.log"; do
    [ -s "$f" ] && { echo "--- $(basename "$f")"; tail -n 40 "$f"; }
  done
  return 0
}

e2e_fail() {
  echo "FAIL: $*" >&2
  e2e_dump_output >&2
  exit 1
}

# True while the process runs (a finished child stays a zombie until waited for).
e2e_running() {
  local state
  state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) || return 1
  [ "$state" != Z ]
}

e2e_stop_pid() {
  local pid=$1 i
  e2e_running "$pid" || return 0
  kill "$pid" 2>/dev/null || return 0
  for i in $(seq 20); do
    e2e_running "$pid" || return 0
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
}

e2e_cleanup() {
  local rc=$?
  [ -n "$PROGRAM_PID" ] && e2e_stop_pid "$PROGRAM_PID"
  [ -n "$XVFB_PID" ] && e2e_stop_pid "$XVFB_PID"
  rm -rf "$E2E_TMP"
  exit "$rc"
}
trap e2e_cleanup EXIT

# Xvfb chooses a free display number itself and writes it to fd 3 once it accepts clients.
# -noreset: a test that closes its window and starts the program again must not meet the
# server resetting itself after its last client left, when it refuses connections.
e2e_start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
  XVFB_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$E2E_TMP/display" ] && break
    e2e_running "$XVFB_PID" || e2e_fail "Xvfb did not start"
    sleep 0.1
  done
  [ -s "$E2E_TMP/display" ] || e2e_fail "Xvfb gave no display number"
  export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
  unset WAYLAND_DISPLAY
  e2e_log "Xvfb on $DISPLAY"
}

e2e_start_program() {
  (cd "$E2E_WORKDIR" && exec "$TOKOKUPURO_BIN" "$@") >"$E2E_STDOUT" 2>"$E2E_STDERR" &
  PROGRAM_PID=$!
}

e2e_wait_window() {
  local i
  for i in $(seq 100); do
    # By process as well as by title: a window of a program closed just before can still be
    # listed for a moment, and reusing its id would send this test's keys to nobody.
    WINDOW_ID=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name "$E2E_TITLE_ASCII" 2>/dev/null | head -n1 || true)
    [ -n "$WINDOW_ID" ] && break
    e2e_running "$PROGRAM_PID" || e2e_fail "the program ended before its window opened"
    sleep 0.1
  done
  [ -n "$WINDOW_ID" ] || e2e_fail "no window named '$E2E_TITLE_ASCII'"
  # Without a window manager windowactivate does nothing; focus the window directly.
  xdotool windowfocus --sync "$WINDOW_ID"
  sleep 0.2
}

e2e_start() {
  e2e_start_xvfb
  e2e_start_program "$@"
  e2e_wait_window
}

# The program takes each press once, on the frame after it, even one that ended before that
# frame (quick_input_test.sh); these presses are held as a person holds a key, and commands
# never repeat while a key is held, so a long press is one press.
E2E_PRESS_SECONDS=0.3

e2e_hold_key() {
  xdotool keydown "$1"
  sleep "$E2E_PRESS_SECONDS"
  xdotool keyup "$1"
  sleep 0.1
}

e2e_mouse_move() {
  xdotool mousemove --window "$WINDOW_ID" "$1" "$2"
  sleep 0.05
}

e2e_click() {
  local button=${3:-1}
  e2e_mouse_move "$1" "$2"
  xdotool mousedown "$button"
  sleep "$E2E_PRESS_SECONDS"
  xdotool mouseup "$button"
  sleep 0.1
}

e2e_screenshot() {
  import -window "$WINDOW_ID" "$E2E_SHOT" || e2e_fail "screenshot failed"
}

e2e_pixel() {
  convert "$E2E_SHOT" -crop "1x1+$1+$2" +repage -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr -d '#'
}

e2e_count_pixels() {
  convert "$E2E_SHOT" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- | grep -ci "#$5" || true
}

e2e_window_title() {
  "$E2E_PYTHON" "$E2E_DIR/x11_window.py" title "$WINDOW_ID"
}

# Waits up to $1 seconds for the program to end and collects its exit code.
e2e_wait_exit() {
  local i
  for i in $(seq $((${1:-10} * 10))); do
    e2e_running "$PROGRAM_PID" || break
    sleep 0.1
  done
  e2e_running "$PROGRAM_PID" && e2e_fail "the program did not end"
  PROGRAM_EXIT=0
  wait "$PROGRAM_PID" || PROGRAM_EXIT=$?
  PROGRAM_PID=""
}

e2e_close() {
  "$E2E_PYTHON" "$E2E_DIR/x11_window.py" close "$WINDOW_ID"
  # On a heavily loaded machine the close request has been seen to go unanswered once in many
  # runs; a window manager's user would press close again, and so does the test, saying so.
  local i
  for i in $(seq 100); do
    e2e_running "$PROGRAM_PID" || break
    sleep 0.1
  done
  if e2e_running "$PROGRAM_PID"; then
    e2e_log "no exit 10 s after the close request; asking again"
    "$E2E_PYTHON" "$E2E_DIR/x11_window.py" close "$WINDOW_ID"
  fi
  e2e_wait_exit 10
}
