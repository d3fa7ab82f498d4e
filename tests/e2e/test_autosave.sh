#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Automatic save with the real program: a board written into the settings file
# beside the program comes back on the table at start; a pair removed before Esc
# is missing from the file afterwards; a pair removed and put back again leaves
# the file's board as it was; a won board starts with the sad face and its
# reserve cards take no clicks.
# Usage: test_autosave.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_test autosave "$@"
ini="$scratch/game/vellomar.ini"

known_board
# check_board <what>: the settings file holds exactly the expected board.
check_board() { check_board_keys "$ini" "$scratch/board.diff" "$1"; }

# --- First run: the board comes back; a pair removed before Esc stays removed ----
write_board_settings "$ini" 0
start_game "$scratch/game" "$scratch/out1.log"
find_table_top "$scratch/run1_start.png"
aces_shown() { table_shot "$1" && known_aces_shown "$1"; }
wait_for 30 aces_shown "$scratch/run1_start.png" ||
    fail "slots 6 and 12 do not show the aces of clubs and diamonds ($(pixel "$scratch/run1_start.png" $(ace_centre 1)), $(pixel "$scratch/run1_start.png" $(ace_centre 2)))"
# The reserve is there, and a pair can be played: the face is the smiling (yellow) one.
p=$(pixel "$scratch/run1_start.png" $((485 + 35)) $((TABLE_Y + 276 + 48)))
[ "$p" != "$green" ] || fail "no card in reserve cell 52"
face_is_happy "$scratch/run1_start.png" || fail "the face is not the smiling one ($(face_colour "$scratch/run1_start.png"))"

focus "$MAIN_WIN"
click_slot 6
click_slot 12
pair_gone() { table_shot "$scratch/pair.png" && known_aces_gone "$scratch/pair.png"; }
wait_for 20 pair_gone || fail "the two aces were not removed from the table"
finish_game 60
code[6]=0; code[12]=0; visible[6]=0; visible[12]=0
free[6]=0; free[12]=0; free[5]=1; free[11]=1
check_board "the settings file does not hold the board without the pair"
[ "$(ini_get "$ini" Form1 Cgagne)" = 0 ] || fail "Cgagne is not 0 after the first run"

# --- Second run: the same pair removed and put back ------------------------------
code[6]=1; code[12]=14; visible[6]=1; visible[12]=1
free[6]=1; free[12]=1; free[5]=0; free[11]=0
write_board_settings "$ini" 0
start_game "$scratch/game" "$scratch/out2.log"
find_table_top "$scratch/run2.png"
wait_for 30 aces_shown "$scratch/run2.png" || fail "the board did not come back in the second run"
focus "$MAIN_WIN"
click_slot 6
click_slot 12
wait_for 20 pair_gone || fail "the two aces were not removed in the second run"
click_undo_button
wait_for 20 aces_shown "$scratch/undone.png" || fail "the undo button did not put the aces back"
finish_game 60
check_board "the settings file does not hold the original board after the undo"

# --- Third run: a won game, four cards left in the reserve -----------------------
for s in $(seq 1 48); do code[s]=0; free[s]=0; visible[s]=0; done
code[49]=1; code[50]=14; code[51]=27; code[52]=40
write_board_settings "$ini" 1
start_game "$scratch/game" "$scratch/out3.log"
find_table_top "$scratch/run3_start.png"
sad_face() { table_shot "$scratch/run3_start.png" && face_is_sad "$scratch/run3_start.png"; }
wait_for 20 sad_face || fail "a won game does not start with the sad face ($(face_colour "$scratch/run3_start.png"))"
for c in $(seq 1 8); do
    p=$(pixel "$scratch/run3_start.png" $((50 + 87 * (c - 1) + 35)) $((TABLE_Y + 10 + 15)))
    [ "$p" = "$green" ] || fail "column $c of the won board shows a card ($p)"
done
reserve_crop() { convert "$1" -crop 350x96+224+$((TABLE_Y + 276)) +repage rgb:-; }
focus "$MAIN_WIN"
# One click only: a second reserve card would be refused anyway and leave both drawn plain.
click_slot 49
sleep 1
table_shot "$scratch/run3_clicked.png"
# A card taken would be drawn inverted: the reserve must look exactly as before.
cmp -s <(reserve_crop "$scratch/run3_start.png") <(reserve_crop "$scratch/run3_clicked.png") ||
    fail "a reserve card of the won game reacted to a click"
finish_game 60
check_board "the won board changed in the settings file"
[ "$(ini_get "$ini" Form1 Cgagne)" = 1 ] || fail "Cgagne is not 1 after the won game's run"
echo "PASS: the saved board comes back, a removed pair and an undone one reach the file, a won game takes no clicks"
