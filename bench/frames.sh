#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The frames that reach the screen during the motion of the modern looks, against a
# bare Qt window that moves 52 plain rectangles the same way (bench/frames/bare_motion.cpp).
# Each program runs maximised under openbox on an X server of its own (Xvfb, 24 bits),
# at 1920 x 1080 and then 3840 x 2160; the two are measured in turn, round after round,
# so that both see the same load. The game shows the known board in Moderne, with its
# sound and its solution line off (no solver thread runs between the frames).
#
# A watcher (bench/frames/frame_watch.cpp) presses the key that starts a motion and
# listens to the X server's damage on the window: a frame is a burst of drawing, and
# its time is when the watcher hears of its last rectangle. For each motion: the gaps
# from the key to the first frame and from each frame to the next, until the last
# frame of the motion. Reported per program, size and motion: frames per motion, the
# median, 99th percentile and longest gap, and the processor time the whole program
# spent on a motion (all its threads). The game also writes the time each frame took
# it to paint and flush (VELLOMAR_FRAME_TIMES): its median and 99th percentile.
#   A pair: the bottom cards of the first two columns taken (Space on the second,
#   the first selected), then taken back (Ctrl+Z); in the bare window "p", twice.
#   A deal: Ctrl+N, a new level-2 deal, 52 cards from the stack; in the bare window "d".
# Goal, at 3840 x 2160 for a deal: no gap over 33 ms, a 99th percentile of at most
# 16.7 ms (one 60 Hz frame), and both within 1.5 times the bare window's.
#   bench/frames.sh <vellomar> <bench_bare_motion> <bench_frame_watch> [rounds] [sizes...]
set -u
game=${1:?usage: frames.sh <vellomar> <bench_bare_motion> <bench_frame_watch> [rounds] [sizes...]}
bare=${2:?usage: frames.sh <vellomar> <bench_bare_motion> <bench_frame_watch> [rounds] [sizes...]}
watch=${3:?usage: frames.sh <vellomar> <bench_bare_motion> <bench_frame_watch> [rounds] [sizes...]}
rounds=${4:-10}
game=$(realpath "$game") bare=$(realpath "$bare") watch=$(realpath -q "$watch")
shift 4 2>/dev/null || shift $#
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1920x1080 3840x2160)
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/e2e/lib.sh"

if [ ! -x "$watch" ]; then
    echo "frames: skipped, no $watch (it needs libxcb-damage0-dev and libxcb-xtest0-dev: scripts/install-deps)"
    exit 0
fi
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "frames: skipped, $tool is not installed (scripts/install-deps)"; exit 0; }
done

work=$(mktemp -d)
scratch=$work
copy_game "$game" "$work/game"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
# openbox maximises every window it manages, as a player would.
cat >"$work/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application class="*" type="normal"><maximized>yes</maximized></application>
  </applications>
</openbox_config>
EOF

# One X server and window manager for each program: "bare" and "game".
declare -A DISPLAY_OF XVFB_OF WM_OF PID_OF WIN_OF
cleanup() {
    local who
    for who in "${!PID_OF[@]}"; do kill "${PID_OF[$who]}" 2>/dev/null; done
    for who in "${!WM_OF[@]}"; do kill "${WM_OF[$who]}" 2>/dev/null; done
    for who in "${!XVFB_OF[@]}"; do kill "${XVFB_OF[$who]}" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# server <who> <size>: an X server with openbox for one program; its display in DISPLAY_OF.
server() {
    local who=$1 size=$2
    XVFB_SCREEN="${size}x24" start_xvfb
    DISPLAY_OF[$who]=$DISPLAY
    XVFB_OF[$who]=$XVFB_PID
    XDG_CONFIG_HOME="$work/wm" openbox --config-file "$work/openbox.xml" --sm-disable >"$work/openbox-$who.log" 2>&1 &
    WM_OF[$who]=$!
    wait_for 20 _window_manager_running || { cat "$work/openbox-$who.log"; fail "openbox did not start"; }
}

stop_all() {
    local who
    for who in "${!PID_OF[@]}"; do
        kill "${PID_OF[$who]}" 2>/dev/null
        wait "${PID_OF[$who]}" 2>/dev/null
    done
    for who in "${!WM_OF[@]}"; do kill "${WM_OF[$who]}" 2>/dev/null; done
    for who in "${!XVFB_OF[@]}"; do kill "${XVFB_OF[$who]}" 2>/dev/null; done
    wait 2>/dev/null
    PID_OF=() WM_OF=() XVFB_OF=() WIN_OF=()
}

# The processor time of a process and all its threads, dead ones included, in ms.
cpu_ms() { awk '{ print ($14 + $15) * 1000 / '"$(getconf CLK_TCK)"' }' "/proc/$1/stat"; }

# measure <who> <motion> <seconds> <key>: one motion, watched; its frames and its
# processor time appended to $work/<who>-<motion>.txt, one motion a line:
# "<cpu ms> <gap> <gap> ..." (the gaps in ms, from the key on).
measure() {
    local who=$1 motion=$2 seconds=$3 key=$4 before after
    export DISPLAY=${DISPLAY_OF[$who]}
    before=$(cpu_ms "${PID_OF[$who]}")
    "$watch" "${WIN_OF[$who]}" "$seconds" "$key" >"$work/watch.txt" || fail "the watcher failed"
    after=$(cpu_ms "${PID_OF[$who]}")
    awk -v cpu="$(awk -v a="$after" -v b="$before" 'BEGIN { print a - b }')" '
        /^key / { key = $2 }
        /^frame / { t[++n] = $2 }
        END {
            line = cpu
            last = 0
            for (i = 1; i <= n; i++) { line = line " " (t[i] - last); last = t[i] }
            print line
        }' "$work/watch.txt" >>"$work/$who-$motion.txt"
    grep '^key ' "$work/watch.txt" | awk -v m="$motion" -v s="$seconds" '{ print m, $2, $2 + s * 1000 }' \
        >>"$work/$who-windows.txt"
}

# The game's settings: the known board, Moderne, no sound, no solution line.
game_settings() {
    known_board
    {
        printf '[Form1]\r\nSauvAuto=1\r\nGauche=0\r\nHaut=0\r\nLargeur=800\r\nHauteur=570\r\nMnuSon=0\r\n'
        printf 'PartieGG=0\r\nCgagne=0\r\nApparence=Moderne\r\nIndicateurSolution=0\r\n'
        board_sections
    } >"$work/game/vellomar.ini"
}

start_program() {
    local who=$1 title=$2
    shift 2
    export DISPLAY=${DISPLAY_OF[$who]}
    (cd /tmp && exec "$@") >"$work/$who.log" 2>&1 &
    PID_OF[$who]=$!
    WIN_OF[$who]=$(wait_window "$title" 60) || { cat "$work/$who.log"; fail "no window for $who"; }
    sleep 2
    activate "${WIN_OF[$who]}"
}

percentile() { sort -n | awk -v p="$1" '{ v[NR] = $1 } END { i = int(NR * p / 100) + 1; if (i > NR) i = NR; print v[i] }'; }

# report <size> <motion>: the two programs' figures side by side.
report() {
    local size=$1 motion=$2 who frames p50 p99 max cpu paint
    for who in bare game; do
        local file="$work/$who-$motion.txt"
        [ -s "$file" ] || continue
        frames=$(awk '{ print NF - 1 }' "$file" | percentile 50)
        p50=$(awk '{ for (i = 2; i <= NF; i++) print $i }' "$file" | percentile 50)
        p99=$(awk '{ for (i = 2; i <= NF; i++) print $i }' "$file" | percentile 99)
        max=$(awk '{ for (i = 2; i <= NF; i++) print $i }' "$file" | percentile 100)
        cpu=$(awk '{ s += $1 } END { printf "%.0f", s / NR }' "$file")
        paint=""
        if [ "$who" = game ] && [ -s "$work/frames.txt" ]; then
            # The game's own painting, for the frames inside the windows of this motion.
            paint=$(awk -v m="$motion" 'FNR == NR { if ($1 == m) { from[++n] = $2; to[n] = $3 } next }
                { for (i = 1; i <= n; i++) if ($2 >= from[i] && $2 <= to[i]) { print $3 - $2; break } }' \
                "$work/game-windows.txt" "$work/frames.txt" >"$work/paint.txt"
                echo "  paint and flush: median $(percentile 50 <"$work/paint.txt") ms, p99 $(percentile 99 <"$work/paint.txt") ms")
        fi
        printf '%-5s %-9s %-5s %3s frames  gaps: median %3s ms  p99 %3s ms  longest %3s ms  processor %4s ms%s\n' \
            "$motion" "$size" "$who" "$frames" "$p50" "$p99" "$max" "$cpu" "$paint"
        eval "${who}_p99=$p99 ${who}_max=$max"
    done
    if [ "$motion" = deal ] && [ "$size" = 3840x2160 ]; then
        awk -v gp="$game_p99" -v gm="$game_max" -v bp="$bare_p99" -v bm="$bare_max" 'BEGIN {
            ok = gm <= 33 && gp <= 16.7
            rel = gp <= 1.5 * bp && gm <= 1.5 * bm
            printf "goal, a deal at 3840x2160: longest gap %d ms (<= 33), p99 %d ms (<= 16.7): %s;", gm, gp, ok ? "met" : "NOT met"
            printf " against the bare window (x%.2f, x%.2f; <= 1.5): %s\n", gp / bp, gm / bm, rel ? "met" : "NOT met"
        }'
    fi
}

for size in "${sizes[@]}"; do
    rm -f "$work"/bare-*.txt "$work"/game-*.txt "$work/frames.txt"
    server bare "$size"
    server game "$size"
    start_program bare "bare motion" "$bare"
    game_settings
    VELLOMAR_FRAME_TIMES="$work/frames.txt" start_program game Vellomar "$work/game/vellomar"
    # The keyboard to the table: a click on the felt at the bottom right corner.
    export DISPLAY=${DISPLAY_OF[game]}
    w=${size%x*} h=${size#*x}
    xdotool mousemove $((w - 4)) $((h - 4)) click 1
    sleep 0.5
    for _ in $(seq 1 "$rounds"); do
        measure bare pair 0.6 p
        sleep 0.3
        measure bare undo 0.6 p
        export DISPLAY=${DISPLAY_OF[game]}
        # The first card selected and the focus on the second, before the key measured.
        xdotool key Left space Right
        sleep 0.5
        measure game pair 0.6 space
        sleep 0.3
        measure game undo 0.6 ctrl+z
        sleep 0.3
    done
    for _ in $(seq 1 "$rounds"); do
        measure bare deal 1.2 d
        sleep 0.3
        measure game deal 1.2 ctrl+n
        sleep 0.3
    done
    echo "window ${size}, maximised, $rounds rounds"
    report "$size" pair
    report "$size" undo
    report "$size" deal
    stop_all
done
