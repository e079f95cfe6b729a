#!/usr/bin/env bash
# The screen in the real window, used as a person would: a pair moved, rotated and dropped;
# the help panel; a palette pick and a click that edits a cell; the AI selector; the close.
source "$(dirname "$0")/lib.sh"

# Centre of well cell (column, row) in window pixels.
cell_x() { echo $((34 + 32 * $1)); }
cell_y() { echo $((482 - 32 * $1)); }

# A screenshot also kept as raw RGB bytes, so that many pixel reads cost one conversion.
shot() {
  e2e_screenshot
  convert "$E2E_SHOT" -depth 8 "rgb:$E2E_TMP/shot.rgb"
}

pixel() {  # X Y: RRGGBB of the last shot
  local bytes
  bytes=$(od -An -tx1 -j $((($2 * 640 + $1) * 3)) -N3 "$E2E_TMP/shot.rgb")
  bytes=${bytes// /}
  echo "${bytes^^}"
}

# Takes shots until pixel (X, Y) is (or, with "!", is not) RRGGBB: the program may be a few
# frames behind on a busy machine. Fails after about five seconds.
wait_for_pixel() {  # X Y [!]RRGGBB WHAT
  local i got
  for i in $(seq 25); do
    shot
    got=$(pixel "$1" "$2")
    case $3 in
      !*) [ "$got" != "${3#!}" ] && return 0 ;;
      *) [ "$got" = "$3" ] && return 0 ;;
    esac
    sleep 0.2
  done
  e2e_fail "$4: pixel ($1, $2) stayed $got"
}

expect_pixel() {  # X Y RRGGBB WHAT
  local got
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || e2e_fail "$4: pixel ($1, $2) is $got, expected $3"
}

# Every channel of the pixel within 3 of a grey level (blending rounds either way).
expect_grey_near() {  # X Y LEVEL WHAT
  local got channel value
  got=$(pixel "$1" "$2")
  for channel in 0 2 4; do
    value=$((16#${got:$channel:2}))
    [ $((value - $3)) -le 3 ] && [ $(($3 - value)) -le 3 ] ||
      e2e_fail "$4: pixel ($1, $2) is $got, expected grey near $3"
  done
}

# The black pixels of a box of the last screenshot, as a two-colour image.
black_mask() {  # X Y W H OUT
  convert "$E2E_SHOT" -crop "$3x$4+$1+$2" +repage -fill white +opaque '#000000' "$5"
}

e2e_start
wait_for_pixel "$(cell_x 1)" "$(cell_y 1)" 888888 "first frame"

# Start screen: an empty well with the first pair at column 3, rows 13 (axis) and 14 (child).
axis=$(pixel "$(cell_x 3)" "$(cell_y 13)")
child=$(pixel "$(cell_x 3)" "$(cell_y 14)")
for colour in "$axis" "$child"; do
  case $colour in
    FF0000 | 0000FF | FFFF00 | 00FF00) ;;
    *) e2e_fail "the current pair shows colour $colour" ;;
  esac
done
for column in 1 2 3 4 5 6; do
  expect_pixel "$(cell_x "$column")" "$(cell_y 1)" 888888 "empty row 1 at start"
done
[ "$(e2e_count_pixels 540 5 80 16 FFFFFF)" -gt 0 ] || e2e_fail "no [F1]:Help reminder"
e2e_log "first pair: axis $axis, child $child"

# Right, rotate right, drop: the axis lands at (4, 1), the child beside it at (5, 1).
e2e_hold_key Right
e2e_hold_key x
e2e_hold_key Down
wait_for_pixel "$(cell_x 4)" "$(cell_y 1)" "$axis" "dropped axis blob"
expect_pixel "$(cell_x 4)" "$(cell_y 1)" "$axis" "dropped axis blob"
expect_pixel "$(cell_x 5)" "$(cell_y 1)" "$child" "dropped child blob"
expect_pixel "$(cell_x 3)" "$(cell_y 1)" 888888 "column 3 after the drop"
expect_pixel "$(cell_x 4)" "$(cell_y 2)" 888888 "above the dropped axis"
e2e_log "pair dropped at (4, 1) and (5, 1)"

# F1 shows the panel: white at opacity 128 once over the frame, twice inside; F1 hides it.
e2e_hold_key F1
wait_for_pixel 27 300 '!000000' "panel shown"
expect_grey_near 27 300 128 "panel frame over black"
expect_grey_near 35 300 192 "panel inside over black"
expect_pixel 24 300 000000 "left of the panel"
[ "$(e2e_count_pixels 60 70 70 16 000000)" -gt 10 ] || e2e_fail "no black panel title"
e2e_hold_key F1
wait_for_pixel 27 300 000000 "after hiding the panel"
e2e_log "help panel shown and hidden"

# Pick blue in the palette, then click an empty cell high in column 1: the blob stays where
# it was written and the preview shows it fallen to the floor.
e2e_click 360 450
e2e_click "$(cell_x 1)" "$(cell_y 10)"
wait_for_pixel "$(cell_x 1)" "$(cell_y 10)" 0000FF "edited cell"
expect_pixel 344 440 FF0000 "selected palette slot 2"
expect_pixel 280 440 222222 "palette slot 0 no longer selected"
expect_pixel "$(cell_x 1)" "$(cell_y 10)" 0000FF "edited cell"
expect_pixel "$(cell_x 1)" "$(cell_y 1)" 888888 "no gravity after an edit"
expect_pixel 510 463 0000FF "preview of the edited column"
e2e_log "palette pick and cell edit"

# The selector: open the list, choose item 4; the head then shows that item's name.
black_mask 285 252 155 16 "$E2E_TMP/head_before.png"
e2e_click 300 260
wait_for_pixel 281 421 888888 "last list item"
black_mask 285 353 155 16 "$E2E_TMP/item4.png"
e2e_click 300 360
e2e_mouse_move 100 100
wait_for_pixel 281 421 000000 "list closed after choosing"
black_mask 285 252 155 16 "$E2E_TMP/head_after.png"
differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
[ "$(differ "$E2E_TMP/head_after.png" "$E2E_TMP/item4.png")" = 0 ] ||
  e2e_fail "the head does not show the chosen item's name"
[ "$(differ "$E2E_TMP/head_after.png" "$E2E_TMP/head_before.png")" != 0 ] ||
  e2e_fail "the head still shows the first name"
e2e_log "selector chose item 4"

e2e_close
[ "$PROGRAM_EXIT" -eq 0 ] || e2e_fail "exit code $PROGRAM_EXIT after closing the window"
e2e_log "closed, exit code 0"
