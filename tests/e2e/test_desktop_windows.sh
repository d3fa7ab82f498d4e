#!/usr/bin/env bash
# The windows under a window manager (openbox), as on a desktop, where every window
# gets a frame once it shows. Three starts in a row keep the main window at 800 x 570
# outer, as the settings file stores it. A first session that never shows the
# solution window nor the delay dialog stores the places they would have opened at,
# beside the table; in the second session both open there, clear of the table and
# of each other. F11 takes the table full screen and back to its own bounds, which
# are the ones stored.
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
# --- Three starts in a row: the same outer size -----------------------------------------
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
# The third session showed neither the solution window nor the delay dialog.
form3="$(ini_get "$ini" Form3 Gauche) $(ini_get "$ini" Form3 Haut)"
delay="$(ini_get "$ini" Temporise Gauche) $(ini_get "$ini" Temporise Haut)"
echo "stored without being shown: solution window at $form3, delay dialog at $delay"
[ "$form3" != "0 0" ] || fail "the solution window, never shown, stored 0, 0"
[ "$delay" != "0 0" ] || fail "the delay dialog, never shown, stored 0, 0"

# The second session: a level-1 deal, the Solution button, then F4.
start_framed "$scratch/places.log"
table=$(outer_geometry "$MAIN_WIN")
find_table_top "$scratch/start.png"
solution_enabled() { shot "$scratch/dealt.png" && button_enabled "$scratch/dealt.png" 131 75; }
press_until "$MAIN_WIN" ctrl+p 10 solution_enabled || fail "Ctrl+P did not deal a level-1 game"
# The Solution button, by the centre of its rectangle, inside the framed window.
read -r cx _ _ _ <<<"$(client_geometry "$MAIN_WIN")"
xdotool mousemove $((cx + 131 + 37)) $((TABLE_Y + 420 + 12)) click 1
sol=$(wait_window Solution 30) || { shot "$scratch/no_solution.png"; fail "the solution window did not appear"; }
wait_for 20 framed "$sol" || fail "the solution window was not framed"
sleep 1
solution=$(outer_geometry "$sol")
delay_shown() { xdotool search --onlyvisible --name '^Délai entre chaque carte$' >/dev/null 2>&1; }
press_until "$MAIN_WIN" F4 10 delay_shown || { shot "$scratch/no_delay.png"; fail "F4 did not open the delay dialog"; }
dlg=$(wait_window "Délai entre chaque carte" 30)
wait_for 20 framed "$dlg" || fail "the delay dialog was not framed"
sleep 1
dialog=$(outer_geometry "$dlg")
shot "$scratch/beside.png"
echo "table $table, solution window $solution, delay dialog $dialog"
# shellcheck disable=SC2086
overlap $table $solution && fail "the solution window ($solution) opened over the table ($table)"
# shellcheck disable=SC2086
overlap $table $dialog && fail "the delay dialog ($dialog) opened over the table ($table)"
# shellcheck disable=SC2086
overlap $solution $dialog && fail "the delay dialog ($dialog) opened over the solution window ($solution)"
[ "${solution%% *}" = 800 ] || fail "the solution window is not against the table's right edge: $solution"
[ "${dialog%% *}" = 800 ] || fail "the delay dialog is not against the table's right edge: $dialog"
activate "$dlg"
xdotool key Escape
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Délai entre chaque carte\$' >/dev/null 2>&1" ||
    fail "Escape did not close the delay dialog"
quit_game
[ "$(ini_get "$ini" Form3 Largeur) $(ini_get "$ini" Form3 Hauteur)" = "380 380" ] ||
    fail "the solution window's size changed: $(ini_get "$ini" Form3 Largeur) x $(ini_get "$ini" Form3 Hauteur)"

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
echo "PASS: three starts at 800 x 570 outer; the solution window and the delay dialog beside the table in the next session; full screen and back"
