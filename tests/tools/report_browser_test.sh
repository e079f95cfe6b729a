#!/usr/bin/env bash
# The report of a comparison as a real browser renders it: headless Chromium lays out the
# page, and every one of the four plots must be an SVG as wide as the page with its curves
# drawn, one per AI (one per pair for the differences). The tables must fit the page, never
# break a name across lines ("シ / ンプル", also in a narrow window) and align every number to
# the right. The page must fetch nothing.
set -euo pipefail
cli=${TOKOKUPURO_CLI:?set TOKOKUPURO_CLI to the built tokokupuro-cli}
command -v chromium >/dev/null || { echo "chromium is missing: run scripts/install-deps" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cli" compare --ai 1,5,7 --games 6 --seed 2 --moves 30 --report "$work/report.html" >/dev/null

# Self-contained: nothing to load but the namespace names of SVG, which are never fetched.
if grep -oE '(src|href)="[^"#][^"]*"|https?://[^"]*' "$work/report.html" | grep -vE '^http://www.w3.org/(2000/svg|1999/xlink)$'; then
  echo "the report refers to something outside itself" >&2
  exit 1
fi

browse() {
  timeout 90 chromium --headless --no-sandbox --disable-gpu --disable-background-networking \
    --disable-component-update --disable-sync --no-first-run --user-data-dir="$work/profile-$1" \
    --hide-scrollbars --window-size="${width:-1100},3600" "${@:2}" 2>"$work/chromium-$1.log"
}

# A copy of the report with a probe (free of backslashes, which awk -v would read, and of '&', which sub() would) at the end of the body that measures each plot as laid out:
# its id, whether it is an SVG element, whether it is as wide as the page (and half as high), and
# how many of its curves have a drawn path. Then the tables: whether the page is wider than the
# window, the names that take more than one line, the cells of numbers not aligned to the right.
probe='<script>
const lines = [];
const page = document.body.clientWidth;
for (const figure of document.querySelectorAll("figure.plot")) {
  const svg = figure.querySelector("svg");
  const box = svg ? svg.getBoundingClientRect() : {width: 0, height: 0};
  const curves = svg ? [...svg.querySelectorAll("g[id*=gnuplot_plot_]")].filter(g =>
      [...g.querySelectorAll("path")].some(p => { const b = p.getBBox(); return b.width > 0 || b.height > 0; })).length : 0;
  const full = Math.abs(box.width - page) < 1 ? Math.abs(box.height - box.width / 2) < 1 : false;
  const size = full ? "full-width" : box.width + "x" + box.height;
  lines.push([figure.id, svg instanceof SVGSVGElement, size, curves].join(" "));
}
lines.push("overflow " + (document.documentElement.scrollWidth > window.innerWidth));
const names = [...document.querySelectorAll("table .name")];
lines.push("names " + names.length + " broken " + names.filter(n => n.getClientRects().length != 1).map(n => n.textContent).join(","));
lines.push("numbers not right " + [...document.querySelectorAll("td:not(.label):not(.text)")]
    .filter(td => getComputedStyle(td).textAlign != "right").map(td => td.textContent).join(","));
const pre = document.createElement("pre");
pre.id = "probe";
pre.textContent = lines.join(";");
document.body.appendChild(pre);
</script>'
awk -v probe="$probe" '{ sub("</body>", probe "</body>") } 1' "$work/report.html" >"$work/probe.html"
browse dom --dump-dom "file://$work/probe.html" >"$work/dom.html"
sed -n 's/.*<pre id="probe">\([^<]*\)<\/pre>.*/\1/p' "$work/dom.html" | tr ';' '\n' >"$work/plots.txt"
cat "$work/plots.txt"
# Three AIs: three curves in each plot, and three pairs of them (plus the zero line) in the last.
# Their names stand in three rows of the AIs table, three of the chains table, and twice in
# each of the three pairs, once in the pair's cell and once in its verdict.
expected=$'plot-scores true full-width 3\nplot-chains true full-width 3\nplot-survival true full-width 3
plot-differences true full-width 4\noverflow false\nnames 18 broken \nnumbers not right '
if [ "$(cat "$work/plots.txt")" != "$expected" ]; then
  echo "the plots did not render as expected; wanted:" >&2
  echo "$expected" >&2
  exit 1
fi

# In a narrow window the tables wrap more (or overflow), but no name breaks.
width=560 browse narrow --dump-dom "file://$work/probe.html" >"$work/narrow.html"
sed -n 's/.*<pre id="probe">\([^<]*\)<\/pre>.*/\1/p' "$work/narrow.html" | tr ';' '\n' | grep '^names' >"$work/names.txt"
cat "$work/names.txt"
[ "$(cat "$work/names.txt")" = "names 18 broken " ] || { echo "a name breaks across lines in a narrow window" >&2; exit 1; }

# The pixels as well: the screenshot of the untouched report holds the curves' colours.
browse shot --screenshot="$work/shot.png" "file://$work/report.html" >/dev/null
coloured=$(convert "$work/shot.png" -colorspace HSL -channel G -separate +channel -threshold 40% \
  -format '%[fx:mean*w*h]' info:)
echo "coloured pixels: $coloured"
if [ "${coloured%.*}" -lt 2000 ]; then
  echo "the screenshot shows too few coloured pixels for four plots" >&2
  exit 1
fi
