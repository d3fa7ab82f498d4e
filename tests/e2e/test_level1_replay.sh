#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A level-1 game played to its end by the automatic replay: Ctrl+P deals it, the
# Solution button opens the solution window with its listing, F4 opens the delay
# dialog, its down arrow brings the delay to 1 second, Enter starts the replay,
# Esc is refused while it runs, and the replay clears the tableau and ends with
# the won notice. The delay
# chosen reaches the settings file at exit.
# Usage: test_level1_replay.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_test level1_replay "$@"

start_game "$scratch/game" "$scratch/out.log"
find_table_top "$scratch/start.png"
echo "table area starts at y=$TABLE_Y"

# Ctrl+P: a level-1 deal, which enables the Solution button.
focus "$MAIN_WIN"
xdotool key ctrl+p
solution_enabled() { table_shot "$scratch/dealt.png" && button_enabled "$scratch/dealt.png" 131 75; }
wait_for 30 solution_enabled || fail "Ctrl+P did not deal a level-1 game (the Solution button stays disabled)"

# The Solution button: the solution window with its listing.
click_solution_button
sol=$(wait_window Solution 30) || fail "the solution window did not appear"
sleep 1
shot "$scratch/solution.png"
eval "$(xdotool getwindowgeometry --shell "$sol")"
echo "solution window at $X,$Y, $WIDTH x $HEIGHT"
colours=$(convert "$scratch/solution.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format %k info:)
[ "$colours" -ge 10 ] || fail "the solution window looks blank ($colours colours)"
# The listing is written in blue.
blue=$(convert "$scratch/solution.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
    -fx "(b > 0.5 && r < 0.3 && g < 0.3) ? 1 : 0" -format "%[fx:mean*w*h]" info:)
awk -v n="$blue" 'BEGIN { exit !(n >= 50) }' || fail "no blue listing in the solution window ($blue blue pixels)"
# It opens over the table's top left corner and stays on top: moved aside so the
# whole table can be looked at (there is no window manager to do it).
xdotool windowmove --sync "$sol" 820 0 2>/dev/null || xdotool windowmove "$sol" 820 0

# F4 in the main window: the delay dialog.
focus "$MAIN_WIN"
xdotool key F4
dlg=$(wait_window "Délai entre chaque carte" 30) || fail "F4 did not open the delay dialog"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$dlg")"
echo "delay dialog at $X,$Y, $WIDTH x $HEIGHT"
# The down arrow of the up-down control (left 109, top 46, 16 x 21; lower half): 2 -> 1.
xdotool mousemove $((X + 117)) $((Y + 62)) click 1
sleep 0.3
shot "$scratch/delay.png"
focus "$dlg"
xdotool key Return
started=$(date +%s)

# During the replay the buttons are disabled and Esc does not close the window.
quit_disabled() { table_shot "$scratch/replay.png" && ! button_enabled "$scratch/replay.png" 621 75; }
wait_for 30 quit_disabled || fail "the Quitter button stays enabled during the replay"
focus "$MAIN_WIN"
xdotool key Escape

notice=$(wait_window Information 240) || { shot "$scratch/timeout.png"; fail "no won notice after the replay"; }
kill -0 "$GAME_PID" || fail "the program ended during the replay"
echo "the replay took $(( $(date +%s) - started )) s"
sleep 0.5
shot "$scratch/won.png"
focus "$notice"
xdotool key Return
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Information\$' >/dev/null 2>&1" ||
    fail "Enter did not close the won notice"

# The tableau is empty: every column's first row shows the table green.
sleep 0.5
table_shot "$scratch/end.png"
for c in $(seq 1 8); do
    p=$(pixel "$scratch/end.png" $((50 + 87 * (c - 1) + 35)) $((TABLE_Y + 10 + 15)))
    [ "$p" = "srgb(0,128,0)" ] || fail "column $c still shows a card after the replay ($p)"
done

finish_game 60
ini="$scratch/game/vellomar.ini"
[ "$(ini_get "$ini" Temporise tempo)" = 1 ] || fail "the delay was not stored as 1: tempo=$(ini_get "$ini" Temporise tempo)"
[ "$(ini_get "$ini" Form1 PartieGG)" = 1 ] || fail "PartieGG is not 1 after a level-1 game"
echo "PASS: level-1 deal, solution window, delay 1, replay to the won notice, status 0"
