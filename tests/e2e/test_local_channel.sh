#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's local socket under another program of the same user. With
# the game limited to 1,000 descriptors, 1,000 idle connections leave it playable
# (a pair is removed, and the game does not spin); 300 connections announcing
# messages of 1 MiB leave its memory where it was; a later copy still hands over
# to it, and the pair removed is in the settings file at exit.
# Usage: test_local_channel.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

begin_test local_channel "$@"
game=$(cd "$scratch/game" && pwd -P)
ini="$game/vellomar.ini"
aces_shown() { table_shot "$1" && known_aces_shown "$1"; }
aces_gone() { table_shot "$1" && known_aces_gone "$1"; }
# CPU time of a process so far, in clock ticks (user and system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# The game listens in a runtime folder of the test's own; the socket is named
# after the settings file's path.
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
name="vellomar-$(printf '%s' "$ini" | sha1sum | cut -c1-16)"
addresses=("$XDG_RUNTIME_DIR/vellomar/$name" "$XDG_RUNTIME_DIR/$name" "@$name-$(id -u)")

known_board
write_board_settings "$ini" 0

(ulimit -n 1000 && cd /tmp && exec "$game/vellomar") >"$scratch/game.log" 2>&1 &
GAME_PID=$!
MAIN_WIN=$(wait_window Vellomar 60) || { cat "$scratch/game.log"; fail "the main window did not appear"; }
find_table_top "$scratch/start.png"
wait_for 30 aces_shown "$scratch/start.png" || fail "the saved board did not come back"

# --- 1,000 idle connections ----------------------------------------------------------------
stop="$scratch/stop"
rm -f "$stop"
/usr/bin/python3 "$here/local_clients.py" "$stop" idle 1000 "${addresses[@]}" >"$scratch/idle.out" 2>&1 &
clients=$!
idle_done() { [ -s "$scratch/idle.out" ]; }
wait_for 120 idle_done || fail "the idle connections were not all tried"
cat "$scratch/idle.out"
grep -q "opened" "$scratch/idle.out" || fail "the game listens nowhere: $(cat "$scratch/idle.out")"
kill -0 "$GAME_PID" 2>/dev/null || { cat "$scratch/game.log"; fail "the game ended under the idle connections"; }

# Not spinning: less than half of the time on a processor.
before=$(cpu_ticks "$GAME_PID")
sleep 3
spent=$(($(cpu_ticks "$GAME_PID") - before))
[ "$spent" -lt $((3 * $(getconf CLK_TCK) / 2)) ] || fail "the game spins with the connections open: $spent ticks in 3 s"

focus "$MAIN_WIN"
click_slot 6
click_slot 12
wait_for 20 aces_gone "$scratch/pair.png" || { cat "$scratch/game.log"; fail "the pair was not removed with 1,000 connections open"; }
kill -0 "$GAME_PID" 2>/dev/null || { cat "$scratch/game.log"; fail "the game ended when the pair was played"; }
touch "$stop"
wait "$clients"

# --- 300 over-long messages ------------------------------------------------------------------
rss_before=$(resident_kb "$GAME_PID")
rm -f "$stop"
/usr/bin/python3 "$here/local_clients.py" "$stop" long 300 "${addresses[@]}" >"$scratch/long.out" 2>&1 &
clients=$!
long_done() { [ -s "$scratch/long.out" ]; }
wait_for 120 long_done || fail "the long messages were not all tried"
cat "$scratch/long.out"
sleep 1
rss_after=$(resident_kb "$GAME_PID")
touch "$stop"
wait "$clients"
echo "resident memory: $rss_before KiB, then $rss_after KiB"
[ $((rss_after - rss_before)) -lt 51200 ] || fail "the long messages took $(((rss_after - rss_before) / 1024)) MiB"

# --- A later copy still reaches it ---------------------------------------------------------
(cd /tmp && exec "$game/vellomar") >"$scratch/second.log" 2>&1 &
second=$!
wait_exit "$second" 30
status=$?
[ "$status" = 0 ] || { cat "$scratch/second.log"; fail "the later copy ended with status $status"; }

finish_game 60
code[6]=0; code[12]=0; visible[6]=0; visible[12]=0
free[6]=0; free[12]=0; free[5]=1; free[11]=1
check_board_keys "$ini" "$scratch/board.diff" "the pair played among the connections is not in the settings file"
echo "PASS: 1,000 idle connections and 300 over-long messages: the game plays on, neither spins nor grows, and still hears a later copy"
