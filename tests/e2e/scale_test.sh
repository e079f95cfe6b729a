#!/usr/bin/env bash
# The window at twice the size: sharp (every picture pixel a uniform 2 x 2 block), clicks
# edit what is shown under them, and after a resize to a size of another ratio the picture
# stays at 2x, centred between black borders, with clicks still on target.
source "$(dirname "$0")/lib.sh"

# A bad scale is refused with the usage before any window opens.
if "$TOKOKUPURO_BIN" --scale 0 >/dev/null 2>"$E2E_TMP/usage"; then e2e_fail "--scale 0 was accepted"; fi
grep -q 'usage: tokokupuro \[--scale N\]' "$E2E_TMP/usage" || e2e_fail "no usage for --scale 0"

E2E_SCREEN=1600x1200x24 e2e_start --scale 2
e2e_screenshot
size=$(identify -format '%wx%h' "$E2E_SHOT")
[ "$size" = 1280x960 ] || e2e_fail "window is $size at --scale 2"

# Halving by sampling and doubling again gives back the same image only when every 2 x 2
# block is one colour.
convert "$E2E_SHOT" -sample 50% -sample 200% "$E2E_TMP/resampled.png"
differing=$(compare -metric AE "$E2E_SHOT" "$E2E_TMP/resampled.png" null: 2>&1 || true)
[ "$differing" = 0 ] || e2e_fail "$differing pixels are not in uniform 2 x 2 blocks"
e2e_log "sharp: every pixel in a uniform 2 x 2 block"

# Palette slot 1 (red) at picture (313, 440), then the well cell at column 2, row 5, whose
# centre is picture (98, 322): clicked at the middle of their 2 x 2 blocks.
e2e_click 627 881
e2e_click 197 645
sleep 0.2
e2e_screenshot
[ "$(e2e_pixel 624 870)" = FF0000 ] || e2e_fail "the click at 2x did not select palette slot 1"
[ "$(e2e_pixel 196 644)" = FF0000 ] || e2e_fail "the click at 2x did not paint cell (2, 5) red"
[ "$(e2e_pixel 260 644)" != FF0000 ] || e2e_fail "cell (3, 5) was painted too"

# 1400 x 1000: still 2x, the picture at (60, 20).
xdotool windowsize "$WINDOW_ID" 1400 1000
sleep 0.5
e2e_screenshot
size=$(identify -format '%wx%h' "$E2E_SHOT")
[ "$size" = 1400x1000 ] || e2e_fail "window is $size after the resize"
[ "$(e2e_count_pixels 0 0 60 1000 000000)" = 60000 ] || e2e_fail "the left border is not black"
[ "$(e2e_count_pixels 60 0 1280 20 000000)" = 25600 ] || e2e_fail "the top border is not black"
[ "$(e2e_pixel 256 664)" = FF0000 ] || e2e_fail "cell (2, 5) is not at 2x after the resize"
e2e_click $((60 + 261)) $((20 + 645))
sleep 0.2
e2e_screenshot
[ "$(e2e_pixel 320 664)" = FF0000 ] || e2e_fail "the click after the resize did not paint cell (3, 5)"

e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"
e2e_log "closed, exit code 0"
