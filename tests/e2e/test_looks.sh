#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The looks in the real program under Xvfb, on the known board at the design size:
# Classique chosen in the settings file is the table as it always was (the classic
# reference), and Moderne and Sombre are each the same, pixel for pixel, as the
# reference stored for that look. Then a card dragged onto its pair with the real
# mouse plays the pair, in the classic look and in a modern one.
# VELLOMAR_UPDATE_REFERENCES=1 stores the modern looks' screenshots as their references.
# Usage: test_looks.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_test looks "$@"
ini="$scratch/game/vellomar.ini"
here=$(cd "$(dirname "$0")" && pwd)

# write_look <look>: the known board, with that look (and its motion) in the settings.
write_look() {
    known_board
    write_board_settings "$ini" 0
    sed -i "s/^MnuSon=1\r$/MnuSon=0\r\nApparence=$1\r/" "$ini"
}

for look in Classique Moderne Sombre; do
    write_look "$look"
    start_game "$scratch/game" "$scratch/$look.log"
    find_table_top_any "$scratch/$look-start.png"
    focus "$MAIN_WIN"
    sleep 0.5
    case $look in
    Classique) reference="$here/reference/known_board_800x570.png" ;;
    *) reference="$here/reference/known_board_$(tr '[:upper:]' '[:lower:]' <<<"$look")_800x570.png" ;;
    esac
    if [ -n "${VELLOMAR_UPDATE_REFERENCES:-}" ] && [ "$look" != Classique ]; then
        sleep 2
        table_shot "$reference"
    fi
    as_reference() {
        table_shot "$scratch/$look.png"
        diff_pixels=$(compare -metric AE "$scratch/$look.png" "$reference" null: 2>&1)
        [ "$diff_pixels" = 0 ]
    }
    wait_for 10 as_reference || fail "$look: $diff_pixels pixels differ from $(basename "$reference")"

    # The ace of clubs (slot 6) dragged onto the ace of diamonds (slot 12): both leave the table.
    if [ "$look" != Sombre ]; then
        read -r x y <<<"$(slot_point 6)"
        read -r tx ty <<<"$(slot_point 12)"
        xdotool mousemove "$x" $((TABLE_Y + y + 40)) mousedown 1
        for step in 1 2 3 4 5 6; do
            xdotool mousemove $((x + (tx - x) * step / 6)) $((TABLE_Y + y + 40 + (ty - y) * step / 6))
            sleep 0.05
        done
        xdotool mouseup 1
        # Off the board at once; the foot of column 1 shows the felt once any motion is over.
        foot_is_felt() {
            table_shot "$scratch/$look-dragged.png"
            local c
            c=$(pixel "$scratch/$look-dragged.png" $(card_foot 1))
            ! awk -F'[(),]' '{ exit !($2 > 200 && $3 > 200 && $4 > 200) }' <<<"$c"
        }
        wait_for 10 foot_is_felt || fail "$look: the aces are still on the table after the drag"
    fi
    finish_game 60
    [ "$(ini_get "$ini" Form1 Apparence)" = "$look" ] || fail "$look: the look is not kept at exit"
done
echo "PASS: Classique as it was, Moderne and Sombre as their references; a drag plays the pair"
