#!/usr/bin/env bash
# A run stopped by a signal dies of it, leaves no temporary file beside its outputs, and takes
# down the external AI it started, which has a process group of its own and so never gets the
# signal itself (here, one that says hello, then never reads its input and never answers). Stopped while gnuplot
# draws its report, it leaves no temporary folder and no gnuplot behind.
set -euo pipefail
cli=$(realpath "${TOKOKUPURO_CLI:?set TOKOKUPURO_CLI to the built tokokupuro-cli}")
work=$(mktemp -d)
# Whatever happens, no AI of this test outlives it. Most are gone already, so kill may fail,
# which under `set -e` would end the trap before the cleanup and fail a test that passed.
trap 'kill -9 $(cat "$work"/*.pids 2>/dev/null) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
set -m  # background jobs get Ctrl-C's SIGINT, as at a terminal

cat >silent-ai.sh <<'EOF'
#!/bin/sh
echo $$ >>ai.pids
echo 'hello 1 silent'
exec sleep 600
EOF
chmod +x silent-ai.sh

# Waits (up to 20 s) until a name matches the glob.
wait_for() {
  for _ in $(seq 200); do
    if compgen -G "$1" >/dev/null; then return 0; fi
    sleep 0.1
  done
  echo "never saw $1; errors:" >&2
  cat errors.txt >&2
  exit 1
}

# Every process listed in file $1 is gone (a killed one may stay a zombie until it is reaped).
expect_stopped() {
  for pid in $(cat "$1"); do
    for _ in $(seq 50); do
      state=$(ps -o stat= -p "$pid" || true)
      [ -z "$state" ] || [ "${state:0:1}" = Z ] && break
      sleep 0.1
    done
    if [ -n "$state" ] && [ "${state:0:1}" != Z ]; then
      echo "$2 $pid is still running" >&2
      exit 1
    fi
  done
}

for signal in INT TERM; do
  rm -f ai.pids
  mkdir replays
  "$cli" compare --ai-cmd ./silent-ai.sh --ai 0 --games 4 --seed 1 --jobs 2 --ai-timeout 600000 \
    --csv games.csv --report report.html --save-replays replays >summary.txt 2>errors.txt &
  run=$!
  wait_for '.games.csv.*.tmp'
  wait_for ai.pids
  # The one started to read the AI's name, then one for each worker.
  while [ "$(wc -l <ai.pids)" -lt 3 ]; do sleep 0.1; done
  kill -s "$signal" "$run"
  status=0
  wait "$run" || status=$?
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$expected" ] || { echo "SIG$signal: exit status $status, not $expected" >&2; exit 1; }

  left=$(ls -A | grep -v -x -e silent-ai.sh -e ai.pids -e summary.txt -e errors.txt -e replays || true)
  [ -z "$left" ] || { echo "SIG$signal left: $left" >&2; exit 1; }
  # The AI games played before the signal keep their replays; none is cut short.
  for replay in replays/*; do
    [ -e "$replay" ] || continue
    [ -s "$replay" ] || { echo "SIG$signal left an empty $replay" >&2; exit 1; }
  done
  rm -rf replays

  expect_stopped ai.pids "SIG$signal: the external AI"
done

# A signal while gnuplot draws the report (a stand-in that draws for ever).
mkdir bin tmp
cat >bin/gnuplot <<'EOF'
#!/bin/sh
[ "$1" = -e ] && exit 0  # the check that gnuplot runs
echo $$ >>gnuplot.pids
exec sleep 600
EOF
chmod +x bin/gnuplot
TMPDIR=$work/tmp PATH=$work/bin:$PATH "$cli" compare --ai 2,3 --games 2 --moves 10 --seed 1 \
  --report report.html >summary.txt 2>errors.txt &
run=$!
wait_for gnuplot.pids
kill -s TERM "$run"
status=0
wait "$run" || status=$?
[ "$status" -eq 143 ] || { echo "report: exit status $status, not 143" >&2; exit 1; }
left=$(ls -A tmp; ls -A | grep -e report || true)
[ -z "$left" ] || { echo "report: left $left" >&2; exit 1; }
expect_stopped gnuplot.pids "report: gnuplot"
