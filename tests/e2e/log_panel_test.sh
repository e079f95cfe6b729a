#!/usr/bin/env bash
# The log strip in the real window at scale 2: --log-panel opens the window taller by the strip,
# a save shows its lines in it while standard output gets them as ever, L hides the strip (the
# window shrinks back to the picture, whose pixels stay as they were) and shows it again. Set
# E2E_KEEP_SHOTS=DIR to keep the screenshots.
source "$(dirname "$0")/lib.sh"

PICTURE=1280x960
WITH_STRIP=1280x1184  # (480 + 112) x 2

shot() {  # NAME
  e2e_screenshot
  if [ -n "${E2E_KEEP_SHOTS:-}" ]; then cp "$E2E_SHOT" "$E2E_KEEP_SHOTS/log-panel-$1.png"; fi
  cp "$E2E_SHOT" "$E2E_TMP/$1.png"
}
size_of() { identify -format '%wx%h' "$E2E_TMP/$1.png"; }
# Pixels that differ between two shots in a box W x H + X + Y.
differing() {  # A B GEOMETRY
  convert "$E2E_TMP/$1.png" -crop "$3" +repage "$E2E_TMP/a.png"
  convert "$E2E_TMP/$2.png" -crop "$3" +repage "$E2E_TMP/b.png"
  compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 || true
}
# Takes shots as NAME, for up to 5 s, until the window is SIZE: a loaded machine may resize and
# redraw a few frames later than a fixed pause allows. The caller judges the last shot.
shot_when_size() {  # NAME SIZE
  local i
  for i in $(seq 25); do
    sleep 0.2
    shot "$1"
    if [ "$(size_of "$1")" = "$2" ]; then
      sleep 0.2  # a frame or two past the resize, so the shot holds a drawn frame
      shot "$1"
      return 0
    fi
  done
  return 0
}
STRIP=1280x222+0+962  # below the strip's edge line
PICTURE_BELOW_RATE=1280x920+0+40  # the picture without the frame-rate figure, which changes

E2E_SCREEN=1600x1300x24 e2e_start --scale 2 --log-panel
shot_when_size start "$WITH_STRIP"
[ "$(size_of start)" = "$WITH_STRIP" ] || e2e_fail "window is $(size_of start) with --log-panel at scale 2"

e2e_hold_key s
for i in $(seq 50); do grep -q 'replay/0000.rep' "$E2E_STDOUT" && break; sleep 0.1; done
grep -q 'replay/0000.rep' "$E2E_STDOUT" || e2e_fail "no save line on standard output"
for i in $(seq 25); do
  sleep 0.2
  shot saved
  [ "$(differing start saved "$STRIP")" -gt 0 ] && break
done
[ "$(differing start saved "$STRIP")" -gt 0 ] || e2e_fail "the strip did not change with the save"
# Text, not only the strip's grey, where the newest rows stand.
background=$(e2e_count_pixels 0 1100 1280 84 202020)
[ "$background" -lt $((1280 * 84)) ] || e2e_fail "no text in the strip's bottom rows after the save"
e2e_log "the save's lines show in the strip"

e2e_hold_key l
shot_when_size hidden "$PICTURE"
[ "$(size_of hidden)" = "$PICTURE" ] || e2e_fail "window is $(size_of hidden) after L hid the strip"
[ "$(differing saved hidden "$PICTURE_BELOW_RATE")" = 0 ] || e2e_fail "the picture changed when the strip went"
e2e_log "L hides the strip, the picture unchanged"

e2e_hold_key l
shot_when_size shown "$WITH_STRIP"
[ "$(size_of shown)" = "$WITH_STRIP" ] || e2e_fail "window is $(size_of shown) after L showed the strip"
[ "$(differing saved shown "$STRIP")" = 0 ] || e2e_fail "the strip came back with other lines"
e2e_log "L shows it again with the same lines"

e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"
