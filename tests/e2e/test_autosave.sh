#!/usr/bin/env bash
# Automatic save with the real program: a board written into the settings file
# beside the program comes back on the table at start; a pair removed before Esc
# is missing from the file afterwards; a pair removed and put back again leaves
# the file's board as it was; a won board starts with the sad face and its
# reserve cards take no clicks.
# Usage: test_autosave.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

binary=${1:?usage}
scratch=${2:?usage}/autosave
rm -rf "$scratch"
copy_game "$binary" "$scratch/game"
ini="$scratch/game/vellomar.ini"
start_xvfb
trap stop_xvfb EXIT

# The known board: codes 1..52 in slot order, except that the ace of clubs (1)
# and the ace of diamonds (14) lie at the bottom of columns 1 and 2 (slots 6 and
# 12), so they make a pair of free cards; codes 6 and 12 take their places.
# Fresh-deal flags: the bottom card of each column and the reserve are free,
# every card is visible.
declare -a code free visible
for s in $(seq 1 52); do
    code[s]=$s
    if [ $((s % 6)) = 0 ] || [ "$s" -gt 48 ]; then free[s]=1; else free[s]=0; fi
    visible[s]=1
done
code[1]=6; code[6]=1; code[12]=14; code[14]=12

# write_settings <Cgagne>: the settings file with automatic save on and the board above.
write_settings() {
    local n
    {
        printf '[Form1]\r\nSauvAuto=1\r\nGauche=0\r\nHaut=0\r\nLargeur=800\r\nHauteur=570\r\nMnuSon=1\r\nPartieGG=0\r\nCgagne=%s\r\n' "$1"
        printf '[nCardArray]\r\n'
        for n in $(seq 1 52); do printf 'carte%d=%d\r\n' "$n" "${code[n]}"; done
        printf '[sCarteLibre]\r\n'
        for n in $(seq 1 52); do printf 'carte%d=%d\r\n' "$n" "${free[n]}"; done
        printf '[sCVisible]\r\n'
        for n in $(seq 1 52); do printf 'carte%d=%d\r\n' "$n" "${visible[n]}"; done
    } >"$ini"
}

# expected_keys: the board arrays as board_keys prints them.
expected_keys() {
    local n
    for n in $(seq 1 52); do echo "nCardArray carte$n=${code[n]}"; done
    for n in $(seq 1 52); do echo "sCarteLibre carte$n=${free[n]}"; done
    for n in $(seq 1 52); do echo "sCVisible carte$n=${visible[n]}"; done
}

# check_board <what>: the settings file holds exactly the expected board.
check_board() {
    diff <(expected_keys) <(board_keys "$ini") >"$scratch/board.diff" ||
        { cat "$scratch/board.diff"; fail "$1"; }
}

# Whether a screen pixel is black, red or the table green, roughly.
is_black() { awk -F'[(),]' '{ exit !($2 < 80 && $3 < 80 && $4 < 80) }' <<<"$1"; }
is_red() { awk -F'[(),]' '{ exit !($2 > 150 && $3 < 90 && $4 < 90) }' <<<"$1"; }
green="srgb(0,128,0)"

# A point inside the big centre pip of the ace at the bottom of column c (slot 6c).
ace_centre() { echo $((50 + 87 * ($1 - 1) + 35)) $((TABLE_Y + 160 + 48)); }
# A point near the bottom of the same card, below the card of row 5: green once it is removed.
card_foot() { echo $((50 + 87 * ($1 - 1) + 35)) $((TABLE_Y + 160 + 85)); }

# --- First run: the board comes back; a pair removed before Esc stays removed ----
write_settings 0
start_game "$scratch/game" "$scratch/out1.log"
find_table_top "$scratch/run1_start.png"
sleep 0.5
table_shot "$scratch/run1_start.png"
p=$(pixel "$scratch/run1_start.png" $(ace_centre 1))
is_black "$p" || fail "slot 6 does not show the ace of clubs ($p)"
p=$(pixel "$scratch/run1_start.png" $(ace_centre 2))
is_red "$p" || fail "slot 12 does not show the ace of diamonds ($p)"
# The reserve is there, and a pair can be played: the face is the smiling (yellow) one.
p=$(pixel "$scratch/run1_start.png" $((485 + 35)) $((TABLE_Y + 276 + 48)))
[ "$p" != "$green" ] || fail "no card in reserve cell 52"
p=$(face_colour "$scratch/run1_start.png")
awk -F'[(),]' '{ exit !($2 > 200 && $3 > 170 && $4 < 120) }' <<<"$p" || fail "the face is not the smiling yellow one ($p)"

focus "$MAIN_WIN"
click_slot 6
click_slot 12
pair_gone() {
    table_shot "$scratch/run1_pair.png"
    [ "$(pixel "$scratch/run1_pair.png" $(card_foot 1))" = "$green" ] &&
        [ "$(pixel "$scratch/run1_pair.png" $(card_foot 2))" = "$green" ]
}
wait_for 20 pair_gone || fail "the two aces were not removed from the table"
finish_game 60
code[6]=0; code[12]=0; visible[6]=0; visible[12]=0
free[6]=0; free[12]=0; free[5]=1; free[11]=1
check_board "the settings file does not hold the board without the pair"
[ "$(ini_get "$ini" Form1 Cgagne)" = 0 ] || fail "Cgagne is not 0 after the first run"

# --- Second run: the same pair removed and put back ------------------------------
code[6]=1; code[12]=14; visible[6]=1; visible[12]=1
free[6]=1; free[12]=1; free[5]=0; free[11]=0
write_settings 0
start_game "$scratch/game" "$scratch/out2.log"
find_table_top "$scratch/run2.png"
sleep 0.5
focus "$MAIN_WIN"
click_slot 6
click_slot 12
wait_for 20 pair_gone || fail "the two aces were not removed in the second run"
click_undo_button
pair_back() {
    table_shot "$scratch/run2_undone.png"
    is_black "$(pixel "$scratch/run2_undone.png" $(ace_centre 1))" &&
        is_red "$(pixel "$scratch/run2_undone.png" $(ace_centre 2))"
}
wait_for 20 pair_back || fail "the undo button did not put the aces back"
finish_game 60
check_board "the settings file does not hold the original board after the undo"

# --- Third run: a won game, four cards left in the reserve -----------------------
for s in $(seq 1 48); do code[s]=0; free[s]=0; visible[s]=0; done
code[49]=1; code[50]=14; code[51]=27; code[52]=40
write_settings 1
start_game "$scratch/game" "$scratch/out3.log"
find_table_top "$scratch/run3_start.png"
sad_face() {
    table_shot "$scratch/run3_start.png"
    # The sad face is orange: much less green than the yellow smiling one.
    awk -F'[(),]' '{ exit !($2 > 200 && $3 < 160 && $4 < 80) }' <<<"$(face_colour "$scratch/run3_start.png")"
}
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
