#!/usr/bin/env bash
# A comparison spread by GNU parallel, as the README shows it for several machines: the shards
# run as separate jobs (here on this machine, given as the ssh login ':'), and their CSVs merged
# give the figures of the same comparison run at once.
set -euo pipefail
cli=${TOKOKUPURO_CLI:?set TOKOKUPURO_CLI to the built tokokupuro-cli}
command -v parallel >/dev/null || { echo "GNU parallel is missing: run scripts/install-deps" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

run="--ai 1,5 --games 7 --seed 5 --moves 20"
shards=3
parallel --will-cite --sshlogin 2/: --return shard{}.csv --cleanup \
  "$cli" compare $run --jobs 1 --shard {}/$shards --csv shard{}.csv '>' shard{}.txt ::: $(seq 0 $((shards - 1)))
"$cli" merge --csv merged.csv shard*.csv >merged.txt
"$cli" compare $run --csv whole.csv >whole.txt

# Decision times measure the machine; wrong answers are counted only by a run that plays.
without_times() { grep -Ev 'decision time:|answers not one of the 22 placements:' "$1"; }
csv_without_times() { sed -E 's/,[^,]+,[^,]+,([^,]+)$/,\1/' "$1"; }
diff <(without_times whole.txt) <(without_times merged.txt)
diff <(csv_without_times whole.csv) <(csv_without_times merged.csv)
for k in $(seq 0 $((shards - 1))); do grep -q "^shard $k/$shards: " shard$k.txt; done
echo "merged $shards shards: same figures as one run"
