#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP end the window at once, idle or while an external AI decides (one
# that never answers, one that floods its standard error): the AIs' processes go with it and
# the program dies of the signal. An AI that misbehaves in every other way before that gets
# its messages, and nothing it writes reaches the console raw.
source "$(dirname "$0")/lib.sh"
: "${TOKOKUPURO_SOURCE_DIR:?set TOKOKUPURO_SOURCE_DIR to the source tree}"
set -m  # the program as a job of its own, which gets SIGINT as at a terminal

hostile=$TOKOKUPURO_SOURCE_DIR/tests/support/hostile_ai.sh
export HOSTILE_AI_PIDS=$E2E_TMP/ai.pids
touch "$HOSTILE_AI_PIDS"
modes=(controls early deaf flood silent)
mkdir -p "$E2E_WORKDIR/data"
for mode in "${modes[@]}"; do
  echo "Hostile $mode | bash \"$hostile\" $mode | 600000"
done >"$E2E_WORKDIR/data/ais.txt"
builtins=$(grep -c '^BUILTIN_AI(' "$TOKOKUPURO_SOURCE_DIR/src/ai/builtin/builtin_ais.inc")
outputs=()

# Where the open selector list shows AI number $1: ten rows from y 271, then a second column.
item_x() { if [ "$1" -lt 10 ]; then echo 300; else echo 480; fi; }
item_y() { echo $((271 + 20 * ($1 % 10) + 10)); }

wait_for() {  # $1: a command that succeeds once the awaited thing is there
  local i
  for i in $(seq 300); do
    eval "$1" && return 0
    e2e_running "$PROGRAM_PID" || e2e_fail "the program ended while waiting for: $1"
    sleep 0.1
  done
  e2e_fail "never: $1"
}

results() { grep -c '^> Result:' "$E2E_STDOUT" || true; }
ais_started() { wc -l <"$HOSTILE_AI_PIDS"; }

run_ai() {  # runs the AI of mode $1 with the C key
  local i
  for i in "${!modes[@]}"; do [ "${modes[$i]}" = "$1" ] && break; done
  local number=$((builtins + i))
  e2e_click 300 260
  e2e_click "$(item_x "$number")" "$(item_y "$number")"
  e2e_hold_key c
}

# Sends signal $1 and sees the program die of it within 10 s, every AI process gone.
stop_with() {
  local started
  started=$(date +%s%N)
  kill -s "$1" "$PROGRAM_PID"
  e2e_wait_exit 10
  e2e_log "SIG$1: ended with status $PROGRAM_EXIT within $((($(date +%s%N) - started) / 1000000)) ms"
  local expected=$((128 + $(kill -l "$1")))
  [ "$PROGRAM_EXIT" -eq "$expected" ] || e2e_fail "SIG$1: exit status $PROGRAM_EXIT, not $expected"
  local pid state
  for pid in $(cat "$HOSTILE_AI_PIDS"); do
    for _ in $(seq 50); do
      state=$(ps -o stat= -p "$pid" || true)
      [ -z "$state" ] || [ "${state:0:1}" = Z ] && break
      sleep 0.1
    done
    [ -z "$state" ] || [ "${state:0:1}" = Z ] || e2e_fail "SIG$1: the AI $pid still runs"
  done
  local kept=$E2E_TMP/run${#outputs[@]}
  cp "$E2E_STDOUT" "$kept.stdout"
  cp "$E2E_STDERR" "$kept.stderr"
  outputs+=("$kept.stdout" "$kept.stderr")
}

e2e_start
for mode in controls early deaf; do
  before=$(results)
  run_ai "$mode"
  wait_for "[ \$(results) -gt $before ]"
done
for expected in '^\\> Result:(3,0)$' "^> Hostile controls stderr: stderr.x1b\[2J" \
  "^> Hostile early: wrote 'move 3 0' before it was asked; no move" \
  "^> Hostile deaf: closed its input and went on running before reading its request; no move"; do
  grep -q -- "$expected" "$E2E_STDOUT" || e2e_fail "no console line $expected"
done
run_ai flood
wait_for "grep -q '^> Hostile flood stderr: flood' \"$E2E_STDOUT\""
stop_with INT  # the controls AI still runs between its decisions, the flooding one decides

for signal in TERM HUP; do
  e2e_start_program
  e2e_wait_window
  before=$(ais_started)
  run_ai silent
  wait_for "[ \$(ais_started) -gt $before ]"
  stop_with "$signal"
done

e2e_start_program  # idle
e2e_wait_window
stop_with TERM

"$E2E_PYTHON" "$TOKOKUPURO_SOURCE_DIR/tests/support/raw_controls.py" "${outputs[@]}" ||
  e2e_fail "a raw control byte reached the console"
