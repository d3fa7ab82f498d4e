#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The player moves and resizes the solution window just after it opens, and quits:
# the window stays where the player put it, and the settings file keeps those
# bounds, never the ones stored before, whenever the window manager's frame comes:
# before the move (openbox running, the window framed first), during it (the move
# made the moment the window shows, a few times over), or after it (openbox started
# only once the window was moved).
# Usage: test_desktop_player_moves.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_test desktop_player_moves "$@"
trap 'stop_window_manager; stop_xvfb' EXIT
ini="$scratch/game/vellomar.ini"
stored_form3() { echo "$(ini_get "$ini" Form3 Gauche) $(ini_get "$ini" Form3 Haut) $(ini_get "$ini" Form3 Largeur) $(ini_get "$ini" Form3 Hauteur)"; }

# round <name> <when>: a session whose solution window, stored at 600, 420 with 300 x 340,
# the player moves to 880, 560 and sizes to 320 x 360; <when> the frame comes.
round() {
    local name=$1 when=$2 sol solution inside
    printf '[Form1]\r\nGauche=0\r\nHaut=0\r\nLargeur=800\r\nHauteur=570\r\n[Form3]\r\nGauche=600\r\nHaut=420\r\nLargeur=300\r\nHauteur=340\r\n' >"$ini"
    [ "$when" = after ] && stop_window_manager
    [ "$when" != after ] && [ -z "$WM_PID" ] && start_window_manager
    start_game "$scratch/game" "$scratch/$name.log"
    [ "$when" != after ] && { wait_for 20 framed "$MAIN_WIN" || fail "$name: the main window was not framed"; }
    find_table_top "$scratch/$name-start.png"
    # A level-1 deal, then the Solution button.
    solution_enabled() { shot "$scratch/$name-dealt.png" && button_enabled "$scratch/$name-dealt.png" 131 75; }
    if [ "$when" = after ]; then
        focus "$MAIN_WIN"
        xdotool key ctrl+p
        wait_for 10 solution_enabled || fail "$name: Ctrl+P did not deal a level-1 game"
    else
        press_until "$MAIN_WIN" ctrl+p 10 solution_enabled || fail "$name: Ctrl+P did not deal a level-1 game"
    fi
    read -r cx _ _ _ <<<"$(client_geometry "$MAIN_WIN")"
    xdotool mousemove $((cx + 131 + 37)) $((TABLE_Y + 420 + 12)) click 1
    sol=$(wait_window Solution 30) || { shot "$scratch/$name-none.png"; fail "$name: the solution window did not appear"; }
    if [ "$when" = before ]; then
        wait_for 20 framed "$sol" || fail "$name: the solution window was not framed"
        sleep 1
    fi
    xdotool windowmove --sync "$sol" 880 560
    xdotool windowsize --sync "$sol" 320 360
    if [ "$when" = after ]; then
        start_window_manager
        wait_for 20 framed "$sol" || fail "$name: the solution window was not framed"
    fi
    sleep 4 # longer than the placement looks for the frame
    solution=$(outer_geometry "$sol")
    inside=$(client_geometry "$sol")
    shot "$scratch/$name.png"
    quit_game
    echo "$name: the solution window stands at $solution (inside $inside); stored $(stored_form3)"
    [ "$(cut -d' ' -f3,4 <<<"$inside")" = "320 360" ] || fail "$name: the player's size was undone: $inside"
    [ "$(stored_form3)" = "$solution" ] || fail "$name: the settings file keeps $(stored_form3), not where the window stands ($solution)"
    read -r sx sy _ _ <<<"$solution"
    [ "$sx" -ge 800 ] && [ "$sy" -ge 500 ] || fail "$name: the player's move was undone: $solution"
}

round before before
for n in 1 2 3; do round "during$n" during; done
round after after
echo "PASS: the player's move and size of the solution window stand and are stored, the frame coming before, during or after them"
