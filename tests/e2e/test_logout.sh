#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing a player did is lost. SIGTERM (a logout), SIGHUP and SIGINT after two pairs,
# with the automatic save on, end the game with status 0 as Quitter does: the
# settings file holds the game and the statistics a quit would have written, and no
# lock is left. With a settings file that cannot be written (read-only, a FIFO, a
# folder), SIGTERM still ends the game, the failure said on the error output; so it
# does while a notice of the start is open. kill -9 two seconds after a pair: the
# next start shows that pair played.
# Usage: test_logout.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_test logout "$@"
ini="$scratch/game/vellomar.ini"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The known board with a second pair: the twos of clubs and diamonds at the bottom of
# columns 3 and 4 (slots 18 and 24).
two_pair_board() {
    known_board
    code[2]=18; code[18]=2
    code[15]=24; code[24]=15
}
# The board once the two pairs are gone: what a quit writes.
after_two_pairs() {
    local s
    for s in 6 12 18 24; do code[s]=0; free[s]=0; visible[s]=0; free[s - 1]=1; done
}
play_two_pairs() {
    focus "$MAIN_WIN"
    click_slot 6
    click_slot 12
    click_slot 18
    click_slot 24
    pairs_gone() { table_shot "$scratch/pairs.png" && known_aces_gone "$scratch/pairs.png"; }
    wait_for 20 pairs_gone || fail "the aces were not removed"
    sleep 0.5
}

for signal in TERM HUP INT; do
    two_pair_board
    write_board_settings "$ini" 0
    start_game "$scratch/game" "$scratch/$signal.log"
    find_table_top "$scratch/$signal-start.png"
    play_two_pairs
    [ -e "$ini.lock" ] || fail "no lock while the game runs"
    kill -"$signal" "$GAME_PID"
    wait_exit "$GAME_PID" 30
    status=$?
    [ "$status" = 0 ] || { cat "$scratch/$signal.log"; fail "SIG$signal: status $status, not 0 as a quit"; }
    two_pair_board
    after_two_pairs
    check_board_keys "$ini" "$scratch/$signal.diff" "SIG$signal: the game played is not in the settings file"
    [ "$(ini_get "$ini" Statistiques Jouees2)" = 1 ] || fail "SIG$signal: the game was not counted"
    [ "$(ini_get "$ini" Form1 SauvAuto)" = 1 ] || fail "SIG$signal: the automatic save was lost"
    [ ! -e "$ini.lock" ] || fail "SIG$signal: the lock was left behind"
    [ -z "$(ls -A "$XDG_RUNTIME_DIR/vellomar" 2>/dev/null)" ] || fail "SIG$signal: the socket was left behind"
done

# --- A settings file that cannot be written: a signal ends the game all the same -------------
# The game writes what it can, says on the error output what it could not, and ends
# with status 1 (as a refused write at exit does); no box waits for a click.
for broken in read-only fifo folder; do
    two_pair_board
    write_board_settings "$ini" 0
    start_game "$scratch/game" "$scratch/$broken.log"
    find_table_top "$scratch/$broken-start.png"
    case $broken in
    read-only) chmod 444 "$ini" ;;
    fifo) rm -f "$ini" && mkfifo "$ini" ;;
    folder) rm -f "$ini" && mkdir "$ini" ;;
    esac
    kill -TERM "$GAME_PID"
    wait_exit "$GAME_PID" 20
    status=$?
    [ "$status" != 124 ] || { kill -KILL "$GAME_PID"; shot "$scratch/$broken-hung.png"; fail "$broken settings file: SIGTERM left the game waiting"; }
    [ "$status" = 1 ] || { cat "$scratch/$broken.log"; fail "$broken settings file: status $status, not 1"; }
    grep -qF "vellomar : Ne peut écrire dans $(cd "$scratch/game" && pwd -P)/vellomar.ini." "$scratch/$broken.log" ||
        { cat "$scratch/$broken.log"; fail "$broken settings file: the refused write is not said on the error output"; }
    [ ! -e "$ini.lock" ] || fail "$broken settings file: the lock was left behind"
    chmod 644 "$ini" 2>/dev/null
    rm -rf "$ini"
done

# --- A signal while a notice of the start is open --------------------------------------------
# A settings file too large to be one of ours: the game says so at start, in a notice.
# SIGTERM closes the notice and ends the game as a quit: status 0, no lock, the file untouched.
head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' ';' >"$ini"
sum=$(md5sum <"$ini")
(cd /tmp && exec "$scratch/game/vellomar") >"$scratch/notice.log" 2>&1 &
GAME_PID=$!
wait_window Information 60 >/dev/null || { cat "$scratch/notice.log"; fail "no notice for a settings file too large"; }
kill -TERM "$GAME_PID"
wait_exit "$GAME_PID" 20
status=$?
[ "$status" != 124 ] || { kill -KILL "$GAME_PID"; fail "SIGTERM during a notice of the start left the game waiting"; }
[ "$status" = 0 ] || { cat "$scratch/notice.log"; fail "SIGTERM during a notice of the start: status $status, not 0"; }
[ ! -e "$ini.lock" ] || fail "SIGTERM during a notice of the start left the lock behind"
[ "$(md5sum <"$ini")" = "$sum" ] || fail "the settings file too large was written"
rm -f "$ini"

# --- A crash: kill -9 two seconds after a pair --------------------------------------------
two_pair_board
write_board_settings "$ini" 0
start_game "$scratch/game" "$scratch/kill.log"
find_table_top "$scratch/kill-start.png"
focus "$MAIN_WIN"
click_slot 6
click_slot 12
sleep 2
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
known_board
code[2]=18; code[18]=2; code[15]=24; code[24]=15
for s in 6 12; do code[s]=0; free[s]=0; visible[s]=0; free[s - 1]=1; done
check_board_keys "$ini" "$scratch/kill.diff" "two seconds after the pair, the settings file does not hold it"
start_game "$scratch/game" "$scratch/after-kill.log"
find_table_top "$scratch/after-kill.png"
back() { table_shot "$scratch/back.png" && known_aces_gone "$scratch/back.png"; }
wait_for 20 back || fail "the next start does not show the pair played"
finish_game 60
echo "PASS: a logout saves as a quit, and a crash costs at most the last move"
