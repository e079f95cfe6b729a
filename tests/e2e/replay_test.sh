#!/usr/bin/env bash
# Replays in the real window: S writes ./replay/0000.rep in the program's working directory,
# and dropping that file on the window (a real XDND drop) rebuilds the saved game after a
# new game was started.
source "$(dirname "$0")/lib.sh"

# Waits up to 5 s for a line of the program's output.
wait_for_output() {
  local i
  for i in $(seq 50); do
    grep -qF -- "$1" "$E2E_STDOUT" && return 0
    sleep 0.1
  done
  e2e_fail "the program did not print '$1'"
}

# The last screenshot without the frame-rate corner, which changes from frame to frame.
keep_screen() {
  convert "$E2E_SHOT" -fill black -draw 'rectangle 0,0 79,19' "$E2E_TMP/$1.png"
}

differing_pixels() {
  compare -metric AE "$E2E_TMP/$1.png" "$E2E_TMP/$2.png" null: 2>&1 || true
}

# Keeps screenshots as $1 until it matches (`same`) or differs from (`other`) the kept screen
# $2, for up to 5 s: a slow machine (a sanitizer build under load) may draw the change a few
# frames later than a fixed pause allows. The caller judges the last screenshot.
keep_screen_when() {
  local i
  for i in $(seq 25); do
    sleep 0.2
    e2e_screenshot
    keep_screen "$1"
    case $3 in
      same) [ "$(differing_pixels "$1" "$2")" = 0 ] && return 0 ;;
      other) [ "$(differing_pixels "$1" "$2")" != 0 ] && return 0 ;;
    esac
  done
  return 0
}

# Holds a key and waits until the window shows its effect: on a loaded machine one frame can
# take long enough for two quick presses of a key to fall into it, where they count once.
press_and_see() {
  e2e_screenshot
  keep_screen before_key
  e2e_hold_key "$1"
  keep_screen_when after_key before_key other
  [ "$(differing_pixels before_key after_key)" != 0 ] || e2e_fail "the window did not change after $1"
}

e2e_start

# Two pairs: one straight down at column 3, one moved to column 4 first.
press_and_see Down
press_and_see Right
press_and_see Down
e2e_hold_key s
replay="$E2E_WORKDIR/replay/0000.rep"
wait_for_output "リプレイを保存しました."
[ -f "$replay" ] || e2e_fail "no replay/0000.rep in the working directory"
[ "$(stat -c %s "$replay")" -eq 513 ] || e2e_fail "the replay is not 513 bytes"
[ "$(od -An -tu1 -N1 "$replay" | tr -d ' ')" = 2 ] || e2e_fail "the replay does not count 2 moves"
expected_save=$'replayフォルダを作成しました\n./replay/0000.rep\nリプレイを保存しました.'
[ "$(cat "$E2E_STDOUT")" = "$expected_save" ] || e2e_fail "unexpected save messages"
e2e_log "saved replay/0000.rep"
sleep 0.2
e2e_screenshot
keep_screen saved

e2e_hold_key t
keep_screen_when fresh saved other
[ "$(differing_pixels saved fresh)" != 0 ] || e2e_fail "the new game looks like the saved one"

# Any name will do; a space and non-ASCII letters travel percent-encoded in the drop.
dropped="$E2E_TMP/saved game リプレイ.dat"
cp "$replay" "$dropped"
"$E2E_PYTHON" "$E2E_DIR/xdnd_drop.py" --window "$WINDOW_ID" "$dropped" || e2e_fail "the drop was not accepted"
wait_for_output "リプレイをロードしました."
loaded_lines=$(tail -n 2 "$E2E_STDOUT")
[ "$loaded_lines" = "$dropped"$'\n'"リプレイをロードしました." ] || e2e_fail "unexpected load messages: $loaded_lines"
e2e_log "dropped and loaded $dropped"
keep_screen_when loaded saved same

# The rebuilt game is drawn exactly as the saved one was: board, pair, NEXT, counters, preview.
diff=$(differing_pixels saved loaded)
[ "$diff" = 0 ] || e2e_fail "the loaded game differs from the saved one in $diff pixels"
e2e_log "the loaded game matches the saved screen; the new game differed in $(differing_pixels fresh loaded) pixels"

e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"
