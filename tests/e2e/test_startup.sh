#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, copied with its files into a folder of its own and started
# under Xvfb: its window opens at 0, 0 with 800 x 570 showing a dealt table,
# Ctrl+N deals another table, Esc closes it and the program exits with status 0.
# Usage: test_startup.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_test startup "$@"

(cd /tmp && exec "$scratch/game/vellomar") >"$scratch/out.log" 2>&1 &
pid=$!
win=$(wait_window Vellomar 60) || { cat "$scratch/out.log"; fail "the main window did not appear"; }
sleep 1
geometry=$(xdotool getwindowgeometry "$win")
echo "$geometry"
echo "$geometry" | grep -q "Position: 0,0" || fail "window not at 0,0"
echo "$geometry" | grep -q "Geometry: 800x570" || fail "window not 800x570"

shot "$scratch/table.png"
# The table is green, the cards are there: sample a few pixels.
pixel() { convert "$scratch/$1" -format "%[pixel:p{$2,$3}]" info:; }
[ "$(pixel table.png 10 500)" = "srgb(0,128,0)" ] || fail "no green table at 10,500: $(pixel table.png 10 500)"
[ "$(pixel table.png 85 250)" != "srgb(0,128,0)" ] || fail "no card at the bottom of column 1"
[ "$(pixel table.png 520 350)" != "srgb(0,128,0)" ] || fail "no card in the last reserve cell"

# Ctrl+N deals another table.
focus "$win"
xdotool key ctrl+n
sleep 1.5
shot "$scratch/table2.png"
if cmp -s <(convert "$scratch/table.png" -crop 800x400+0+0 rgb:-) <(convert "$scratch/table2.png" -crop 800x400+0+0 rgb:-); then
    fail "Ctrl+N did not deal another table"
fi

xdotool key Escape
wait_exit "$pid" 30
status=$?
[ "$status" = 0 ] || { cat "$scratch/out.log"; fail "the program exited with status $status"; }
[ -f "$scratch/game/vellomar.ini" ] || fail "no settings file beside the program after exit"
echo "PASS: window at 0,0 800x570, a new deal on Ctrl+N, Esc closed it, status 0"
