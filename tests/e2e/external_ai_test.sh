#!/usr/bin/env bash
# External AIs in the real window: data/ais.txt lists the Python example, a program that
# dies at once, one that answers off the well and a broken line. The example appears in the selector after the built-in
# AIs and answers the C key with the usual console lines; the dying one gets a message and
# the window runs on; closing the window stops the example's process.
source "$(dirname "$0")/lib.sh"
: "${TOKOKUPURO_SOURCE_DIR:?set TOKOKUPURO_SOURCE_DIR to the source tree}"

# The example ignores its arguments; the tag finds its process again at the end.
mkdir -p "$E2E_WORKDIR/data"
cat >"$E2E_WORKDIR/data/ais.txt" <<LIST
# external AIs for the end-to-end test
Python greedy | python3 "$TOKOKUPURO_SOURCE_DIR/examples/ai/greedy_ai.py" tag-$E2E_TMP | 60000
this line has no bar
Dies at once | sh -c "exit 4"
Off by one | python3 "$E2E_WORKDIR/off_by_one.py"
LIST
# Answers a column past the well's edge: the window says so and leaves the pair.
cat >"$E2E_WORKDIR/off_by_one.py" <<'AI'
import sys
for line in sys.stdin:
    line = line.strip()
    if line == "hello 1":
        print("hello 1 off by one", flush=True)
    elif line == "# go":
        print("move 7 1", flush=True)
    elif line == "quit":
        break
AI
builtins=$(grep -c '^BUILTIN_AI(' "$TOKOKUPURO_SOURCE_DIR/src/ai/builtin/builtin_ais.inc")

# Where item I of the open selector list is: ten rows from y 271, then a second column.
item_x() { if [ "$1" -lt 10 ]; then echo 300; else echo 480; fi; }
item_y() { echo $((271 + 20 * ($1 % 10) + 10)); }

# Waits up to 30 s for a line of standard output that matches the grep pattern.
wait_output() {
  local i
  for i in $(seq 300); do
    grep -q -- "$1" "$E2E_STDOUT" && return 0
    e2e_running "$PROGRAM_PID" || e2e_fail "the program ended while waiting for '$1'"
    sleep 0.1
  done
  e2e_fail "no console line '$1'"
}

choose_and_run() {
  e2e_click 300 260  # open the selector
  e2e_click "$(item_x "$1")" "$(item_y "$1")"
  e2e_hold_key c
}

e2e_start
wait_output "data/ais.txt: line 3: expected NAME | PROGRAM ARGUMENT"

e2e_click 300 260
e2e_screenshot
# The two external AIs follow the built-in ones, each with its name drawn.
for i in $builtins $((builtins + 1)); do
  x=$(item_x "$i")
  top=$((271 + 20 * (i % 10)))
  [ "$(e2e_pixel $((x - 19)) $((top + 1)))" = 888888 ] || e2e_fail "no selector item $i"
  [ "$(e2e_count_pixels $((x - 15)) $((top + 2)) 150 16 000000)" -gt 10 ] || e2e_fail "item $i has no name"
done
e2e_click 100 100  # close it again

choose_and_run "$builtins"
wait_output "^> Result:"
python_run=$(sed -n '/^> 計算開始 : Python greedy$/,/^> Result:/p' "$E2E_STDOUT")
echo "$python_run" | grep -q "^> Python greedy: started 'greedy.py' (protocol 2)$" ||
  e2e_fail "no start line from the example"
echo "$python_run" | grep -q "^greedy.py: decision 1, chain 0 erasing 0$" || e2e_fail "no log line from the example"
echo "$python_run" | grep -q "^> 計算終了 ([0-9]* ms) $" || e2e_fail "no end line"
echo "$python_run" | grep -q "^> Result:([1-6],[0-3])$" || e2e_fail "no valid result from the example"
e2e_log "the Python example answered: $(echo "$python_run" | tail -n1)"

choose_and_run $((builtins + 1))
wait_output "^> Dies at once: exited with code 4 before saying hello; no move"
wait_output "^> Result:(-1,-1)$"
grep -q "^> 計算開始 : Dies at once$" "$E2E_STDOUT" || e2e_fail "no start line for the dying AI"
e2e_running "$PROGRAM_PID" || e2e_fail "the window ended after the dying AI"

choose_and_run $((builtins + 2))
wait_output "^> Result:(7,1) is not one of the 22 placements; the pair stays where it was$"
e2e_log "the off-by-one answer was said on the console"

pgrep -f "tag-$E2E_TMP" >/dev/null || e2e_fail "the example did not keep running between decisions"
e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"
! pgrep -f "tag-$E2E_TMP" >/dev/null || e2e_fail "the example still runs after the window closed"
e2e_log "closed, exit code 0, the example's process ended with it"
