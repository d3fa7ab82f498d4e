#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes pictures of the game in English (vellomar --lang en) under Xvfb, one per
# window, to look at the English texts where the French ones stood:
#   english.png             a level-1 table after a pair, the solution window beside it
#   english-options.png     the Options menu open, with its Language submenu
#   english-statistics.png  the statistics window
#   english-delay.png       the delay dialog of the automatic replay
#   english-about.png       the About box
#   english-help.png        the help, at "How to play"
#   english-deal.png        Choose a deal..., with a wrong number said under the field
#   english-notice.png      a notice: a file that does not exist
# Usage: english_screenshots.sh <path-to-vellomar> <output-folder>
# (Not a test: CTest runs only the test_*.sh scripts.)
set -u
. "$(dirname "$0")/lib.sh"

binary=${1:?usage: english_screenshots.sh <path-to-vellomar> <output-folder>}
out=${2:?usage: english_screenshots.sh <path-to-vellomar> <output-folder>}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
copy_game "$binary" "$work/game"
start_xvfb
trap 'stop_xvfb; rm -rf "$work"' EXIT

# window_shot <window> <png>: that window alone, framed by its own bounds.
window_shot() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$1") || return 1
    eval "$geometry"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
}

# A level-1 game: its solution is known, so the Solution button and the replay work.
start_game "$work/game" "$work/out.log" --lang en
find_table_top "$work/start.png"
focus "$MAIN_WIN"
xdotool key ctrl+p
sleep 1
click_solution_button
form3=$(wait_window Solution 20) || fail "no solution window"
xdotool windowmove "$form3" 810 0
sleep 1
focus "$MAIN_WIN"
shot "$work/screen.png"
convert -size 1190x570 xc:'#6b6b6b' \
    \( "$work/screen.png" -crop 800x570+0+0 +repage \) -geometry +0+0 -composite \
    \( "$work/screen.png" -crop 380x380+810+0 +repage \) -geometry +810+0 -composite "$out/english.png"

# The delay dialog of the replay (F4), cancelled.
focus "$MAIN_WIN"
xdotool key F4
delay=$(wait_window "Delay between cards" 30) || { shot "$out/no-delay.png"; fail "F4 did not open the delay dialog"; }
sleep 0.5
window_shot "$delay" "$out/english-delay.png"
focus "$delay"
xdotool key Escape
sleep 0.5

# The Options menu, its Language submenu open.
focus "$MAIN_WIN"
sleep 1
xdotool key alt+o
sleep 0.5
xdotool key l
sleep 0.5
shot "$work/screen.png"
convert "$work/screen.png" -crop 800x570+0+0 +repage "$out/english-options.png"
xdotool key Escape Escape
sleep 0.3

# The statistics window.
focus "$MAIN_WIN"
xdotool key alt+o
sleep 0.5
xdotool key t
stw=$(wait_window Statistics 20) || fail "no statistics window"
sleep 0.5
window_shot "$stw" "$out/english-statistics.png"
focus "$stw"
xdotool key Escape
sleep 0.5

# The About box.
focus "$MAIN_WIN"
xdotool key alt+h
sleep 0.5
xdotool key a
about=$(wait_window About 20) || fail "no About box"
sleep 0.5
window_shot "$about" "$out/english-about.png"
focus "$about"
xdotool key Escape
sleep 0.5

# The help, at its topic "How to play" (F1).
focus "$MAIN_WIN"
xdotool key F1
help=$(wait_window "Vellomar Help" 20) || fail "no help window"
sleep 1
window_shot "$help" "$out/english-help.png"
focus "$help"
xdotool key Escape
sleep 0.5

# Choose a deal..., with letters for a number.
focus "$MAIN_WIN"
xdotool key alt+f
sleep 0.5
xdotool key d
deal=$(wait_window "Choose a deal" 20) || fail "no deal dialog"
focus "$deal"
xdotool type "12a"
xdotool key Return
sleep 0.5
window_shot "$deal" "$out/english-deal.png"
xdotool key Escape
sleep 0.5

# A notice: Open... on a file that is not there.
focus "$MAIN_WIN"
xdotool key ctrl+o
open=$(wait_window Open 20) || fail "no Open dialog"
sleep 0.5
window_shot "$open" "$out/english-open.png"
focus "$open"
xdotool type "$work/absent.vlm"
xdotool key Return
# In English a notice is titled "Vellomar", as the main window is: the other one.
notice=
for _ in $(seq 1 200); do
    notice=$(xdotool search --onlyvisible --name '^Vellomar$' 2>/dev/null | grep -v -x "$MAIN_WIN" | head -n1)
    [ -n "$notice" ] && break
    sleep 0.1
done
[ -n "$notice" ] || fail "no notice"
sleep 0.5
window_shot "$notice" "$out/english-notice.png"
focus "$notice"
xdotool key Return
sleep 0.5

focus "$MAIN_WIN"
xdotool key Escape
wait_exit "$GAME_PID" 60
status=$?
[ "$status" = 0 ] || { cat "$work/out.log"; fail "the program exited with status $status"; }
echo "pictures in $out"
