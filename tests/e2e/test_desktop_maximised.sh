#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game quit maximised starts maximised, under a window manager (openbox): the
# player maximises the main window (a double click on its title bar) and quits; the
# settings file says Agrandie=1 and keeps the normal bounds, 800 x 570 at 0, 0; the
# next start opens maximised, and restored it goes back to those bounds. Quit
# restored, the following start is a normal one.
# Usage: test_desktop_maximised.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_desktop_test desktop_maximised "$@"
ini="$scratch/game/vellomar.ini"
stored_form1() { echo "$(ini_get "$ini" Form1 Gauche) $(ini_get "$ini" Form1 Haut) $(ini_get "$ini" Form1 Largeur) $(ini_get "$ini" Form1 Hauteur)"; }
maximised() { xprop -id "$MAIN_WIN" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
# toggle_maximised: a double click in the middle of the main window's title bar.
toggle_maximised() {
    local x y w
    read -r x y w _ <<<"$(outer_geometry "$MAIN_WIN")"
    xdotool mousemove $((x + w / 2)) $((y + 8)) click --repeat 2 --delay 80 1
}
start_framed() {
    start_game "$scratch/game" "$1"
    wait_for 20 framed "$MAIN_WIN" || fail "the window manager did not frame the main window"
    sleep 1
}

start_framed "$scratch/first.log"
toggle_maximised
wait_for 10 maximised || fail "the double click on the title bar did not maximise the window"
sleep 1
shot "$scratch/maximised.png"
quit_game
echo "quit maximised: Agrandie=$(ini_get "$ini" Form1 Agrandie), stored $(stored_form1)"
[ "$(ini_get "$ini" Form1 Agrandie)" = 1 ] || fail "quit maximised, the settings file says Agrandie=$(ini_get "$ini" Form1 Agrandie)"
[ "$(stored_form1)" = "0 0 800 570" ] || fail "quit maximised, the normal bounds were not kept: $(stored_form1)"

start_framed "$scratch/second.log"
wait_for 10 maximised || { shot "$scratch/not-maximised.png"; fail "the game quit maximised did not start maximised"; }
sleep 1
shot "$scratch/second.png"
toggle_maximised
normal() { ! maximised && [ "$(outer_geometry "$MAIN_WIN")" = "0 0 800 570" ]; }
wait_for 10 normal || fail "restored, the window is not at its normal bounds: $(outer_geometry "$MAIN_WIN")"
quit_game
[ "$(ini_get "$ini" Form1 Agrandie)" = 0 ] || fail "quit restored, the settings file says Agrandie=$(ini_get "$ini" Form1 Agrandie)"
[ "$(stored_form1)" = "0 0 800 570" ] || fail "quit restored, it stored $(stored_form1)"

start_framed "$scratch/third.log"
maximised && fail "quit restored, the game started maximised"
quit_game
echo "PASS: quit maximised, it starts maximised with its normal bounds kept; restored, it starts normal"
