#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up against a bare Qt window: each program is started in turn, several
# times, under a private Xvfb, first without a sound server and then with a
# private PulseAudio one. For each start: the time from exec to the first frame
# of the main window (the program prints it when VELLOMAR_FIRST_FRAME is set),
# and the resident memory once idle (2 s after the first frame).
#   bench/startup.sh <vellomar> <bare-window> [starts]
set -u
game=${1:?usage: startup.sh <vellomar> <bare-window> [starts]}
bare=${2:?usage: startup.sh <vellomar> <bare-window> [starts]}
starts=${3:-9}
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/e2e/lib.sh"

work=$(mktemp -d)
mkdir -p "$work/run" "$work/home" "$work/state"
chmod 700 "$work/run"
# The game copied with its files, its settings in the copy's folder: a first start each time.
copy_game "$game" "$work/game"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export PULSE_RUNTIME_PATH="$work/run/pulse" PULSE_STATE_PATH="$work/state"
unset PULSE_COOKIE DBUS_SESSION_BUS_ADDRESS
server_pid=""
stop_server() {
    [ -n "$server_pid" ] || return 0
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=""
}
trap 'stop_server; stop_xvfb; rm -rf "$work"' EXIT

start_xvfb
# A pipe nobody writes to: reading it with a timeout is a pause without a process.
exec {pause}<> <(:)

# one_start <program> <log>: prints "<ms to first frame> <resident KiB>".
one_start() {
    local program=$1 log=$2 t0 frame pid rss
    rm -f "$work/game/vellomar.ini"
    t0=${EPOCHREALTIME/./}
    VELLOMAR_FIRST_FRAME=1 "$program" >"$log.out" 2>"$log" &
    pid=$!
    # Waiting takes no process of its own: on a small machine a poller started every
    # few milliseconds would take its share of the processors from the program measured.
    # (The time is the program's own mark; the waiting only has to see it.)
    local line="" _
    for _ in $(seq 1 250); do
        IFS= read -r line <"$log.out" || true
        [ "${line%% *}" = first-frame ] && break
        read -r -t 0.02 -u "$pause" _ || true
    done
    frame=""
    [ "${line%% *}" = first-frame ] && frame=${line#first-frame }
    if [ -z "$frame" ]; then
        kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
        echo "no first frame from $program:" >&2
        cat "$log.out" "$log" >&2
        return 1
    fi
    sleep 2
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    # EPOCHREALTIME is in microseconds, the marker in nanoseconds.
    echo "$(( (frame / 1000 - t0) / 1000 )).$(( (frame / 1000 - t0) % 1000 / 100 )) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# measure <label>: both programs in turn, then the figures.
measure() {
    local label=$1 i
    : >"$work/bare.txt"
    : >"$work/game.txt"
    for i in $(seq 1 "$starts"); do
        one_start "$bare" "$work/bare.log" >>"$work/bare.txt" || return 1
        one_start "$work/game/vellomar" "$work/game.log" >>"$work/game.txt" || return 1
    done
    local bare_ms game_ms bare_kib game_kib
    bare_ms=$(cut -d' ' -f1 "$work/bare.txt" | median)
    game_ms=$(cut -d' ' -f1 "$work/game.txt" | median)
    bare_kib=$(cut -d' ' -f2 "$work/bare.txt" | median)
    game_kib=$(cut -d' ' -f2 "$work/game.txt" | median)
    awk -v label="$label" -v n="$starts" -v bt="$bare_ms" -v gt="$game_ms" -v bm="$bare_kib" -v gm="$game_kib" 'BEGIN {
        ratio = gt / bt
        printf "%s (median of %d starts each)\n", label, n
        printf "  bare Qt window   first frame %7.1f ms   resident %6.1f MiB\n", bt, bm / 1024
        printf "  Vellomar         first frame %7.1f ms   resident %6.1f MiB\n", gt, gm / 1024
        printf "  ratio %.2f (goal <= 1.20: %s)   memory %.1f MiB (goal <= 36: %s)\n", ratio,
               ratio <= 1.20 ? "met" : "NOT met", gm / 1024, gm / 1024 <= 36 ? "met" : "NOT met"
    }'
}

export PULSE_SERVER="unix:$work/run/none"
measure "Without a sound server"

if command -v pulseaudio >/dev/null 2>&1; then
    socket="$work/run/native"
    pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit=yes --use-pid-file=no -n \
        --log-target=stderr --load="module-null-sink sink_name=bench_null" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
        --load="module-always-sink" 2>"$work/pulse.log" &
    server_pid=$!
    export PULSE_SERVER="unix:$socket"
    for _ in $(seq 1 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    if pactl info >/dev/null 2>&1; then
        measure "With a PulseAudio server"
    else
        echo "With a PulseAudio server: skipped, the server did not start"
    fi
    stop_server
fi
