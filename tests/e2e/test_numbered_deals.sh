#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Numbered deals with the real program: vellomar --deal 123456 --level 2 shows the
# same table on two starts, with its number kept by the automatic save; Fichier,
# Choisir une donne... works from the keyboard alone; and a lost game names the move
# that lost it, is taken back by Ctrl+Shift+I ("Revenir au dernier coup gagnable")
# and then won.
# Usage: test_numbered_deals.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"
own_dbus_session "$@"

begin_test numbered_deals "$@"
ini="$scratch/game/vellomar.ini"
here=$(cd "$(dirname "$0")" && pwd)

# start_with <log> <arguments...>: the program started with those arguments.
start_with() {
    local log=$1
    shift
    (cd /tmp && exec "$scratch/game/vellomar" "$@") >"$log" 2>&1 &
    GAME_PID=$!
    MAIN_WIN=$(wait_window Vellomar 60) || { cat "$log"; fail "the main window did not appear"; }
}

# --- The same deal on two starts -----------------------------------------------------
for run in 1 2; do
    printf '[Form1]\r\nSauvAuto=1\r\nGauche=0\r\nHaut=0\r\nLargeur=800\r\nHauteur=570\r\n' >"$ini"
    start_with "$scratch/deal$run.log" --deal 123456 --level 2
    find_table_top "$scratch/top$run.png"
    sleep 1
    table_shot "$scratch/deal$run.png"
    finish_game 60
    [ "$(ini_get "$ini" Form1 NumeroDonne)" = 123456 ] || fail "run $run kept no number: '$(ini_get "$ini" Form1 NumeroDonne)'"
    [ "$(ini_get "$ini" Form1 PartieGG)" = 0 ] || fail "run $run: not a level-2 deal"
    board_keys "$ini" >"$scratch/keys$run.txt"
done
cmp -s "$scratch/keys1.txt" "$scratch/keys2.txt" || fail "deal 123456 differs from one start to the next"
differing=$(compare -metric AE "$scratch/deal1.png" "$scratch/deal2.png" null: 2>&1)
[ "$differing" = 0 ] || fail "the two tables of deal 123456 differ by $differing pixels"

# --- Choisir une donne..., from the keyboard -------------------------------------------
printf '[Form1]\r\nSauvAuto=1\r\nGauche=0\r\nHaut=0\r\nLargeur=800\r\nHauteur=570\r\n' >"$ini"
start_with "$scratch/choose.log"
find_table_top "$scratch/choose_top.png"
focus "$MAIN_WIN"
xdotool key alt+f
sleep 0.5
xdotool key d
dialog=$(wait_window "Choisir une donne" 30) || { shot "$scratch/no_dialog.png"; fail "Choisir une donne... did not open"; }
focus "$dialog"
xdotool type --delay 50 "777"
sleep 0.3
xdotool key alt+1
sleep 0.3
xdotool key Return
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Choisir une donne\$' >/dev/null 2>&1" ||
    fail "the dialog did not close"
sleep 1
finish_game 60
[ "$(ini_get "$ini" Form1 NumeroDonne)" = 777 ] || fail "deal 777 was not dealt: '$(ini_get "$ini" Form1 NumeroDonne)'"
[ "$(ini_get "$ini" Form1 PartieGG)" = 1 ] || fail "deal 777 is not at level 1"

# --- A lost game, brought back and won ---------------------------------------------------
# Column 1 holds the ace of spades under the ace of clubs (slots 1, 2), the aces of
# diamonds (7) and hearts (13) lie alone, and the twos of clubs (19) and diamonds (25).
# Pairing 7 with 13 leaves the ace of spades covered for good.
for s in $(seq 1 52); do code[s]=0; free[s]=0; visible[s]=0; done
code[1]=40; code[2]=1; code[7]=14; code[13]=27; code[19]=2; code[25]=15
for s in 1 2 7 13 19 25; do visible[s]=1; done
for s in 2 7 13 19 25; do free[s]=1; done
for s in 49 50 51 52; do code[s]=400; visible[s]=1; done
write_board_settings "$ini" 0
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$scratch/game" "$scratch/lost.log"
find_table_top "$scratch/lost_top.png"
focus "$MAIN_WIN"
said() { /usr/bin/python3 "$here/a11y_text.py" "$1" 2>/dev/null; }
says() { [ "$(said "$1")" = "$2" ]; }
click_slot 7
click_slot 13
click_slot 19
click_slot 25
wait_for 20 says "Indicateur de solution" "Plus aucune solution." ||
    fail "the solution line says \"$(said "Indicateur de solution")\""
loss="La partie est perdue depuis le coup 1 (As de Carreau et As de Coeur)."
wait_for 20 says "Coup qui a perdu la partie" "$loss" ||
    fail "the losing move is given as \"$(said "Coup qui a perdu la partie")\""
table_shot "$scratch/lost.png"
xdotool key ctrl+shift+i
wait_for 20 says "Indicateur de solution" "Cette partie peut encore être gagnée." ||
    fail "after the way back the line says \"$(said "Indicateur de solution")\""
click_slot 2
click_slot 7
click_slot 1
click_slot 13
click_slot 19
click_slot 25
notice=$(wait_window Information 60) || { shot "$scratch/no_win.png"; fail "the game brought back was not won"; }
focus "$notice"
xdotool key Return
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Information\$' >/dev/null 2>&1" ||
    fail "the won notice did not close"
finish_game 60
[ "$(ini_get "$ini" Statistiques Aidees2)" = 1 ] || fail "the way back did not count as help"
echo "PASS: numbered deals, the keyboard's Choisir une donne... and the way back to a winnable move"
