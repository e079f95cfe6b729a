#!/usr/bin/env bash
# compare shows its progress line (games done, rate, time left) when standard error is a
# terminal: `script` gives it one. Without a terminal it prints nothing there (cli_tests).
set -euo pipefail
cli=${TOKOKUPURO_CLI:?set TOKOKUPURO_CLI to the built tokokupuro-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

script -qec "$cli compare --ai 1,5 --games 3 --seed 1 --moves 10 >$work/summary.txt" /dev/null >"$work/terminal.txt"
grep -q 'compare: 6/6 games, [0-9.]* games/s, about 0m00s left' "$work/terminal.txt" || {
  echo "no progress line on the terminal:" >&2
  cat -v "$work/terminal.txt" >&2
  exit 1
}
# The summary still goes to standard output alone.
grep -q '^ai 1 ' "$work/summary.txt"
! grep -q 'games/s' "$work/summary.txt"
