#!/usr/bin/env bash
# An external AI that misbehaves in every way (tests/support/hostile_ai.sh): each way gets its
# message, `ai`, `selfplay` and `compare` stopped by a signal while it decides (never answering,
# or flooding its standard error) die of the signal at once and take it with them, and nothing
# it writes reaches the console raw.
set -euo pipefail
cli=$(realpath "${TOKOKUPURO_CLI:?set TOKOKUPURO_CLI to the built tokokupuro-cli}")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
hostile=$source_dir/tests/support/hostile_ai.sh
position=$source_dir/examples/three-chain.txt
work=$(mktemp -d)
export HOSTILE_AI_PIDS=$work/ai.pids
trap 'kill -9 $(cat "$HOSTILE_AI_PIDS" 2>/dev/null) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
touch "$HOSTILE_AI_PIDS"
set -m  # background jobs get SIGINT, as at a terminal

fail() {
  echo "FAIL: $*" >&2
  tail -n 20 "$work"/*.out >&2 || true
  exit 1
}

# Each misbehaviour that ends by itself, with the line that tells it.
declare -A told=(
  [controls]='^\\> Result:(3,0)$'
  [early]="wrote 'move 3 0' before it was asked; no move"
  [deaf]='closed its input and went on running before reading its request; no move'
)
for mode in "${!told[@]}"; do
  "$cli" ai --ai-cmd "bash $hostile $mode" --ai-timeout 600000 "$position" >"$mode.out" 2>&1 || true
  grep -q -- "${told[$mode]}" "$mode.out" || fail "$mode: no line ${told[$mode]}"
done
grep -q '^> hostile stderr: stderr.x1b\[2J.*\\x00 goes on$' controls.out || fail "controls: stderr not escaped"

# Every AI listed in $HOSTILE_AI_PIDS is gone (or a zombie waiting for its new parent).
expect_ais_stopped() {
  local pid state
  for pid in $(cat "$HOSTILE_AI_PIDS"); do
    for _ in $(seq 50); do
      state=$(ps -o stat= -p "$pid" || true)
      [ -z "$state" ] || [ "${state:0:1}" = Z ] && break
      sleep 0.1
    done
    [ -z "$state" ] || [ "${state:0:1}" = Z ] || fail "$1: the AI $pid still runs"
  done
}

# $1 the signal, $2 the mode, the rest the command: started, stopped once its AI runs (and,
# flooding, has flooded), and expected to die of the signal. The AI's first process is the one
# --ai-cmd starts to read its name; the one that plays comes after it.
stop_while_deciding() {
  local signal=$1 mode=$2 out="$1-$2-$3.out"
  shift 2
  local before
  before=$(wc -l <"$HOSTILE_AI_PIDS")
  "$cli" "$@" --ai-cmd "bash $hostile $mode" --ai-timeout 600000 >"$out" 2>&1 &
  local run=$!
  for _ in $(seq 300); do
    [ "$(wc -l <"$HOSTILE_AI_PIDS")" -gt $((before + 1)) ] && break
    sleep 0.1
  done
  [ "$(wc -l <"$HOSTILE_AI_PIDS")" -gt $((before + 1)) ] || fail "$out: the AI never started"
  if [ "$mode" = flood ] && [ "$1" = ai ]; then
    for _ in $(seq 300); do grep -q 'stderr: flood' "$out" && break; sleep 0.1; done
  else
    sleep 0.5
  fi
  local started status=0
  started=$(date +%s%N)
  kill -s "$signal" "$run"
  wait "$run" || status=$?
  echo "# $out: died of SIG$signal after $((($(date +%s%N) - started) / 1000000)) ms"
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$out: exit status $status"
  expect_ais_stopped "$out"
}
stop_while_deciding INT flood ai "$position"
stop_while_deciding TERM silent ai "$position"
stop_while_deciding HUP flood selfplay --games 2 --seed 1
stop_while_deciding TERM silent compare --ai 3 --games 2 --seed 1 --jobs 2

python3 "$source_dir/tests/support/raw_controls.py" ./*.out || fail "a raw control byte reached the console"
echo "# every misbehaviour told, every run stopped, no raw control byte"
