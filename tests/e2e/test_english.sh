#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in English for one run (vellomar --lang en), read as a screen reader
# reads it: under Xvfb with the accessibility bus, a known board; the cards have
# English names and places, a pair played by two clicks leaves the card it
# uncovered free, the main window's buttons and the statistics window speak
# English with no French left, F1 shows the English help, and the settings file
# keeps no language: --lang is for that run only.
# Usage: test_english.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"
own_dbus_session "$@"

begin_test english "$@"
ini="$scratch/game/vellomar.ini"
here=$(cd "$(dirname "$0")" && pwd)
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is not installed (scripts/install-deps)"

known_board
write_board_settings "$ini" 0

tree_line() { /usr/bin/python3 "$here/a11y_cards.py" 2>/dev/null | grep "^$1|"; }
has_line() { tree_line "$1" | grep -q "$2"; }
# The texts of a window, one a line, once it has any.
window_texts() { /usr/bin/python3 "$here/a11y_window_texts.py" "$1" >"$2" 2>/dev/null && grep -q . "$2"; }
# French words that no English text of these windows holds.
no_french() {
    if grep -E "Partie|partie|Annuler|Quitter|Gagnées|Série|Niveau|niveau|dernières|Remettre|Fermer|Trèfle|Pique| de " "$1"; then
        fail "French left in $2 (above)"
    fi
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$scratch/game" "$scratch/game.log" --lang en
find_table_top "$scratch/start.png"
focus "$MAIN_WIN"

# --- The cards in English ------------------------------------------------------------------
wait_for 20 has_line "column 1, card 6, free" "|Ace of Clubs|" ||
    fail "the ace of clubs is not named in English: $(tree_line "column 1, card 6")"
has_line "reserve 4, free" "|King of Spades|" || fail "the king of spades is not named in English: $(tree_line "reserve 4")"

# --- A pair, by two clicks -----------------------------------------------------------------
click_slot 6
click_slot 12
wait_for 20 has_line "column 2, card 6, empty" "|No card|" || fail "the pair was not played: $(tree_line "column 2, card 6")"
wait_for 10 has_line "column 1, card 5, free" "of" || fail "the card uncovered is not free: $(tree_line "column 1, card 5")"
table_shot "$scratch/after_pair.png"

# --- The main window's texts -----------------------------------------------------------------
wait_for 20 window_texts Vellomar "$scratch/main.txt" || fail "the main window is not in the tree"
for text in "Game table" "New game, level 1" "Undo the last move" "Quit"; do
    grep -qx "$text" "$scratch/main.txt" || { cat "$scratch/main.txt"; fail "the main window does not say '$text'"; }
done
no_french "$scratch/main.txt" "the main window"

# --- The statistics window -------------------------------------------------------------------
stats_shown() { xdotool search --onlyvisible --name '^Statistics$' >/dev/null 2>&1; }
# Options, then its item "S&tatistics...", until the window shows (a menu left open is closed first).
for _ in 1 2 3; do
    focus "$MAIN_WIN"
    xdotool key alt+o
    sleep 0.5
    xdotool key t
    wait_for 5 stats_shown && break
    xdotool key Escape
done
stw=$(wait_window Statistics 20) || { shot "$scratch/no_statistics.png"; fail "the statistics window did not open"; }
wait_for 20 window_texts Statistics "$scratch/statistics.txt" || fail "the statistics window is not in the tree"
shot "$scratch/statistics.png"
for text in "Level 1" "Level 2" "Games played:" "Current streak:" "The last 30 games:" "Reset" "Close"; do
    grep -qx "$text" "$scratch/statistics.txt" || { cat "$scratch/statistics.txt"; fail "the statistics window does not say '$text'"; }
done
grep -qx "Games played, level 2" "$scratch/statistics.txt" || fail "the figures have no English names"
no_french "$scratch/statistics.txt" "the statistics window"
focus "$stw"
xdotool key Escape
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Statistics\$' >/dev/null 2>&1" ||
    fail "Escape did not close the statistics window"

# --- The help, F1: the English file, at "How to play" -----------------------------------------
focus "$MAIN_WIN"
xdotool key F1
help=$(wait_window "Vellomar Help" 20) || { shot "$scratch/no_help.png"; fail "F1 showed no help in English"; }
wait_for 20 window_texts "Vellomar Help" "$scratch/help.txt" || fail "the help window is not in the tree"
for text in "Contents" "How to play" "The statistics"; do
    grep -qx "$text" "$scratch/help.txt" || { cat "$scratch/help.txt"; fail "the help does not list '$text'"; }
done
grep -qx "Comment jouer" "$scratch/help.txt" && fail "the help lists its French topics"
focus "$help"
xdotool key Escape
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Vellomar Help\$' >/dev/null 2>&1" || fail "Escape did not close the help"

finish_game 60
[ -z "$(ini_get "$ini" Form1 Langue)" ] || fail "--lang was stored: Langue=$(ini_get "$ini" Form1 Langue)"
[ "$(ini_get "$ini" nCardArray carte6)" = 0 ] || fail "the settings file still holds slot 6"
echo "PASS: --lang en: cards, a pair, the main and statistics windows in English for a screen reader; nothing stored"
