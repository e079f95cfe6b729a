#!/usr/bin/env bash
# compare and selfplay show their progress line when standard error is a terminal: `script`
# gives them one. Without a terminal they print nothing there (tools_tests).
set -euo pipefail
cli=${TOKOKUPURO_CLI:?set TOKOKUPURO_CLI to the built tokokupuro-cli}
work=$(mktemp -d)
trap 'umount "$work/full" 2>/dev/null || true; rm -rf "$work"' EXIT

script -qec "$cli compare --ai 1,5 --games 3 --seed 1 --moves 10 >$work/summary.txt" /dev/null >"$work/terminal.txt"
grep -q 'compare: 6/6 games, [0-9.]* games/s, about 0m00s left' "$work/terminal.txt" || {
  echo "no progress line on the terminal:" >&2
  cat -v "$work/terminal.txt" >&2
  exit 1
}
# The summary still goes to standard output alone.
grep -q '^ai 1 ' "$work/summary.txt"
! grep -q 'games/s' "$work/summary.txt"

# Many quick games: the line is redrawn a few times a second (at most every 250 ms, and the
# last state), not once per game or move, so a long run does not flood a slow terminal.
for run in "compare --ai 1,7 --games 1500" "selfplay --ai 7 --games 300"; do
  name=${run%% *}
  start=$(date +%s%N)
  script -qec "$cli $run --seed 1 --moves 20 >/dev/null" /dev/null >"$work/terminal.txt"
  elapsed_ms=$((($(date +%s%N) - start) / 1000000))
  lines=$(tr '\r' '\n' <"$work/terminal.txt" | grep -c "^$name: ")
  if ((lines > elapsed_ms / 250 + 2)); then
    echo "$name drew its progress line $lines times in $elapsed_ms ms" >&2
    exit 1
  fi
done
grep -q 'selfplay: 300 games done' "$work/terminal.txt"

# A run stopped early by a replay it cannot save (a full disk) does not end on the full count.
# Mounting the small disk needs root; elsewhere this case is left out.
mkdir "$work/full"
if mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
  script -qec "$cli selfplay --ai 7 --games 300 --seed 1 --moves 20 --save-replays $work/full >/dev/null" \
    /dev/null >"$work/terminal.txt" || true
  umount "$work/full"
  grep -q 'selfplay: [0-9]* of 300 games done, stopped' "$work/terminal.txt" || {
    echo "a run stopped early does not say so:" >&2
    cat -v "$work/terminal.txt" >&2
    exit 1
  }
fi
