#!/usr/bin/env bash
# Positions in the real window: a position file dropped on it (a real XDND drop) starts a game
# on that board, retry comes back to it, Y copies the position to the X CLIPBOARD selection
# where xclip reads it (and tokokupuro-cli chain accepts it), V starts a game from text that
# xclip put there, and W writes ./position/0000.txt.
source "$(dirname "$0")/lib.sh"

CLI="$(dirname "$TOKOKUPURO_BIN")/tools/tokokupuro-cli"
[ -x "$CLI" ] || e2e_fail "no tokokupuro-cli beside the program ($CLI)"

wait_for_output() {
  local i
  for i in $(seq 50); do
    grep -qF -- "$1" "$E2E_STDOUT" && return 0
    sleep 0.1
  done
  e2e_fail "the program did not print '$1'"
}

# Presses Y and prints what the clipboard then holds.
copied() {
  local before
  before=$(grep -c "局面をクリップボードにコピーしました." "$E2E_STDOUT" || true)
  e2e_hold_key y
  local i
  for i in $(seq 50); do
    [ "$(grep -c "局面をクリップボードにコピーしました." "$E2E_STDOUT" || true)" -gt "$before" ] && break
    sleep 0.1
  done
  xclip -o -selection clipboard || e2e_fail "xclip could not read the clipboard"
}

# The board lines and the first four pairs of a position text.
board_and_pairs() {
  awk '/^next:$/ { pairs = 1; next } pairs && !done { print $1, $2, $3, $4; done = 1; next } !pairs { print }'
}

e2e_start

position="$E2E_TMP/three chain 局面.txt"
cat >"$position" <<'POS'
# a three-step chain waiting for a red pair in column 2
G.....
B.....
R..G.G
RBBBGG
next:
RR GB BY YG
POS
expected_board=$(printf '......\n%.0s' $(seq 10); printf 'G.....\nB.....\nR..G.G\nRBBBGG\nRR GB BY YG')

"$E2E_PYTHON" "$E2E_DIR/xdnd_drop.py" --window "$WINDOW_ID" "$position" || e2e_fail "the drop was not accepted"
wait_for_output "局面をロードしました."
[ "$(tail -n 2 "$E2E_STDOUT")" = "$position"$'\n'"局面をロードしました." ] || e2e_fail "unexpected load messages"
text=$(copied)
[ "$(board_and_pairs <<<"$text")" = "$expected_board" ] || e2e_fail "the window holds another position: $text"
printf '%s\n' "$text" >"$E2E_TMP/copied.txt"
"$CLI" chain "$E2E_TMP/copied.txt" >"$E2E_TMP/chain.out" || e2e_fail "tokokupuro-cli chain refused the copied text"
e2e_log "dropped a position file; the copied text reads back: $(head -n1 "$E2E_TMP/chain.out")"

# Drop the red pair in column 2 (the chain plays out), then retry: the loaded board again.
# Y does nothing while the chain plays (about 2 s), so copy until the board has changed.
e2e_hold_key Left
e2e_hold_key Down
for i in $(seq 10); do
  sleep 0.5
  [ "$(board_and_pairs <<<"$(copied)")" != "$expected_board" ] && break
done
[ "$(board_and_pairs <<<"$(copied)")" != "$expected_board" ] || e2e_fail "the drop changed nothing"
e2e_hold_key r
[ "$(board_and_pairs <<<"$(copied)")" = "$expected_board" ] || e2e_fail "retry did not return to the loaded board"
e2e_log "retry returned to the loaded position"

# A bad file leaves the game as it was.
printf 'RRB...\n..X...\nnext:\nGY\n' >"$E2E_TMP/bad.txt"
"$E2E_PYTHON" "$E2E_DIR/xdnd_drop.py" --window "$WINDOW_ID" "$E2E_TMP/bad.txt" || e2e_fail "the drop was not accepted"
wait_for_output "局面をロードできませんでした: 2行目 3列目: "
[ "$(board_and_pairs <<<"$(copied)")" = "$expected_board" ] || e2e_fail "a bad file changed the game"

# Text another program put on the clipboard starts a game.
printf '# from another program\nYYB...\nnext:\nGB RR\n' | xclip -i -selection clipboard
e2e_hold_key v
wait_for_output $'クリップボード\n局面をロードしました.'
pasted_board=$(printf '......\n%.0s' $(seq 13); printf 'YYB...\nGB RR GB RR')
[ "$(board_and_pairs <<<"$(copied)")" = "$pasted_board" ] || e2e_fail "the pasted position is not in the window"
e2e_log "pasted a position that xclip put on the clipboard"

# A NUL does not cut the text short into a position: the whole is refused as not text.
printf 'RRRRRR\nnext:\nRR\n\0and more\n' | xclip -i -selection clipboard
e2e_hold_key v
wait_for_output '局面をロードできませんでした: テキストではありません'
[ "$(board_and_pairs <<<"$(copied)")" = "$pasted_board" ] || e2e_fail "text with a NUL changed the game"
e2e_log "text with a NUL on the clipboard was refused whole"

e2e_hold_key w
wait_for_output "./position/0000.txt"
saved="$E2E_WORKDIR/position/0000.txt"
[ -f "$saved" ] || e2e_fail "no position/0000.txt in the working directory"
[ "$(board_and_pairs <"$saved")" = "$pasted_board" ] || e2e_fail "position/0000.txt holds another position"

e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"
