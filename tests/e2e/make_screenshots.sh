#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures from the real program under Xvfb:
#   table.png     a level-2 table at start (the main window only)
#   selected.png  the same table with a card selected (drawn inverted)
#   solution.png  a level-1 table with its solution window beside it
#   replay.png    an automatic replay in progress, a pair shown selected
#   sad.png       a table with no pair left to play: the sad face
#   look-classique.png, look-moderne.png, look-sombre.png
#                 one winnable level-2 deal in each look (Options, Apparence)
#   motion.png    Moderne while a new deal flies from the stack
# Usage: make_screenshots.sh <path-to-vellomar> <output-folder>
# (Not a test: CTest runs only the test_*.sh scripts.)
set -u
. "$(dirname "$0")/lib.sh"

binary=${1:?usage: make_screenshots.sh <path-to-vellomar> <output-folder>}
out=${2:?usage: make_screenshots.sh <path-to-vellomar> <output-folder>}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
copy_game "$binary" "$work/game"
start_xvfb
trap 'stop_xvfb; rm -rf "$work"' EXIT

# main_and_solution <screen png> <output png>: the main window and the solution
# window (moved to 810, 0) side by side on a grey background.
main_and_solution() {
    convert -size 1190x570 xc:'#6b6b6b' \
        \( "$1" -crop 800x570+0+0 +repage \) -geometry +0+0 -composite \
        \( "$1" -crop 380x380+810+0 +repage \) -geometry +810+0 -composite "$2"
}

# --- First run: no settings file, so a level-2 deal ----------------------------------
start_game "$work/game" "$work/out1.log"
find_table_top "$work/start.png"
sleep 1
table_shot "$out/table.png"

focus "$MAIN_WIN"
click_slot 6
sleep 0.5
table_shot "$out/selected.png"
click_slot 6

# A level-1 deal and its solution window.
xdotool key ctrl+p
sleep 1
click_solution_button
sol=$(wait_window Solution 30) || fail "the solution window did not appear"
xdotool windowmove --sync "$sol" 810 0 2>/dev/null || xdotool windowmove "$sol" 810 0
sleep 1
shot "$work/solution.png"
main_and_solution "$work/solution.png" "$out/solution.png"

# The replay at one second per card, caught after a few pairs.
focus "$MAIN_WIN"
xdotool key F4
dlg=$(wait_window "Délai entre chaque carte" 30) || fail "F4 did not open the delay dialog"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$dlg")"
xdotool mousemove $((X + 117)) $((Y + 62)) click 1
focus "$dlg"
xdotool key Return
sleep 6.5
shot "$work/replay.png"
main_and_solution "$work/replay.png" "$out/replay.png"
# F2 stops it; the table goes back to the deal and the controls come back.
focus "$MAIN_WIN"
xdotool key F2
quit_enabled() { table_shot "$work/stopped.png" && button_enabled "$work/stopped.png" 621 75; }
wait_for 60 quit_enabled || fail "the replay did not stop on F2"
# The controls come back before the reset to the deal, which brings the solution
# window to the front and gives it the keyboard: wait for that before Esc.
solution_active() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$sol" ]; }
wait_for 30 solution_active || fail "the solution window did not come back to the front after the stop"
finish_game 60

# --- Second run: a board with no pair left (automatic save on) -----------------------
known_board
for s in $(seq 1 52); do code[s]=$s; done
# Free cards: the column bottoms (6, Q, 5, J, 4, 10, 3, 9) and the reserve's king
# and seven; the other two reserve cells are spent. No two share a rank.
code[49]=400; code[50]=400; free[49]=0; free[50]=0
code[51]=13; code[13]=51
code[52]=7; code[7]=52
write_board_settings "$work/game/vellomar.ini" 0
start_game "$work/game" "$work/out2.log"
find_table_top "$work/sad.png"
sad() { table_shot "$out/sad.png" && face_is_sad "$out/sad.png"; }
wait_for 30 sad || fail "no sad face on a board without a pair"
finish_game 60
# --- The looks: one winnable deal, kept by the automatic save, shown in each look ------
ini="$work/game/vellomar.ini"
printf '[Form1]\r\nSauvAuto=1\r\nMnuSon=0\r\nDonnesGagnables=1\r\n' >"$ini"
start_game "$work/game" "$work/out3.log"
find_table_top_any "$work/empty.png"
focus "$MAIN_WIN"
xdotool key ctrl+n
sleep 1
finish_game 60
for look in Classique Moderne Sombre; do
    if grep -q '^Apparence=' "$ini"; then
        sed -i "s/^Apparence=.*\r$/Apparence=$look\r/" "$ini"
    else
        sed -i "s/^SauvAuto=1\r$/SauvAuto=1\r\nApparence=$look\r/" "$ini"
    fi
    start_game "$work/game" "$work/$look.log"
    find_table_top_any "$work/$look.png"
    focus "$MAIN_WIN"
    sleep 1.5
    table_shot "$out/look-$(tr '[:upper:]' '[:lower:]' <<<"$look").png"
    finish_game 60
done
# A new deal on its way from the stack, caught in flight.
sed -i "s/^Apparence=.*\r$/Apparence=Moderne\r/" "$ini"
start_game "$work/game" "$work/motion.log"
find_table_top_any "$work/motion.png"
focus "$MAIN_WIN"
sleep 1
xdotool key ctrl+n
sleep 0.3
table_shot "$out/motion.png"
sleep 1
finish_game 60
echo "pictures in $out: table.png selected.png solution.png replay.png sad.png" \
    "look-classique.png look-moderne.png look-sombre.png motion.png"
