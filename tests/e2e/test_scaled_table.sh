#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The table that grows with the window, in the real program under Xvfb, on the known
# board. At the design size the window is the same, pixel for pixel, as the reference
# taken before the table could grow. At twice the design size (the menu bar grown with
# it) a card is drawn twice as large (its region against the design-size card doubled)
# and a click at the doubled point still reaches its card. A size below the minimum in the settings file opens at
# the minimum, and the size written at exit brings the same scale back.
# Usage: test_scaled_table.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

export XVFB_SCREEN=1920x1400x24
begin_test scaled_table "$@"
ini="$scratch/game/vellomar.ini"
here=$(cd "$(dirname "$0")" && pwd)

# write_size <width> <height>: the known board with the main window at that size.
write_size() {
    known_board
    write_board_settings "$ini" 0
    sed -i "s/^Largeur=800\r$/Largeur=$1\r/; s/^Hauteur=570\r$/Hauteur=$2\r/" "$ini"
}
# window_size: the main window's width and height as the X server has it.
window_size() { xwininfo -id "$MAIN_WIN" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }'; }
open_game() {
    start_game "$scratch/game" "$scratch/game$1.log"
    find_table_top "$scratch/start$1.png"
    focus "$MAIN_WIN"
    sleep 0.5
}

# --- The design size: as before ---------------------------------------------------------
write_size 800 570
open_game 1
# (The window may still be painting its last line: looked at again for a few seconds.)
as_reference() {
    table_shot "$scratch/design.png"
    diff_pixels=$(compare -metric AE "$scratch/design.png" "$here/reference/known_board_800x570.png" null: 2>&1)
    [ "$diff_pixels" = 0 ]
}
wait_for 10 as_reference || fail "at the design size $diff_pixels pixels differ from the reference"
finish_game 60

# --- Twice the design size --------------------------------------------------------------
# The menu bar grows with the window: the window is as much taller as the bar grew,
# for a table area of twice the design's (measured again until the bar stays put).
menu=$TABLE_Y
bar=$menu
for try in 1 2 3; do
    write_size 1600 $((2 * (570 - menu) + bar))
    open_game 2
    [ "$TABLE_Y" = "$bar" ] && break
    bar=$TABLE_Y
    finish_game 60
done
[ "$bar" -gt "$menu" ] || fail "the menu bar did not grow with the window ($bar pixels)"
# The bottom card of column 1 (slot 6): 71 x 96 at 50, 160 in the design.
convert "$scratch/design.png" -crop 71x96+50+$((menu + 160)) +repage -scale 200% "$scratch/card1x2.png"
card_doubled() {
    shot "$scratch/twice.png"
    convert "$scratch/twice.png" -crop 142x192+100+$((bar + 320)) +repage "$scratch/card2.png"
    rmse=$(compare -metric RMSE "$scratch/card2.png" "$scratch/card1x2.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
    awk -v r="$rmse" 'BEGIN { exit !(r < 0.12) }'
}
wait_for 10 card_doubled || fail "the card at twice the size is not the design's card doubled (RMSE $rmse)"
# Just outside the doubled card lies the green of the table.
[ "$(pixel "$scratch/twice.png" 98 $((bar + 400)))" = "srgb(0,128,0)" ] || fail "the card at twice the size is wider than twice"
[ "$(pixel "$scratch/twice.png" 243 $((bar + 400)))" = "srgb(0,128,0)" ] || fail "the card at twice the size is narrower than twice"
# A click at the doubled point of slot 12 selects it: drawn inverted, its white turns black.
xdotool mousemove $((2 * (50 + 87 + 35))) $((bar + 2 * (10 + 150 + 60))) click 1
sleep 0.5
shot "$scratch/clicked.png"
is_black "$(pixel "$scratch/clicked.png" $((2 * (50 + 87 + 10))) $((bar + 2 * (160 + 48))))" ||
    fail "the click at twice the size did not select the bottom card of column 2"
finish_game 60
# The size written at exit is the one read: the same scale at the next start.
[ "$(ini_get "$ini" Form1 Largeur)" = 1600 ] || fail "the width at exit is $(ini_get "$ini" Form1 Largeur)"

# --- Below the minimum ------------------------------------------------------------------
write_size 300 200
open_game 3
read -r width height <<<"$(window_size)"
[ "$width" -ge 640 ] && [ "$height" -ge $((menu + 440)) ] || fail "a window of 300 x 200 opened at $width x $height"
table_shot "$scratch/minimum.png"
finish_game 60
echo "PASS: the design size as before; a card twice as large at twice the size, clicks in place; the minimum kept"
