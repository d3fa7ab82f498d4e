#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The solver with the real program. Without a display, vellomar --solve gives the
# verdict of a settings file and of a saved game, and status 2 for a missing file,
# names that are not UTF-8 included.
# Under Xvfb, a crafted board from the settings file: the solution line, read as a
# screen reader reads it (AT-SPI), says the game can be won; a losing pair turns it
# to "annulez" and the undo brings it back; a second pair after the losing one leaves
# no solution at all; Ctrl+I draws the winning pair inverted for a second.
# Usage: test_solver.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"
own_dbus_session "$@"

begin_test solver "$@"
ini="$scratch/game/vellomar.ini"
here=$(cd "$(dirname "$0")" && pwd)

# The board: column 1 holds the ace of spades under the ace of clubs (slots 1, 2),
# the aces of diamonds (7) and hearts (13) lie alone, and the twos of clubs (19) and
# diamonds (25). Pairing 7 with 13 leaves the ace of spades covered for good.
for s in $(seq 1 52); do code[s]=0; free[s]=0; visible[s]=0; done
code[1]=40; code[2]=1; code[7]=14; code[13]=27; code[19]=2; code[25]=15
for s in 1 2 7 13 19 25; do visible[s]=1; done
for s in 2 7 13 19 25; do free[s]=1; done
for s in 49 50 51 52; do code[s]=400; visible[s]=1; done
write_board_settings "$ini" 0

# --- The command line, with no display at all ------------------------------------------
solve() { (unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; cd /tmp && "$scratch/game/vellomar" --solve "$@"); }
out=$(solve "$ini" 2>"$scratch/solve.err")
status=$?
[ "$status" = 0 ] || { cat "$scratch/solve.err"; fail "--solve on the settings file: status $status"; }
[ "$(head -n1 <<<"$out")" = gagnable ] || fail "--solve on the settings file: $out"
[ "$(wc -l <<<"$out")" = 4 ] || fail "--solve does not list three pairs: $out"
cp "$ini" "$scratch/partie.vlm"
out=$(solve "$scratch/partie.vlm" 2>/dev/null)
[ "$?" = 0 ] && [ "$(head -n1 <<<"$out")" = gagnable ] || fail "--solve on the saved game: $out"
solve "$scratch/absente.vlm" >"$scratch/absent.out" 2>"$scratch/absent.err"
status=$?
[ "$status" = 2 ] || fail "--solve on a missing file: status $status"
[ ! -s "$scratch/absent.out" ] && grep -q "^vellomar : Le fichier .*absente.vlm n'existe pas.$" "$scratch/absent.err" ||
    fail "--solve on a missing file: no message ($(cat "$scratch/absent.err"))"

# Names that are not UTF-8 (a Latin-1 é, a 0xFF byte) are opened by their very bytes,
# and a missing one is named with those bytes shown readably, never raw.
odd=$(printf 'partie-\xe9\xff.vlm')
cp "$ini" "$scratch/$odd"
out=$(solve "$scratch/$odd" 2>"$scratch/odd.err")
[ "$?" = 0 ] && [ "$(head -n1 <<<"$out")" = gagnable ] ||
    fail "--solve on a name that is not UTF-8: $out $(cat "$scratch/odd.err")"
solve "$scratch/absente-$(printf '\xff\x1b').vlm" >/dev/null 2>"$scratch/odd-absent.err"
grep -qF 'absente-\xFF\x1B.vlm n'"'"'existe pas.' "$scratch/odd-absent.err" ||
    fail "--solve on a missing name that is not UTF-8: $(cat -v "$scratch/odd-absent.err")"

# --- The window ------------------------------------------------------------------------
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$scratch/game" "$scratch/game.log"
find_table_top "$scratch/start.png"
focus "$MAIN_WIN"

line() { /usr/bin/python3 "$here/a11y_text.py" "Indicateur de solution" 2>/dev/null; }
# line_is <text>: the solution line says exactly that, within a few seconds.
line_says() { [ "$(line)" = "$1" ]; }
line_is() { wait_for 20 line_says "$1" || fail "the solution line says \"$(line)\", not \"$1\""; }
line_is "Cette partie peut encore être gagnée."
table_shot "$scratch/winnable.png"

click_slot 7
click_slot 13
line_is "Plus de solution : annulez le dernier coup."
table_shot "$scratch/annulez.png"
click_undo_button
line_is "Cette partie peut encore être gagnée."
click_slot 7
click_slot 13
line_is "Plus de solution : annulez le dernier coup."
# One more pair, and the undo no longer reaches back far enough.
click_slot 19
click_slot 25
line_is "Plus aucune solution."
table_shot "$scratch/lost.png"

# Back to the start: the undo takes back one pair only, so the board is laid again.
finish_game 60
write_board_settings "$ini" 0
start_game "$scratch/game" "$scratch/game2.log"
find_table_top "$scratch/start2.png"
focus "$MAIN_WIN"
line_is "Cette partie peut encore être gagnée."

# The hint: a plain white spot of each card of the pair turns black for a second.
# The twos (slots 19 and 25) can go at once without harm, so they come first.
spot_of() { echo $((50 + 87 * (($1 - 1) / 6) + 50)) $((TABLE_Y + 10 + 30 * (($1 - 1) % 6) + 20)); }
white() { [ "$(pixel "$1" $(spot_of "$2"))" = "srgb(255,255,255)" ]; }
for s in 2 19 25; do
    white "$scratch/start2.png" $s || fail "slot $s is not white where the test looks"
done
inverted() { is_black "$(pixel "$scratch/hint.png" $(spot_of "$1"))"; }
pair_inverted() { shot "$scratch/hint.png" && inverted 19 && inverted 25; }
xdotool key ctrl+i
wait_for 3 pair_inverted ||
    fail "slots 19 and 25 are not drawn inverted during the hint ($(pixel "$scratch/hint.png" $(spot_of 19)))"
white "$scratch/hint.png" 2 || fail "slot 2 is inverted during the hint"
back() { shot "$scratch/after.png" && white "$scratch/after.png" 19 && white "$scratch/after.png" 25; }
wait_for 10 back || fail "the pair is still inverted after the hint"
line_is "Cette partie peut encore être gagnée."

finish_game 60
echo "PASS: --solve without a display; the solution line through a game; the hint on the table"
