#!/usr/bin/env bash
# compare on many cores with external AIs: every worker keeps a process of each AI, with three
# pipes to it. Beyond the usual soft limit of 1024 open files, or under a hard limit too low for
# every worker, no decision is lost to a pipe that cannot be made, and a signal takes down every
# AI process and what it started, however many there are.
set -euo pipefail
cli=$(realpath "${TOKOKUPURO_CLI:?set TOKOKUPURO_CLI to the built tokokupuro-cli}")
work=$(mktemp -d)
# Whatever happens, no process of this test outlives it.
trap 'kill -9 $(cat "$work"/*.pids 2>/dev/null) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
set -m  # background jobs get Ctrl-C's SIGINT, as at a terminal

workers=100

# An AI that answers at once, or after a pause (given "slow"), so that every worker has it
# running at the same time. Given "helper", it first starts a program of its own that outlives
# it unless its process group is stopped.
cat >ai.sh <<'EOF'
#!/bin/sh
if [ "$1" = helper ]; then
  sleep 600 </dev/null >/dev/null 2>&1 &
  echo $! >>helpers.pids
fi
read -r l
echo 'hello 1 quick'
while read -r l; do
  [ "$l" = '# go' ] || continue
  [ "$1" = slow ] && sleep 0.1
  echo 'move 3 0'
done
EOF
chmod +x ai.sh

# A soft limit well under the pipes of one AI on every worker; the hard limit lets it be raised.
if [ "$(ulimit -Hn)" = unlimited ] || [ "$(ulimit -Hn)" -ge 4096 ]; then
  (ulimit -Sn 256 && exec "$cli" compare --ai-cmd './ai.sh slow' --games "$workers" --moves 10 --seed 1 \
    --jobs "$workers") >summary.txt 2>errors.txt
  grep -q '^  external AI faults: 0 ' summary.txt || {
    echo "decisions lost with $workers workers:" >&2
    cat summary.txt errors.txt >&2
    exit 1
  }
else
  echo "hard limit of open files $(ulimit -Hn): the soft-limit case is left out"
fi

# A hard limit too low for every worker: fewer workers play, all their decisions count, and the
# run says why it plays with fewer.
(ulimit -n 256 && exec "$cli" compare --ai-cmd './ai.sh slow' --games "$workers" --moves 5 --seed 1 \
  --jobs "$workers") >summary.txt 2>errors.txt
grep -q '^  external AI faults: 0 ' summary.txt && grep -q 'the system allows 256: playing with' errors.txt || {
  echo "with a hard limit of 256 open files:" >&2
  cat summary.txt errors.txt >&2
  exit 1
}

# Three AIs on every worker, each with a helper, then Ctrl-C.
"$cli" compare --ai-cmd './ai.sh helper a' --ai-cmd './ai.sh helper b' --ai-cmd './ai.sh helper c' \
  --games 1000000 --moves 2 --seed 1 --jobs "$workers" >summary.txt 2>errors.txt &
run=$!
wanted=$((3 * workers - 10))
for _ in $(seq 600); do
  [ "$(cat helpers.pids 2>/dev/null | wc -l)" -ge "$wanted" ] && break
  sleep 0.1
done
[ "$(wc -l <helpers.pids)" -ge "$wanted" ] || {
  echo "only $(wc -l <helpers.pids) of $wanted AI processes started" >&2
  cat errors.txt >&2
  exit 1
}
kill -s INT "$run"
status=0
wait "$run" || status=$?
[ "$status" -eq 130 ] || { echo "exit status $status, not 130" >&2; exit 1; }

# Killed processes end soon but not at once; one that stays a zombie until adopted is over.
still_running() {
  local pid state count=0
  for pid in $(cat helpers.pids); do
    state=$(ps -o stat= -p "$pid" || true)
    if [ -n "$state" ] && [ "${state:0:1}" != Z ]; then count=$((count + 1)); fi
  done
  echo "$count"
}
for _ in $(seq 50); do
  running=$(still_running)
  [ "$running" -eq 0 ] && break
  sleep 0.1
done
[ "$running" -eq 0 ] || { echo "$running of $(wc -l <helpers.pids) helpers still run after SIGINT" >&2; exit 1; }
