#!/usr/bin/env bash
# gnuplot exits with 0 when a full temporary folder cuts its plots short. Such a report must not
# be written as if complete: the run fails naming the plot, leaves no report and no temporary
# file, and still writes its CSV. A gnuplot wrapper cuts every plot in half, as a full disk does.
set -euo pipefail
cli=$(realpath "${TOKOKUPURO_CLI:?set TOKOKUPURO_CLI to the built tokokupuro-cli}")
real_gnuplot=$(command -v gnuplot)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir bin
cat >bin/gnuplot <<EOF
#!/bin/sh
"$real_gnuplot" "\$@" || exit
for svg in "\${1%/*}"/*.svg; do
  [ -f "\$svg" ] && truncate -s \$((\$(stat -c %s "\$svg") / 2)) "\$svg"
done
exit 0
EOF
chmod +x bin/gnuplot

fail() {
  echo "$1" >&2
  cat errors.txt >&2
  exit 1
}

"$cli" compare --ai 1,5 --games 2 --seed 1 --moves 5 --csv games.csv >/dev/null
for run in "compare --ai 1,5 --games 2 --seed 1 --moves 5 --csv again.csv --report report.html" \
  "merge --report report.html games.csv"; do
  status=0
  # shellcheck disable=SC2086
  PATH="$work/bin:$PATH" "$cli" $run >/dev/null 2>errors.txt || status=$?
  [ "$status" -eq 1 ] || fail "$run: exit code $status, expected 1"
  grep -q "\.svg: gnuplot left the plot incomplete" errors.txt || fail "$run: no message naming the plot"
  [ ! -e report.html ] || fail "$run: a report was written from incomplete plots"
  if compgen -G '.*.tmp' >/dev/null; then fail "$run: temporary files left: $(echo .*.tmp)"; fi
done
[ -s again.csv ] || fail "compare: the CSV was not written"
echo "ok"
