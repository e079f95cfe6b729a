#!/usr/bin/env bash
# A chain watched with the playback keys in the real window: Tab slows it to x1/4, Space
# pauses it, "." plays one half-step a press, the settle ends the pause, Tab back to x1 leaves
# the status line empty. Set E2E_KEEP_SHOTS=DIR to keep the screenshots.
source "$(dirname "$0")/lib.sh"

cell_x() { echo $((34 + 32 * $1)); }
cell_y() { echo $((482 - 32 * $1)); }

shot() {  # NAME
  e2e_screenshot
  if [ -n "${E2E_KEEP_SHOTS:-}" ]; then cp "$E2E_SHOT" "$E2E_KEEP_SHOTS/chain-$1.png"; fi
}

expect_cell() {  # COLUMN ROW RRGGBB WHAT
  local got
  got=$(e2e_pixel "$(cell_x "$1")" "$(cell_y "$2")")
  [ "$got" = "$3" ] || e2e_fail "$4: cell ($1, $2) is $got, expected $3"
}

# The status line under the total score: its left part holds text whenever it shows, its
# right part only for the longer paused text.
status_pixels() { e2e_count_pixels 280 218 180 24 AAAAAA; }
paused_part_pixels() { e2e_count_pixels 360 218 100 24 AAAAAA; }

e2e_start
# Three reds over column 3 and three blues over column 4; the pair, red under blue, stands
# over column 3: its red fires the reds, then its blue falls beside the blues and fires them.
printf '..RB..\n..RB..\n..RB..\nnext:\nRB\n' | xclip -i -selection clipboard
e2e_hold_key v
sleep 0.3
shot start
expect_cell 3 4 888888 "pasted position"
[ "$(status_pixels)" -eq 0 ] || e2e_fail "a status line on the default screen"

e2e_hold_key Tab
e2e_hold_key Tab
shot pace
[ "$(status_pixels)" -gt 0 ] || e2e_fail "no status line at x1/4"
[ "$(paused_part_pixels)" -eq 0 ] || e2e_fail "the status says paused with no chain"

# At x1/4 the first vanish comes 80 frames (1.3 s) after the drop: the pause is in time.
e2e_hold_key Down
e2e_hold_key space
sleep 1.5
shot paused
expect_cell 3 4 FF0000 "paused before the first vanish"
expect_cell 3 5 0000FF "paused before the first vanish"
[ "$(paused_part_pixels)" -gt 0 ] || e2e_fail "the status does not say paused"
e2e_log "Tab twice, drop, Space: the chain waits"

e2e_hold_key period
sleep 0.5
shot step1
expect_cell 3 1 888888 "step 1 (vanish)"
expect_cell 3 5 0000FF "step 1 (vanish)"
e2e_hold_key period
sleep 0.5
shot step2
expect_cell 3 1 0000FF "step 2 (fall)"
expect_cell 3 5 888888 "step 2 (fall)"
e2e_hold_key period
sleep 0.5
shot step3
expect_cell 3 1 888888 "step 3 (vanish)"
expect_cell 4 1 888888 "step 3 (vanish)"
[ "$(paused_part_pixels)" -gt 0 ] || e2e_fail "the status no longer says paused mid-chain"
e2e_hold_key period
sleep 0.5
shot settled
expect_cell 3 13 FF0000 "the next pair after the last fall"
[ "$(paused_part_pixels)" -eq 0 ] || e2e_fail "the pause outlived its chain"
[ "$(status_pixels)" -gt 0 ] || e2e_fail "the pace was not kept"
e2e_log "each . played one half-step; the settle ended the pause"

e2e_hold_key Tab
e2e_hold_key Tab
shot normal
[ "$(status_pixels)" -eq 0 ] || e2e_fail "a status line back at x1"
e2e_log "Tab twice more: x1, no status line"

e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"
