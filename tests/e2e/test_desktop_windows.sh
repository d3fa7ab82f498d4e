#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows under a window manager (openbox), as on a desktop, where every window
# gets a frame once it shows. In a first session the solution window and the delay
# dialog open beside the table, clear of it and of each other. Three starts in a row
# keep the main window at 800 x 570 outer, as the settings file stores it; sessions
# that never show the solution window nor the delay dialog store the places they
# would have opened at, and the next session opens both there. F11 takes the table
# full screen and back to its own bounds, which are the ones stored. The statistics
# window opens centred over the table, its frame included, and stores that place.
# Usage: test_desktop_windows.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_desktop_test desktop_windows "$@"
ini="$scratch/game/vellomar.ini"

# start_framed <log>: the game started, its main window framed by the window manager.
start_framed() {
    start_game "$scratch/game" "$1"
    wait_for 20 framed "$MAIN_WIN" || fail "the window manager did not frame the main window"
    sleep 1 # the window settles in its frame
}
stored_form1() { echo "$(ini_get "$ini" Form1 Gauche) $(ini_get "$ini" Form1 Haut) $(ini_get "$ini" Form1 Largeur) $(ini_get "$ini" Form1 Hauteur)"; }
# show_both <name>: in a new session, a level-1 deal, the Solution button, then F4: the
# solution window and the delay dialog open beside the table, against its right edge,
# the solution window level with its top; none over another, all on the screen.
show_both() {
    local name=$1 table solution dialog sol dlg cx
    start_framed "$scratch/$name.log"
    table=$(outer_geometry "$MAIN_WIN")
    find_table_top "$scratch/$name-start.png"
    solution_enabled() { shot "$scratch/$name-dealt.png" && button_enabled "$scratch/$name-dealt.png" 131 75; }
    press_until "$MAIN_WIN" ctrl+p 10 solution_enabled || fail "$name: Ctrl+P did not deal a level-1 game"
    # The Solution button, by the centre of its rectangle, inside the framed window.
    read -r cx _ _ _ <<<"$(client_geometry "$MAIN_WIN")"
    xdotool mousemove $((cx + 131 + 37)) $((TABLE_Y + 420 + 12)) click 1
    sol=$(wait_window Solution 30) || { shot "$scratch/$name-no-solution.png"; fail "$name: the solution window did not appear"; }
    wait_for 20 framed "$sol" || fail "$name: the solution window was not framed"
    sleep 1
    solution=$(outer_geometry "$sol")
    delay_shown() { xdotool search --onlyvisible --name '^Délai entre chaque carte$' >/dev/null 2>&1; }
    press_until "$MAIN_WIN" F4 10 delay_shown || { shot "$scratch/$name-no-delay.png"; fail "$name: F4 did not open the delay dialog"; }
    dlg=$(wait_window "Délai entre chaque carte" 30)
    wait_for 20 framed "$dlg" || fail "$name: the delay dialog was not framed"
    sleep 1
    dialog=$(outer_geometry "$dlg")
    shot "$scratch/$name.png"
    echo "$name: table $table, solution window $solution, delay dialog $dialog"
    # shellcheck disable=SC2086
    overlap $table $solution && fail "$name: the solution window ($solution) opened over the table ($table)"
    # shellcheck disable=SC2086
    overlap $table $dialog && fail "$name: the delay dialog ($dialog) opened over the table ($table)"
    # shellcheck disable=SC2086
    overlap $solution $dialog && fail "$name: the delay dialog ($dialog) opened over the solution window ($solution)"
    [ "$(cut -d' ' -f1,2 <<<"$solution")" = "800 0" ] || fail "$name: the solution window is not beside the table's top right: $solution"
    [ "${dialog%% *}" = 800 ] || fail "$name: the delay dialog is not against the table's right edge: $dialog"
    read -r _ dy _ dh <<<"$dialog"
    [ "$dy" -ge 0 ] && [ $((dy + dh)) -le 570 ] || fail "$name: the delay dialog is not beside the table: $dialog"
    activate "$dlg"
    xdotool key Escape
    wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Délai entre chaque carte\$' >/dev/null 2>&1" ||
        fail "$name: Escape did not close the delay dialog"
    quit_game
    [ "$(ini_get "$ini" Form3 Largeur) $(ini_get "$ini" Form3 Hauteur)" = "380 380" ] ||
        fail "$name: the solution window's size changed: $(ini_get "$ini" Form3 Largeur) x $(ini_get "$ini" Form3 Hauteur)"
}

# --- The first session: both open beside the table ----------------------------------------
show_both first

# --- Three starts in a row: the same outer size -----------------------------------------
rm -f "$ini"
for run in 1 2 3; do
    start_framed "$scratch/size$run.log"
    outer=$(outer_geometry "$MAIN_WIN")
    shot "$scratch/size$run.png"
    quit_game
    echo "start $run: outer $outer, stored $(stored_form1)"
    [ "$outer" = "0 0 800 570" ] || fail "start $run: the main window stands at $outer, not 0 0 800 570 with its frame"
    [ "$(stored_form1)" = "0 0 800 570" ] || fail "start $run: the settings file holds $(stored_form1)"
done

# --- Windows never shown keep the place they would have opened at ------------------------
# These sessions showed neither the solution window nor the delay dialog.
form3="$(ini_get "$ini" Form3 Gauche) $(ini_get "$ini" Form3 Haut)"
delay="$(ini_get "$ini" Temporise Gauche) $(ini_get "$ini" Temporise Haut)"
echo "stored without being shown: solution window at $form3, delay dialog at $delay"
[ "$form3" != "0 0" ] || fail "the solution window, never shown, stored 0, 0"
[ "$delay" != "0 0" ] || fail "the delay dialog, never shown, stored 0, 0"
show_both second

# --- The statistics window: centred over the table, its frame on the screen -------------------
start_framed "$scratch/statistics.log"
stats_shown() { xdotool search --onlyvisible --name '^Statistiques$' >/dev/null 2>&1; }
# Options, then its item "S&tatistiques...", until the window shows (a menu left open is closed first).
for _ in 1 2 3; do
    activate "$MAIN_WIN"
    xdotool key alt+o
    sleep 0.5
    xdotool key t
    wait_for 5 stats_shown && break
    xdotool key Escape
done
stw=$(wait_window Statistiques 20) || { shot "$scratch/no_statistics.png"; fail "the statistics window did not open"; }
wait_for 20 framed "$stw" || fail "the statistics window was not framed"
sleep 1
read -r sx sy sw sh <<<"$(outer_geometry "$stw")"
shot "$scratch/statistics.png"
echo "statistics window at $sx $sy, $sw x $sh"
[ $((sx - (800 - sw) / 2)) -ge -1 ] && [ $((sx - (800 - sw) / 2)) -le 1 ] &&
    [ $((sy - (570 - sh) / 2)) -ge -1 ] && [ $((sy - (570 - sh) / 2)) -le 1 ] ||
    fail "the statistics window is not centred over the table: $sx $sy $sw $sh"
activate "$stw"
xdotool key Escape
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Statistiques\$' >/dev/null 2>&1" || fail "Escape did not close the statistics window"
quit_game
[ "$(ini_get "$ini" FormStatistiques Gauche) $(ini_get "$ini" FormStatistiques Haut)" = "$sx $sy" ] ||
    fail "the statistics window's place was stored as $(ini_get "$ini" FormStatistiques Gauche) $(ini_get "$ini" FormStatistiques Haut)"

# --- Full screen and back ------------------------------------------------------------------
start_framed "$scratch/full.log"
full() { [ "$(client_geometry "$MAIN_WIN")" = "0 0 1280 1024" ]; }
press_until "$MAIN_WIN" F11 10 full || fail "F11 did not take the table full screen: $(client_geometry "$MAIN_WIN")"
shot "$scratch/full.png"
xdotool key F11
normal() { [ "$(outer_geometry "$MAIN_WIN")" = "0 0 800 570" ]; }
wait_for 20 normal || fail "F11 again did not bring the window back: $(outer_geometry "$MAIN_WIN")"
xdotool key F11
wait_for 20 full || fail "F11 a second time did not take the table full screen"
quit_game # full screen: its bounds before are the ones stored
[ "$(stored_form1)" = "0 0 800 570" ] || fail "quitting full screen stored $(stored_form1)"
echo "PASS: the solution window and the delay dialog beside the table in a first session and, never shown, in the next; three starts at 800 x 570 outer; the statistics window centred; full screen and back"
