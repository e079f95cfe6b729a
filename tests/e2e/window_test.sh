#!/usr/bin/env bash
# The real window: its title and size, the frame rate in the top-left corner, keys and the
# mouse reaching the game, and a close that ends the program with exit code 0.
source "$(dirname "$0")/lib.sh"

e2e_start

title=$(e2e_window_title)
[ "$title" = "とこくぷろAI Simulator" ] || e2e_fail "window title is '$title'"

sleep 1.5  # past the first 60-frame window, so the rate shown is a measured one
e2e_screenshot
size=$(identify -format '%wx%h' "$E2E_SHOT")
[ "$size" = 640x480 ] || e2e_fail "window is $size"
white=$(e2e_count_pixels 0 0 40 16 FFFFFF)
[ "$white" -gt 0 ] || e2e_fail "no white frame-rate text at the top-left"
e2e_log "$white white pixels of frame-rate text"

# Keys and the mouse reach the game: the keypad's 1 with NumLock off picks palette slot 1
# (red frame), the right arrow moves the pair from column 3 to 4, and a click on the NEXT
# plus button shows a third NEXT pair.
[ "$(e2e_pixel 280 435)" = FF0000 ] || e2e_fail "palette slot 0 is not selected at start"
[ "$(e2e_pixel 162 66)" = 444444 ] || e2e_fail "column 4 of row 13 is not empty at start"
[ "$(e2e_pixel 345 51)" = 000000 ] || e2e_fail "a third NEXT pair is shown at start"
e2e_hold_key KP_End
e2e_hold_key Right
e2e_click 305 127
sleep 0.2
e2e_screenshot
[ "$(e2e_pixel 312 435)" = FF0000 ] || e2e_fail "keypad 1 did not select palette slot 1"
[ "$(e2e_pixel 280 435)" != FF0000 ] || e2e_fail "palette slot 0 still selected"
[ "$(e2e_pixel 162 66)" != 444444 ] || e2e_fail "the right arrow did not move the pair"
[ "$(e2e_pixel 345 51)" = 444444 ] || e2e_fail "the NEXT plus button did not add a pair"

e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"
e2e_log "closed, exit code 0"
