#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a Wayland desktop runs it: under a headless weston, on Qt's Wayland
# client, with no X server at all. There are no X tools to click with, so the game
# is played as a screen reader's user plays it, through the accessible actions
# (AT-SPI). The start-up shows the known board of the settings file; a pair of aces
# is played; Quitter ends the game with status 0. The settings file then holds the
# board without the pair and the pair for the undo, but the places stored before
# (the main window's, the solution window's, the delay dialog's and the statistics
# window's) stay as they were: Wayland never tells a window where it stands. At the
# next start the undo takes the pair back.
# Usage: test_wayland.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"
own_dbus_session "$@"

fresh_scratch wayland "$@"
copy_game "$binary" "$scratch/game"
ini="$scratch/game/vellomar.ini"
here=$(cd "$(dirname "$0")" && pwd)
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is not installed (scripts/install-deps)"
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    fail "qt6-wayland is not installed (scripts/install-deps)"
start_weston
trap stop_weston EXIT

known_board
write_board_settings "$ini" 0
sed -i 's/^Gauche=0\r$/Gauche=40\r/; s/^Haut=0\r$/Haut=30\r/' "$ini"
printf '[Form3]\r\nGauche=900\r\nHaut=50\r\nLargeur=380\r\nHauteur=380\r\n[Temporise]\r\nGauche=910\r\nHaut=600\r\ntempo=2\r\n[FormStatistiques]\r\nGauche=100\r\nHaut=120\r\n' >>"$ini"
[ "$(ini_get "$ini" Form1 Gauche) $(ini_get "$ini" Form1 Haut)" = "40 30" ] || fail "the test's settings file is not as meant"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
tree_line() { /usr/bin/python3 "$here/a11y_cards.py" 2>/dev/null | grep "^$1[,|]"; }
# A tree walked while the table changes can lose its thread: a press that found nothing
# did nothing, so it is tried again for a while.
press() { wait_for 10 /usr/bin/python3 "$here/a11y_press.py" "$1" || fail "nothing to press named $1"; }
start() {
    # The accessibility registry is woken first: a program that starts before it is not listed.
    /usr/bin/python3 "$here/a11y_cards.py" >/dev/null 2>&1
    (cd /tmp && exec "$scratch/game/vellomar") >"$scratch/$1.log" 2>&1 &
    GAME_PID=$!
    wait_for 60 tree_line "colonne 1, carte 6" >/dev/null || { cat "$scratch/$1.log"; fail "$1: the game's cards never showed"; }
}
quit() {
    press Quitter
    wait_exit "$GAME_PID" 60
    local status=$?
    [ "$status" = 0 ] || { cat "$scratch/$1.log"; fail "$1: the program exited with status $status"; }
}
on_table() { weston_shot "$1" && awk '{ exit !($1 > 0.05) }' <<<"$(green_share "$1")"; }

# --- Start-up: the known board ------------------------------------------------------------
start first
tree_line "colonne 1, carte 6, libre" | grep -q "|As de Trèfle|" || fail "the ace of clubs is not at the bottom of column 1"
tree_line "colonne 2, carte 6, libre" | grep -q "|As de Carreau|" || fail "the ace of diamonds is not at the bottom of column 2"
wait_for 20 on_table "$scratch/start.png" || fail "no table on weston's screen (start.png)"

# --- A pair -----------------------------------------------------------------------------------
press "colonne 1, carte 6"
press "colonne 2, carte 6"
gone() { tree_line "colonne 1, carte 6, vide" >/dev/null && tree_line "colonne 2, carte 6, vide" >/dev/null; }
wait_for 20 gone || fail "the pair of aces did not leave the table"
weston_shot "$scratch/pair.png" || fail "no screenshot of the pair played"

# --- Quit ---------------------------------------------------------------------------------------
quit first
for n in 6 12; do
    [ "$(ini_get "$ini" nCardArray "carte$n")" = 0 ] || fail "the settings file still holds slot $n"
done
[ "$(ini_get "$ini" DernierCoup Premier) $(ini_get "$ini" DernierCoup Second)" = "6 12" ] ||
    fail "the pair for the undo is not kept: $(ini_get "$ini" DernierCoup Premier) $(ini_get "$ini" DernierCoup Second)"
places="$(ini_get "$ini" Form1 Gauche) $(ini_get "$ini" Form1 Haut) $(ini_get "$ini" Form3 Gauche) $(ini_get "$ini" Form3 Haut)"
places="$places $(ini_get "$ini" Temporise Gauche) $(ini_get "$ini" Temporise Haut)"
places="$places $(ini_get "$ini" FormStatistiques Gauche) $(ini_get "$ini" FormStatistiques Haut)"
echo "places stored after a session under weston: $places"
[ "$places" = "40 30 900 50 910 600 100 120" ] || fail "places the compositor never gave were stored: $places"
[ "$(ini_get "$ini" Form1 Largeur)" -ge 800 ] || fail "the main window's size was not stored: $(ini_get "$ini" Form1 Largeur)"

# --- The next start: the undo takes the pair back -----------------------------------------
start second
gone || fail "the game did not come back without its pair"
press "Annuler le dernier coup"
back() { tree_line "colonne 1, carte 6, libre" | grep -q "|As de Trèfle|"; }
wait_for 20 back || fail "the undo did not take the pair back after the restart"
weston_shot "$scratch/undone.png" || true
quit second
echo "PASS: under weston, the known board at start, a pair played, Quitter with status 0; the places stored kept, and the undo after a restart"
