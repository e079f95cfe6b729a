#!/usr/bin/env bash
# Keys and clicks as a script sends them, pressed and released at once (xdotool key --delay 0
# and click, no hold): each still acts, once, although it is over before the frame that reads it.
source "$(dirname "$0")/lib.sh"

saves() { grep -c 'リプレイを保存しました' "$E2E_STDOUT" || true; }

# Waits up to 10 s for the count of saves to reach $1, then a moment more to see it stay.
wait_saves() {
  local i
  for i in $(seq 100); do
    [ "$(saves)" -ge "$1" ] && break
    sleep 0.1
  done
  sleep 0.5
  [ "$(saves)" -eq "$1" ] || e2e_fail "$(saves) replays saved, not $1"
}

e2e_start
xdotool key --delay 0 s
wait_saves 1
# Two taps from two runs of xdotool, both often between the same two frames. (Within one run
# they come in the same millisecond, which X11 clients take for a held key's repeat.)
xdotool key --delay 0 s
xdotool key --delay 0 s
wait_saves 3
e2e_log "a quick S saved one replay, two quick S two more"

# A click without a hold opens the AI selector: its first item shows below the head.
xdotool mousemove --window "$WINDOW_ID" 300 260 click 1
sleep 0.5
e2e_screenshot
[ "$(e2e_pixel 281 272)" = 888888 ] || e2e_fail "a quick click did not open the AI selector"
xdotool mousemove --window "$WINDOW_ID" 100 100 click 1
sleep 0.5
e2e_screenshot
[ "$(e2e_pixel 281 272)" != 888888 ] || e2e_fail "a quick click did not close the AI selector"
e2e_log "quick clicks open and close the AI selector"

e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"
