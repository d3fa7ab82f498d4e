#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Statistics with the real program: a board one pair from the end, brought back
# by the automatic save, is won by two clicks, and the settings file then counts
# one game played and won at level 2 with a streak of one; on another board a
# pair played and then a new deal (Ctrl+N) count a lost game.
# Usage: test_statistics.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_test statistics "$@"
ini="$scratch/game/vellomar.ini"
stat() { ini_get "$ini" Statistiques "$1"; }

# --- The last pair wins ------------------------------------------------------------
known_board
for s in $(seq 1 48); do code[s]=0; free[s]=0; visible[s]=0; done
code[6]=1; free[6]=1; visible[6]=1
code[12]=14; free[12]=1; visible[12]=1
write_board_settings "$ini" 0
start_game "$scratch/game" "$scratch/out1.log"
find_table_top "$scratch/run1.png"
focus "$MAIN_WIN"
click_slot 6
click_slot 12
notice=$(wait_window Information 60) || { shot "$scratch/no_notice.png"; fail "no won notice after the last pair"; }
focus "$notice"
xdotool key Return
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Information\$' >/dev/null 2>&1" ||
    fail "the won notice did not close"
finish_game 60
[ "$(stat Jouees2)" = 1 ] || fail "Jouees2 is '$(stat Jouees2)', not 1"
[ "$(stat Gagnees2)" = 1 ] || fail "Gagnees2 is '$(stat Gagnees2)', not 1"
[ "$(stat Serie2)" = 1 ] || fail "Serie2 is '$(stat Serie2)', not 1"
[ "$(stat Dernieres2)" = G ] || fail "Dernieres2 is '$(stat Dernieres2)', not G"

# --- A pair, then a new deal: a lost game --------------------------------------------
known_board
write_board_settings "$ini" 0
printf '[Statistiques]\r\nJouees2=1\r\nGagnees2=1\r\nSerie2=1\r\nMeilleureSerie2=1\r\nDernieres2=G\r\n' >>"$ini"
start_game "$scratch/game" "$scratch/out2.log"
find_table_top "$scratch/run2.png"
focus "$MAIN_WIN"
click_slot 6
click_slot 12
pair_gone() { table_shot "$scratch/pair.png" && known_aces_gone "$scratch/pair.png"; }
wait_for 20 pair_gone || fail "the two aces were not removed"
xdotool key ctrl+n
sleep 1
finish_game 60
[ "$(stat Jouees2)" = 2 ] || fail "Jouees2 is '$(stat Jouees2)', not 2"
[ "$(stat Gagnees2)" = 1 ] || fail "Gagnees2 is '$(stat Gagnees2)', not 1"
[ "$(stat Serie2)" = 0 ] || fail "Serie2 is '$(stat Serie2)', not 0"
[ "$(stat MeilleureSerie2)" = 1 ] || fail "MeilleureSerie2 is '$(stat MeilleureSerie2)', not 1"
[ "$(stat Dernieres2)" = GP ] || fail "Dernieres2 is '$(stat Dernieres2)', not GP"
echo "PASS: statistics counted by the real program"
