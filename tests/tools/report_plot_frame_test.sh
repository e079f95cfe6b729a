#!/usr/bin/env bash
# Nothing of a plot may lie on its frame, where the frame's line hides it: a survival curve that
# ends below 1 drops on its last move, and that last step must show inside the frame. Headless
# Chromium lays out the report; a probe reads where the frame and the curve's last step are, and
# the screenshot of the same page must hold the curve's colour there, strictly inside the frame.
set -euo pipefail
cli=${TOKOKUPURO_CLI:?set TOKOKUPURO_CLI to the built tokokupuro-cli}
command -v chromium >/dev/null || { echo "chromium is missing: run scripts/install-deps" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

# AI 1 on these 15 games: 13 fill cell (3,12), one of them on move 10, the limit; two reach the
# limit. Its curve ends at 10 with a step from 3/15 down to 2/15, at the right end of the plot.
"$cli" compare --ai 1,4 --games 15 --seed 3 --moves 10 --csv "$work/games.csv" \
  --report "$work/report.html" >/dev/null
[ "$(grep -c '^1,.*,10,[0-9]*,[0-9]*,[0-9]*,full,' "$work/games.csv")" -eq 1 ] ||
  fail "the games changed: no game of AI 1 fills the cell on move 10; pick games that do"

browse() {
  timeout 90 chromium --headless --no-sandbox --disable-gpu --disable-background-networking \
    --disable-component-update --disable-sync --no-first-run --user-data-dir="$work/profile-$1" \
    --hide-scrollbars --window-size=1100,6000 "${@:2}" 2>"$work/chromium-$1.log"
}

# The probe writes, in page pixels: the frame of the survival plot (the closed black path
# gnuplot draws last), the first curve's last segment and its colour. It comes after every
# plot, so the page above it lays out as without it.
probe='<script>
const svg = document.querySelector("#plot-survival svg");
const toPage = (element, x, y) => {
  const point = new DOMPoint(x, y).matrixTransform(element.getScreenCTM());
  return [point.x + window.scrollX, point.y + window.scrollY];
};
const numbers = path => (path.getAttribute("d").match(/-?[0-9.]+/g) || []).map(Number);
const frames = [...svg.querySelectorAll("path[stroke=black]")].filter(p => /Z\s*$/.test(p.getAttribute("d")));
const frame = frames[frames.length - 1];
const f = numbers(frame);
const xs = [f[0], f[2], f[4], f[6]], ys = [f[1], f[3], f[5], f[7]];
const corner1 = toPage(frame, Math.min(...xs), Math.min(...ys)), corner2 = toPage(frame, Math.max(...xs), Math.max(...ys));
const curve = svg.querySelector("g[id$=gnuplot_plot_1] path[stroke^=rgb]");
const c = numbers(curve), n = c.length;
const from = toPage(curve, c[n - 4], c[n - 3]), to = toPage(curve, c[n - 2], c[n - 1]);
const colour = curve.getAttribute("stroke").replace(/\s/g, "");
const pre = document.createElement("pre");
pre.id = "probe";
pre.textContent = [...corner1, ...corner2, ...from, ...to].map(v => v.toFixed(2)).join(" ") + " " + colour;
document.body.appendChild(pre);
</script>'
awk -v probe="$probe" '{ sub("</body>", probe "</body>") } 1' "$work/report.html" >"$work/probe.html"
browse dom --dump-dom "file://$work/probe.html" >"$work/dom.html"
read -r left top right bottom x1 y1 x2 y2 colour < <(sed -n 's/.*<pre id="probe">\([^<]*\)<\/pre>.*/\1/p' "$work/dom.html")
echo "frame $left,$top to $right,$bottom; last step $x1,$y1 to $x2,$y2 in $colour"
[ -n "${colour:-}" ] || fail "the probe found no frame or curve in the survival plot"

# The last segment is the step down on the last move: vertical, downwards on the page.
awk -v x1="$x1" -v x2="$x2" -v y1="$y1" -v y2="$y2" 'BEGIN { exit !(x1 == x2 && y2 > y1 + 4) }' ||
  fail "the curve does not end with a step down on its last move"

# The pixels strictly inside the frame (2 px clear of its line) around the step, minus 2 px at
# each end of the step, must show the curve's colour.
read -r cx cy cw ch < <(awk -v l="$left" -v r="$right" -v x="$x1" -v y1="$y1" -v y2="$y2" 'BEGIN {
  from = x - 2; to = x + 2; if (from < l + 2) from = l + 2; if (to > r - 2) to = r - 2
  printf "%d %d %d %d\n", from, y1 + 2, (to > from ? to - from : 0), y2 - y1 - 4 }')
[ "$cw" -gt 0 ] || fail "the last step lies on the frame (x $x1, frame from $left to $right)"
browse shot --screenshot="$work/shot.png" "file://$work/probe.html" >/dev/null
drawn=$(convert "$work/shot.png" -crop "${cw}x${ch}+${cx}+${cy}" +repage -alpha set -fuzz 12% \
  -transparent "$colour" -alpha extract -negate -format '%[fx:round(mean*w*h)]' info:)
echo "pixels of the curve's colour at its last step inside the frame: $drawn"
[ "$drawn" -ge "$ch" ] || fail "the last step of the survival curve does not show inside the frame"
echo "ok"
