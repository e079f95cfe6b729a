#!/usr/bin/env bash
# The console going away: started with its standard output piped into `head -n 2`, the window
# keeps running when head has ended, carries out later saves, and closes normally. A FIFO
# dropped on the window is refused at once instead of waiting for a writer. Started with its
# standard output closed, it plays and saves the same.
source "$(dirname "$0")/lib.sh"

wait_for_file() {
  local i
  for i in $(seq 50); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  e2e_fail "no $1"
}

e2e_start_xvfb
mkfifo "$E2E_TMP/console"
head -n 2 <"$E2E_TMP/console" >"$E2E_STDOUT" &
HEAD_PID=$!
(cd "$E2E_WORKDIR" && exec "$TOKOKUPURO_BIN") >"$E2E_TMP/console" 2>"$E2E_STDERR" &
PROGRAM_PID=$!
e2e_wait_window

# The first save prints three lines; head takes two of them and ends.
e2e_hold_key s
wait_for_file "$E2E_WORKDIR/replay/0000.rep"
for i in $(seq 50); do
  e2e_running "$HEAD_PID" || break
  sleep 0.1
done
e2e_running "$HEAD_PID" && e2e_fail "head did not end"
wait "$HEAD_PID" || true
e2e_log "the console reader has gone: $(tr '\n' '|' <"$E2E_STDOUT")"

# Every later console line now meets a pipe without a reader.
e2e_hold_key s
wait_for_file "$E2E_WORKDIR/replay/0001.rep"
e2e_running "$PROGRAM_PID" || e2e_fail "the window ended when its console went away"

mkfifo "$E2E_TMP/dropped.rep"
"$E2E_PYTHON" "$E2E_DIR/xdnd_drop.py" --window "$WINDOW_ID" "$E2E_TMP/dropped.rep" || e2e_fail "the drop was not accepted"
e2e_hold_key s
wait_for_file "$E2E_WORKDIR/replay/0002.rep"
e2e_log "saves go on after the console went away and after a FIFO was dropped"

e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"

rm -rf "$E2E_WORKDIR/replay"
(cd "$E2E_WORKDIR" && exec "$TOKOKUPURO_BIN") >&- 2>"$E2E_STDERR" &
PROGRAM_PID=$!
e2e_wait_window
e2e_hold_key s
wait_for_file "$E2E_WORKDIR/replay/0000.rep"
[ "$(stat -c %s "$E2E_WORKDIR/replay/0000.rep")" -eq 513 ] || e2e_fail "the replay saved without a console is not 513 bytes"
e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window started without a console"
e2e_log "started with standard output closed: saved and closed normally"
