#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A window smaller than the design under a window manager (openbox): stored at
# 640 x 460 it opens at its minimum, and the whole table is drawn there, scaled
# down as it scales up above the design. The known board's cards (a column card,
# the last column's, a reserve card) and the face are the design's, made smaller,
# not drawn full size and cut; the whole table area is the design's table made
# smaller, and the framed window keeps its size at the next start, where the solution
# window and the delay dialog open beside it, the one clear of the other.
# Usage: test_desktop_small_window.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_desktop_test desktop_small_window "$@"
ini="$scratch/game/vellomar.ini"

# open_at <width> <height> <name>: the known board in a window stored at that outer
# size, framed; sets AREA (left top width height of the table area on the screen).
open_at() {
    known_board
    write_board_settings "$ini" 0
    sed -i "s/^Largeur=800\r$/Largeur=$1\r/; s/^Hauteur=570\r$/Hauteur=$2\r/" "$ini"
    start_game "$scratch/game" "$scratch/$3.log"
    wait_for 20 framed "$MAIN_WIN" || fail "the window manager did not frame the main window"
    find_table_top "$scratch/$3-top.png"
    sleep 1
    local x y w h
    read -r x y w h <<<"$(client_geometry "$MAIN_WIN")"
    AREA="$x $TABLE_Y $w $((y + h - TABLE_Y))"
    shot "$scratch/$3.png"
}
# crop <png> <x y w h> <out>
crop() { convert "$1" -crop "$4x$5+$2+$3" +repage "$6"; }
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }
below() { awk -v r="$1" -v limit="$2" 'BEGIN { exit !(r < limit) }'; }

# --- The design size: the table as designed, the reference ----------------------------
open_at 800 570 design
read -r dx dy dw dh <<<"$AREA"
crop "$scratch/design.png" $dx $dy $dw $dh "$scratch/design-table.png"
quit_game

# --- 640 x 460 ---------------------------------------------------------------------------
open_at 640 460 small
read -r sx sy sw sh <<<"$AREA"
outer=$(outer_geometry "$MAIN_WIN")
echo "design table area ${dw}x${dh}; at 640 x 460: outer $outer, table area ${sw}x${sh}"
read -r _ _ ow oh <<<"$outer"
[ "$ow" -le 660 ] && [ "$oh" -le 480 ] || fail "a window stored at 640 x 460 opened at $ow x $oh"
# The scale that fits the design area in the window's, and where the design's corner lies.
read -r scale left top <<<"$(awk -v aw=$sw -v ah=$sh -v w=$dw -v h=$dh 'BEGIN {
    s = aw / w; if (ah / h < s) s = ah / h
    printf "%.6f %.3f %.3f\n", s, (aw - w * s) / 2, (ah - h * s) / 2 }')"
echo "scale $scale"
below "$scale" 0.95 || fail "the table is not drawn smaller (scale $scale)"
# mapped <x y w h>: a rectangle of the design as drawn at that scale, on the screen.
mapped() {
    awk -v s=$scale -v l=$left -v t=$top -v ox=$sx -v oy=$sy -v x=$1 -v y=$2 -v w=$3 -v h=$4 \
        'function r(v) { return int(v + 0.5) } BEGIN { print ox + r(l + x * s), oy + r(t + y * s), r(w * s), r(h * s) }'
}
# same_as_design <name> <x y w h>: that part of the window is the design's, made smaller.
same_as_design() {
    local name=$1 mx my mw mh e
    shift
    read -r mx my mw mh <<<"$(mapped "$@")"
    crop "$scratch/small.png" $mx $my $mw $mh "$scratch/small-$name.png"
    convert "$scratch/design-table.png" -crop "$3x$4+$1+$2" +repage -resize "${mw}x${mh}!" "$scratch/design-$name.png"
    e=$(rmse "$scratch/small-$name.png" "$scratch/design-$name.png")
    echo "$name: RMSE $e"
    below "$e" 0.12 || fail "the $name is not the design's made smaller (RMSE $e): cut or out of place"
}
same_as_design "bottom card of column 1" 50 160 71 96
same_as_design "bottom card of column 8" $((50 + 87 * 7)) 160 71 96
same_as_design "last reserve card" $((224 + 87 * 3)) 276 71 96
same_as_design "face" 83 416 32 32
# The whole table: everything the design shows is in the window, made smaller.
read -r tx ty tw th <<<"$(mapped 0 0 $dw $dh)"
[ $((tx + tw)) -le $((sx + sw)) ] && [ $((ty + th)) -le $((sy + sh)) ] || fail "the scaled table overflows the window"
same_as_design "whole table" 0 0 $dw $dh
quit_game

# The size written at exit comes back as the same outer size. The solution window and
# the delay dialog open beside the small table, the dialog clear of the solution window.
start_game "$scratch/game" "$scratch/again.log"
wait_for 20 framed "$MAIN_WIN" || fail "the window manager did not frame the main window"
sleep 1
[ "$(outer_geometry "$MAIN_WIN")" = "$outer" ] ||
    fail "the next start opened at $(outer_geometry "$MAIN_WIN"), not $outer"
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
press_until "$MAIN_WIN" ctrl+p 5 true
press_until "$MAIN_WIN" alt+s 10 shown Solution || fail "Alt+S did not open the solution window"
press_until "$MAIN_WIN" F4 10 shown "Délai entre chaque carte" || fail "F4 did not open the delay dialog"
sol=$(wait_window Solution 10)
dlg=$(wait_window "Délai entre chaque carte" 10)
wait_for 20 framed "$sol" && wait_for 20 framed "$dlg" || fail "the windows were not framed"
sleep 1
solution=$(outer_geometry "$sol")
dialog=$(outer_geometry "$dlg")
shot "$scratch/beside.png"
echo "table $outer, solution window $solution, delay dialog $dialog"
# shellcheck disable=SC2086
overlap $outer $solution && fail "the solution window ($solution) lies over the table ($outer)"
# shellcheck disable=SC2086
overlap $outer $dialog && fail "the delay dialog ($dialog) lies over the table ($outer)"
# shellcheck disable=SC2086
overlap $solution $dialog && fail "the delay dialog ($dialog) lies under the solution window ($solution)"
activate "$dlg"
xdotool key Escape
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Délai entre chaque carte\$' >/dev/null 2>&1" ||
    fail "Escape did not close the delay dialog"
quit_game
echo "PASS: at 640 x 460 the whole table is drawn, scaled ($scale); the size kept at the next start"
