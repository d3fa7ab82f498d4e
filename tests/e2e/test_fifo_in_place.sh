#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# FIFOs where the real program expects files: nothing waits on them. A FIFO
# handed over by a later copy is refused as a missing file ("n'existe pas") and
# the game plays on; a FIFO as the settings file starts the game on its defaults,
# and the write at exit is refused (status 1) rather than replace the FIFO.
# Usage: test_fifo_in_place.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_test fifo_in_place "$@"
game=$(cd "$scratch/game" && pwd -P)
ini="$game/vellomar.ini"
aces_shown() { table_shot "$1" && known_aces_shown "$1"; }
aces_gone() { table_shot "$1" && known_aces_gone "$1"; }

known_board
write_board_settings "$ini" 0
mkfifo "$scratch/Tube.vlm"

# --- A FIFO handed over ------------------------------------------------------------------
start_game "$game" "$scratch/first.log"
find_table_top "$scratch/start.png"
wait_for 30 aces_shown "$scratch/start.png" || fail "the saved board did not come back"
(cd /tmp && exec "$game/vellomar" "$scratch/Tube.vlm") >"$scratch/handing.log" 2>&1 &
handing=$!
wait_exit "$handing" 30
status=$?
[ "$status" = 0 ] || { cat "$scratch/handing.log"; fail "the copy handing a FIFO ended with status $status"; }
notice=$(wait_window Information 30) || fail "no notice for the FIFO handed over"
focus "$notice"
xdotool key Return
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Information\$' >/dev/null 2>&1" || fail "the notice did not close"
focus "$MAIN_WIN"
click_slot 6
click_slot 12
wait_for 20 aces_gone "$scratch/pair.png" || fail "the game does not play on after the FIFO"
finish_game 60
[ -p "$scratch/Tube.vlm" ] || fail "the FIFO handed over is no longer a FIFO"
echo "a FIFO handed over: refused, the game plays on"

# --- A FIFO as the settings file -------------------------------------------------------
rm -f "$ini"
mkfifo "$ini"
start_game "$game" "$scratch/fifo_settings.log"
find_table_top "$scratch/fifo_settings.png"
focus "$MAIN_WIN"
xdotool key Escape
main_gone() { ! xdotool search --onlyvisible --name '^Vellomar$' 2>/dev/null | grep -qx "$MAIN_WIN"; }
wait_for 20 main_gone || fail "the main window stayed after Esc"
box=$(wait_window Vellomar 30) || { cat "$scratch/fifo_settings.log"; fail "no error box for the settings not written"; }
focus "$box"
xdotool key Return
wait_exit "$GAME_PID" 30
status=$?
[ "$status" = 1 ] || { cat "$scratch/fifo_settings.log"; fail "exit status $status, not 1"; }
[ -p "$ini" ] || fail "the FIFO in place of the settings file was replaced"
echo "PASS: a FIFO handed over and a FIFO as the settings file: no wait, a refusal"
