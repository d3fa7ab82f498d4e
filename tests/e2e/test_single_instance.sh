#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies of the real program on one settings file. With a game in progress
# (automatic save on, a pair removed), a second copy started from the same
# folder opens no table and ends with status 0; the first one's game survives
# both quitting. A second copy given a game file hands it to the first, which
# opens it; one given --deal and --level has the first deal that number, and one
# given --lang has it speak that language for the rest of its run, never stored.
# A lock left by a killed copy does not stop the next start, and a copy with a
# settings file of its own plays beside the first.
# Usage: test_single_instance.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"
own_dbus_session "$@"

begin_test single_instance "$@"
here=$(cd "$(dirname "$0")" && pwd)
game=$(cd "$scratch/game" && pwd -P)
ini="$game/vellomar.ini"
aces_shown() { table_shot "$1" && known_aces_shown "$1"; }
aces_gone() { table_shot "$1" && known_aces_gone "$1"; }
main_windows() { xdotool search --onlyvisible --name '^Vellomar' 2>/dev/null | wc -l; }
caption() { xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME([A-Z_0-9]*) = "\(.*\)"$/\1/p'; }

# second_copy <log> [arguments...]: the program started again from a neutral folder; prints its exit status.
second_copy() {
    local log=$1 pid
    shift
    (cd /tmp && exec "$game/vellomar" "$@") >"$log" 2>&1 &
    pid=$!
    wait_exit "$pid" 30
    echo $?
}

known_board
write_board_settings "$ini" 0
cp "$ini" "$scratch/partie.vlm" # the same board, as a game file for later

# --- The first copy plays a pair; a second one comes and goes -------------------------
start_game "$game" "$scratch/first.log"
first=$GAME_PID
find_table_top "$scratch/start.png"
wait_for 30 aces_shown "$scratch/start.png" || fail "the saved board did not come back"
focus "$MAIN_WIN"
click_slot 6
click_slot 12
wait_for 20 aces_gone "$scratch/pair.png" || fail "the pair was not removed"

status=$(second_copy "$scratch/second.log")
[ "$status" = 0 ] || { cat "$scratch/second.log"; fail "the second copy ended with status $status"; }
kill -0 "$first" 2>/dev/null || fail "the first copy ended when the second started"
sleep 1
[ "$(main_windows)" = 1 ] || fail "$(main_windows) main windows, not one"
wait_for 10 aces_gone "$scratch/after_second.png" || fail "the first copy's table changed"

finish_game 60
code[6]=0; code[12]=0; visible[6]=0; visible[12]=0
free[6]=0; free[12]=0; free[5]=1; free[11]=1
check_board_keys "$ini" "$scratch/board.diff" "the first copy's game did not survive both copies quitting"
[ ! -e "$ini.lock" ] || fail "the lock stayed after the game ended"

# --- A game file handed over -------------------------------------------------------------
start_game "$game" "$scratch/first2.log"
find_table_top "$scratch/start2.png"
wait_for 30 aces_gone "$scratch/start2.png" || fail "the game without the pair did not come back"
status=$(second_copy "$scratch/handing.log" "$scratch/partie.vlm")
[ "$status" = 0 ] || { cat "$scratch/handing.log"; fail "the copy handing a file ended with status $status"; }
opened() { [ "$(caption "$MAIN_WIN")" = "Vellomar $scratch/partie.vlm" ]; }
wait_for 20 opened || fail "the handed file is not in the caption: \"$(caption "$MAIN_WIN")\""
wait_for 20 aces_shown "$scratch/handed.png" || fail "the handed game is not on the table"
[ "$(main_windows)" = 1 ] || fail "$(main_windows) main windows after the hand-over"

# --- A copy with a settings file of its own plays beside it --------------------------------
copy_game "$binary" "$scratch/other"
other=$(cd "$scratch/other" && pwd -P)
(cd /tmp && exec "$other/vellomar") >"$scratch/other.log" 2>&1 &
other_pid=$!
two() { [ "$(main_windows)" = 2 ]; }
wait_for 60 two || { cat "$scratch/other.log"; fail "the copy with its own settings file opened no window"; }
kill "$other_pid"
wait "$other_pid" 2>/dev/null

# --- A killed copy leaves its lock: the next one starts all the same -----------------------
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
[ -e "$ini.lock" ] || fail "no lock beside the settings file while the game ran"
start_game "$game" "$scratch/after_crash.log"
find_table_top "$scratch/after_crash.png"
finish_game 60

# --- A deal and a language handed over ---------------------------------------------------
/usr/bin/python3 -c "import dbus" 2>/dev/null || fail "python3-dbus is not installed (scripts/install-deps)"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
printf '[Form1]\r\nSauvAuto=1\r\nGauche=0\r\nHaut=0\r\nLargeur=800\r\nHauteur=570\r\n' >"$ini"
start_game "$game" "$scratch/first3.log"
find_table_top "$scratch/start3.png"
# said <accessible name> <text>: the object of that name describes itself with that text.
said() { /usr/bin/python3 "$here/a11y_text.py" "$1" 2>/dev/null | grep -qF "$2"; }
status=$(second_copy "$scratch/deal.log" --deal 123456 --level 1)
[ "$status" = 0 ] || { cat "$scratch/deal.log"; fail "the copy handing a deal ended with status $status"; }
wait_for 20 said "Numéro de la donne" "Donne n° 123 456" || fail "the running game did not deal the number handed over"
status=$(second_copy "$scratch/lang.log" --lang en)
[ "$status" = 0 ] || { cat "$scratch/lang.log"; fail "the copy handing a language ended with status $status"; }
wait_for 20 said "Deal number" "123" || fail "the running game does not speak the language handed over"
[ "$(main_windows)" = 1 ] || fail "$(main_windows) main windows after the deal and the language"
finish_game 60
[ "$(ini_get "$ini" Form1 NumeroDonne)" = 123456 ] || fail "the deal handed over is not the game kept: '$(ini_get "$ini" Form1 NumeroDonne)'"
[ "$(ini_get "$ini" Form1 PartieGG)" = 1 ] || fail "the deal handed over was not dealt at level 1"
[ -z "$(ini_get "$ini" Form1 Langue)" ] || fail "the language handed over was stored: $(ini_get "$ini" Form1 Langue)"
echo "PASS: one table per settings file, the game kept, a file, a deal and a language handed over, a stale lock taken over"
