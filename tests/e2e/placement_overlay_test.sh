#!/usr/bin/env bash
# The placements overlay in the real window at scale 2: A shows the labels of the placements
# that fire over the well, they follow the pair, and A hides them again. Set
# E2E_KEEP_SHOTS=DIR to keep the screenshots.
source "$(dirname "$0")/lib.sh"

shot() {  # NAME
  e2e_screenshot
  if [ -n "${E2E_KEEP_SHOTS:-}" ]; then cp "$E2E_SHOT" "$E2E_KEEP_SHOTS/overlay-$1.png"; fi
}

# White label text in the empty cells of column 2, rows 2 to 8 (window pixels at scale 2).
column_two_text() { e2e_count_pixels 164 420 64 448 FFFFFF; }
# White label text over the well's rows 1 to 12.
well_text() { e2e_count_pixels 100 164 384 768 FFFFFF; }

E2E_SCREEN=1600x1200x24 e2e_start --scale 2
# The red pair stood on its head in column 2 sets off three steps (1000 points).
grep -v '^#' "$TOKOKUPURO_SOURCE_DIR/examples/three-chain.txt" | xclip -i -selection clipboard
e2e_hold_key v
sleep 0.3
shot off
[ "$(column_two_text)" -eq 0 ] || e2e_fail "text over the well before A"

e2e_hold_key a
sleep 0.3
shot on
[ "$(column_two_text)" -gt 0 ] || e2e_fail "no labels over column 2 after A"
e2e_log "A shows the labels"

# The red pair dropped in column 5 fires nothing: the labels are those of the next pair, GB,
# on the new board.
before=$(well_text)
e2e_hold_key Right
e2e_hold_key Right
e2e_hold_key Down
sleep 0.5
shot next-pair
[ "$(well_text)" -gt 0 ] || e2e_fail "no labels for the next pair"
[ "$(well_text)" -ne "$before" ] || e2e_fail "the labels did not follow the board and the pair"
e2e_log "the labels follow the next pair"
e2e_hold_key a
sleep 0.3
shot hidden
[ "$(column_two_text)" -eq 0 ] || e2e_fail "labels left after the second A"
e2e_log "A again hides them"

e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"
