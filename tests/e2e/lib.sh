# Shared pieces of the end-to-end scripts: a private X server, a private copy of
# the game, and waiting for its windows. Sourced, not run.
set -u

fail() { echo "FAIL: $*"; exit 1; }

# start_xvfb: starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
    command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/install-deps)"
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 100); do
        [ -s "$fdfile" ] && break
        sleep 0.1
    done
    [ -s "$fdfile" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$fdfile")"
    rm -f "$fdfile"
}

stop_xvfb() { [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null || true; }

# copy_game <binary> <folder>: the program and everything beside it, into a folder of its own.
copy_game() {
    local bin_dir
    bin_dir=$(dirname "$1")
    mkdir -p "$2"
    cp "$bin_dir"/vellomar "$bin_dir"/*.wav "$bin_dir"/vellomar.HLP "$2"/
}

# wait_window <name> [seconds]: prints the id of the first window with that exact name.
wait_window() {
    local name=$1 limit=${2:-60} id
    for _ in $(seq 1 $((limit * 10))); do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# wait_exit <pid> [seconds]: waits for the process and returns its status; 124 on time-out.
wait_exit() {
    local pid=$1 limit=${2:-30}
    for _ in $(seq 1 $((limit * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            return $?
        fi
        sleep 0.1
    done
    return 124
}

# focus <window>: gives the keyboard to the window (there is no window manager).
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.3; }

# shot <file>: a screenshot of the whole screen.
shot() { import -window root "$1"; }
