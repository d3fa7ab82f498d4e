#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The table as a screen reader finds it, and a pair played with the keyboard alone.
# Under Xvfb with the accessibility bus, a known board from the settings file: the
# tree (AT-SPI, read with pyatspi) holds the 52 cards with their French names, their
# places and whether they are free; Space on the focused card, Right, Space plays
# the pair of aces; the tree then shows both cards gone and the card uncovered free;
# the menus' items are named without the marks of their Alt letters; and the settings
# file written at exit holds the board without the pair.
# Usage: test_accessibility.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"
own_dbus_session "$@"

begin_test accessibility "$@"
ini="$scratch/game/vellomar.ini"
here=$(cd "$(dirname "$0")" && pwd)
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is not installed (scripts/install-deps)"

known_board
write_board_settings "$ini" 0

# What the tree should say of every slot of the arrays.
ranks=(x "As" 2 3 4 5 6 7 8 9 10 "Valet" "Dame" "Roi")
suits=("Trèfle" "Carreau" "Coeur" "Pique")
card_name() { echo "${ranks[$((($1 - 1) % 13 + 1))]} de ${suits[$((($1 - 1) / 13))]}"; }
place() {
    if [ "$1" -le 48 ]; then echo "colonne $((($1 - 1) / 6 + 1)), carte $((($1 - 1) % 6 + 1))"; else echo "réserve $(($1 - 48))"; fi
}
expected_cards() {
    local s state
    for s in $(seq 1 52); do
        if [ "${code[s]}" = 0 ]; then
            echo "$(place "$s"), vide|Aucune carte"
        else
            if [ "${free[s]}" = 1 ]; then state=libre; else state=couverte; fi
            echo "$(place "$s"), $state|$(card_name "${code[s]}")"
        fi
    done | sort
}
# The cards of the tree, without their states, sorted.
tree_cards() { /usr/bin/python3 "$here/a11y_cards.py" 2>/dev/null | cut -d'|' -f1,2 | sort; }
tree_is() { [ "$(tree_cards)" = "$(expected_cards)" ]; }
tree_line() { /usr/bin/python3 "$here/a11y_cards.py" 2>/dev/null | grep "^$1|"; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$scratch/game" "$scratch/game.log"
find_table_top "$scratch/start.png"
focus "$MAIN_WIN"

# --- The 52 cards, named and placed ---------------------------------------------------
if ! wait_for 20 tree_is; then
    diff <(expected_cards) <(tree_cards) | head -20
    fail "the accessibility tree does not hold the 52 cards of the board"
fi
[ "$(tree_cards | wc -l)" = 52 ] || fail "the tree does not hold 52 cards"
tree_line "colonne 1, carte 6, libre" | grep -q "|As de Trèfle|" || fail "the ace of clubs is not at the bottom of column 1"
tree_line "réserve 4, libre" | grep -q "|Roi de Pique|" || fail "the king of spades is not in reserve cell 4"

# --- A pair by keyboard alone ------------------------------------------------------------
# The focus rests on the bottom card of column 1 when the window opens.
focused() { tree_line "$1" | grep -q "|[^|]*focus"; }
wait_for 10 focused "colonne 1, carte 6, libre" || fail "the focus is not on the bottom card of column 1 at start"
xdotool key space
selected() { tree_line "colonne 1, carte 6, libre, sélectionnée" | grep -q "sélectionnée"; }
wait_for 10 selected || fail "Space did not select the ace of clubs: $(tree_line "colonne 1, carte 6")"
table_shot "$scratch/selected.png"
xdotool key Right
wait_for 10 focused "colonne 2, carte 6, libre" || fail "Right did not take the focus to column 2"
table_shot "$scratch/ring.png"
xdotool key space
code[6]=0; code[12]=0; free[5]=1; free[11]=1
if ! wait_for 10 tree_is; then
    diff <(expected_cards) <(tree_cards) | head -20
    fail "the tree does not show the pair removed"
fi
# The focus goes to the card the pair uncovered in the column it was in.
wait_for 10 focused "colonne 2, carte 5, libre" || fail "the focus did not settle on the card uncovered"
table_shot "$scratch/after.png"

# --- The menus as a screen reader reads them -----------------------------------------------
# Every item of the menu bar and its menus, named as its caption shows, with no mark of
# the letter pressed with Alt ("&Nouvelle &partie niveau 1" has two).
window_texts() { /usr/bin/python3 "$here/a11y_window_texts.py" "$1" >"$2" 2>/dev/null && grep -q . "$2"; }
wait_for 20 window_texts Vellomar "$scratch/main.txt" || fail "the main window is not in the tree"
for text in "Fichier" "Choisir une donne..." "Sauvegarde automatique" "Classique" "A propos..."; do
    grep -qx "$text" "$scratch/main.txt" || { cat "$scratch/main.txt"; fail "the tree does not say '$text'"; }
done
[ "$(grep -cx "Nouvelle partie niveau 1" "$scratch/main.txt")" = 2 ] ||
    fail "the button and the menu item are not both 'Nouvelle partie niveau 1'"
if grep -n "&" "$scratch/main.txt"; then fail "a name in the tree carries an ampersand (above)"; fi

finish_game 60
for n in 6 12; do
    [ "$(ini_get "$ini" nCardArray "carte$n")" = 0 ] || fail "the settings file still holds slot $n"
done
for n in 5 11; do
    [ "$(ini_get "$ini" sCarteLibre "carte$n")" = 1 ] || fail "slot $n is not free in the settings file"
done
echo "PASS: the 52 cards named and placed for a screen reader; a pair played by keyboard alone, in the tree and the settings file"
