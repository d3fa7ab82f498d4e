# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the end-to-end scripts: a private X server, a private copy of
# the game, and waiting for its windows. Sourced, not run.
set -u

fail() { echo "FAIL: $*"; exit 1; }

# own_dbus_session "$@": runs the calling script again inside a D-Bus session of its
# own (the accessibility tree travels on it), once; call it first, with the script's arguments.
own_dbus_session() {
    if [ -z "${VELLOMAR_OWN_DBUS_SESSION:-}" ]; then
        export VELLOMAR_OWN_DBUS_SESSION=1
        exec dbus-run-session -- bash "$0" "$@"
    fi
}

# start_xvfb: starts Xvfb on a free display and exports DISPLAY. The screen is
# 1280 x 1024 unless XVFB_SCREEN gives another (WIDTHxHEIGHTxDEPTH).
start_xvfb() {
    command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/install-deps)"
    local fdfile
    fdfile=$(mktemp)
    # -noreset: the server lives on when its last client leaves, as a desktop's does.
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$fdfile" >/dev/null 2>&1 &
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
    cp "$bin_dir"/vellomar "$bin_dir"/libvellomar-sound.so "$bin_dir"/*.wav "$bin_dir"/vellomar.HLP "$bin_dir"/vellomar_en.HLP "$2"/
}

# fresh_scratch <name> <path-to-vellomar> <scratch-dir>: an empty folder
# <scratch-dir>/<name> for the script (read-only leftovers included). Sets binary and scratch.
fresh_scratch() {
    binary=${2:?usage: <path-to-vellomar> <scratch-dir>}
    scratch=${3:?usage: <path-to-vellomar> <scratch-dir>}/$1
    [ -d "$scratch" ] && chmod -R u+w "$scratch"
    rm -rf "$scratch"
    mkdir -p "$scratch"
}

# begin_test <name> <path-to-vellomar> <scratch-dir>: a fresh copy of the game in
# $scratch/game (scratch being <scratch-dir>/<name>) and a private X server,
# stopped when the script ends. Sets binary and scratch.
begin_test() {
    fresh_scratch "$@"
    copy_game "$binary" "$scratch/game"
    start_xvfb
    trap stop_xvfb EXIT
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

# --- Driving the game ------------------------------------------------------------

# wait_for <seconds> <command...>: polls the command every 0.2 s until it succeeds.
wait_for() {
    local limit=$1 i
    shift
    for i in $(seq 1 $((limit * 5))); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# pixel <png> <x> <y>: the colour of one pixel, as srgb(r,g,b).
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# start_game <game-folder> <log> [argument...]: starts the copied program from a
# neutral folder (the settings file is found beside the program, not in the current
# folder) with those arguments and waits for its main window; sets GAME_PID and MAIN_WIN.
start_game() {
    local folder=$1 log=$2
    shift 2
    (cd /tmp && exec "$folder/vellomar" "$@") >"$log" 2>&1 &
    GAME_PID=$!
    MAIN_WIN=$(wait_window Vellomar 60) || { cat "$log"; fail "the main window did not appear"; }
}

# The table area lies under the menu bar: TABLE_Y is its top in screen pixels
# (the main window stands at 0, 0). Found on a screenshot as the first row of
# table green on the left edge, once the window is painted.
TABLE_Y=""
_find_table_top() {
    local shotfile=$1 y
    shot "$shotfile" || return 1
    y=$(convert "$shotfile" -crop 1x80+5+0 +repage txt:- 2>/dev/null |
        awk -F'[,: ]+' '/#008000/ { print $2; exit }')
    [ -n "$y" ] || return 1
    TABLE_Y=$y
}
# find_table_top <scratch-png>: sets TABLE_Y; fails when the table never shows.
find_table_top() {
    local i
    for i in $(seq 1 150); do
        _find_table_top "$1" && return 0
        sleep 0.2
    done
    fail "the green table never showed"
}

# find_table_top_any <scratch-png>: the same for a table of any look: the first row
# on the left edge that is no longer the menu bar's colour (taken at its top row).
find_table_top_any() {
    local i y
    for i in $(seq 1 150); do
        if shot "$1"; then
            y=$(convert "$1" -crop 1x120+5+0 +repage -depth 8 txt:- 2>/dev/null |
                awk -F'[,: ]+' 'NR == 2 { bar = $6 } NR > 2 && $6 != bar { print $2; exit }')
            if [ -n "$y" ] && [ "$y" -gt 5 ]; then
                TABLE_Y=$y
                return 0
            fi
        fi
        sleep 0.2
    done
    fail "the table never showed"
}

# click_table <x> <y>: a left click at a point of the table area.
click_table() {
    xdotool mousemove "$1" $((TABLE_Y + $2)) click 1
    sleep 0.2
}

# slot_point <slot>: a point of the table area on the part of the slot's card
# that stays visible when cards lie over it (the top band of a column card).
slot_point() {
    local s=$1
    if [ "$s" -le 48 ]; then
        echo $((50 + 87 * ((s - 1) / 6) + 35)) $((10 + 30 * ((s - 1) % 6) + 15))
    else
        echo $((224 + 87 * (s - 49) + 35)) $((276 + 48))
    fi
}

# click_slot <slot>: clicks the card of a slot.
click_slot() { click_table $(slot_point "$1"); }

# Buttons of the table, by the centre of their rectangles.
click_solution_button() { click_table $((131 + 37)) $((420 + 12)); }
click_undo_button() { click_table $((485 + 65)) $((420 + 12)); }

# button_enabled <png of the screen> <left> <width>: whether the button of the
# bottom row (top 420, height 25) at that place is enabled. Only the inside is
# looked at, away from the border: an enabled caption is black, a disabled one grey.
button_enabled() {
    convert "$1" -crop $(($3 - 20))x13+$(($2 + 10))+$((TABLE_Y + 426)) +repage -format "%[fx:minima.r]" info: |
        awk '{ exit !($1 < 0.3) }'
}

# table_shot <png>: a screenshot of the main window only (800 x 570 at 0, 0).
table_shot() { import -window root -crop 800x570+0+0 +repage "$1"; }

# face_colour <png of the screen>: the colour at the middle of the status face's cheek.
face_colour() { pixel "$1" $((83 + 8)) $((TABLE_Y + 416 + 16)); }
# The smiling face is yellow; the sad one is orange, with much less green.
face_is_happy() { awk -F'[(),]' '{ exit !($2 > 200 && $3 > 170 && $4 < 120) }' <<<"$(face_colour "$1")"; }
face_is_sad() { awk -F'[(),]' '{ exit !($2 > 200 && $3 < 160 && $4 < 80) }' <<<"$(face_colour "$1")"; }

# ini_get <file> <section> <key>: a value of an ini file, sections and keys in any case.
ini_get() {
    awk -v sec="$2" -v key="$3" '
        BEGIN { sec = tolower(sec); key = tolower(key) }
        /^[ \t]*\[/ { s = $0; gsub(/^[ \t]*\[|\][ \t\r]*$/, "", s); cur = tolower(s); next }
        cur == sec {
            i = index($0, "="); if (!i) next
            k = substr($0, 1, i - 1); gsub(/[ \t]/, "", k)
            if (tolower(k) == key) { v = substr($0, i + 1); gsub(/[ \t\r]/, "", v); print v; exit }
        }' "$1"
}

# board_keys <file>: the three board sections, one "section carte<n>=value" line per key.
board_keys() {
    local sec n
    for sec in nCardArray sCarteLibre sCVisible; do
        for n in $(seq 1 52); do
            echo "$sec carte$n=$(ini_get "$1" "$sec" "carte$n")"
        done
    done
}

# finish_game [seconds]: Esc in the main window, then waits for the program's exit
# and fails unless its status is 0.
finish_game() {
    local status
    focus "$MAIN_WIN"
    xdotool key Escape
    wait_exit "$GAME_PID" "${1:-60}"
    status=$?
    [ "$status" = 0 ] || fail "the program exited with status $status"
}

# --- A known board in the settings file -----------------------------------------------

# known_board: fills the arrays code, free and visible (indexes 1..52) with the
# known board: codes 1..52 in slot order, except that the ace of clubs (1) and
# the ace of diamonds (14) lie at the bottom of columns 1 and 2 (slots 6 and 12),
# so they make a pair of free cards; codes 6 and 12 take their places. Fresh-deal
# flags: the bottom card of each column and the reserve are free, every card is
# visible. Scripts change the arrays to describe other boards.
known_board() {
    local s
    declare -ga code free visible
    for s in $(seq 1 52); do
        code[s]=$s
        if [ $((s % 6)) = 0 ] || [ "$s" -gt 48 ]; then free[s]=1; else free[s]=0; fi
        visible[s]=1
    done
    code[1]=6; code[6]=1; code[12]=14; code[14]=12
}

# board_sections: the three board sections of the arrays, as the game writes them.
board_sections() {
    local n
    printf '[nCardArray]\r\n'
    for n in $(seq 1 52); do printf 'carte%d=%d\r\n' "$n" "${code[n]}"; done
    printf '[sCarteLibre]\r\n'
    for n in $(seq 1 52); do printf 'carte%d=%d\r\n' "$n" "${free[n]}"; done
    printf '[sCVisible]\r\n'
    for n in $(seq 1 52); do printf 'carte%d=%d\r\n' "$n" "${visible[n]}"; done
}

# write_board_settings <ini> <Cgagne>: a settings file with automatic save on, a
# level-2 game (no solution) and the board of the arrays.
write_board_settings() {
    {
        printf '[Form1]\r\nSauvAuto=1\r\nGauche=0\r\nHaut=0\r\nLargeur=800\r\nHauteur=570\r\nMnuSon=1\r\nPartieGG=0\r\nCgagne=%s\r\n' "$2"
        board_sections
    } >"$1"
}

# write_game_file <file>: a saved game (*.vlm) holding the board of the arrays, level 2.
write_game_file() {
    {
        printf '[Form1]\r\nCgagne=0\r\nPartieGG=0\r\n'
        board_sections
    } >"$1"
}

# expected_board_keys: the board of the arrays as board_keys prints it.
expected_board_keys() {
    local n
    for n in $(seq 1 52); do echo "nCardArray carte$n=${code[n]}"; done
    for n in $(seq 1 52); do echo "sCarteLibre carte$n=${free[n]}"; done
    for n in $(seq 1 52); do echo "sCVisible carte$n=${visible[n]}"; done
}

# check_board_keys <ini> <diff-file> <what>: fails with <what> unless the file holds the board of the arrays.
check_board_keys() {
    diff <(expected_board_keys) <(board_keys "$1") >"$2" || { cat "$2"; fail "$3"; }
}

# Whether a screen pixel is black, red or the table green, roughly.
is_black() { awk -F'[(),]' '{ exit !($2 < 80 && $3 < 80 && $4 < 80) }' <<<"$1"; }
is_red() { awk -F'[(),]' '{ exit !($2 > 150 && $3 < 90 && $4 < 90) }' <<<"$1"; }
green="srgb(0,128,0)"

# A point inside the big centre pip of the card at the bottom of column c (slot 6c),
# an ace in the known board.
ace_centre() { echo $((50 + 87 * ($1 - 1) + 35)) $((TABLE_Y + 160 + 48)); }
# A point near the bottom of the same card, below the card of row 5: green once it is removed.
card_foot() { echo $((50 + 87 * ($1 - 1) + 35)) $((TABLE_Y + 160 + 85)); }

# known_aces_shown <png of the screen>: the two aces of the known board are on the table.
known_aces_shown() { is_black "$(pixel "$1" $(ace_centre 1))" && is_red "$(pixel "$1" $(ace_centre 2))"; }
# open_known_game <program> <folder> <name> <out>: starts the program in <folder>
# (a physical path) with the saved game <name> given relative to it, waits for
# the game's full path in the caption and the known board's aces on the table,
# then closes it. Its output and screenshot go to <out>.log and <out>.png.
open_known_game() {
    (cd "$2" && exec "$1" "$3") >"$4.log" 2>&1 &
    GAME_PID=$!
    MAIN_WIN=$(wait_window "Vellomar $2/$3" 60) || { cat "$4.log"; fail "the saved game's path is not in the caption"; }
    find_table_top "$4.png"
    _known_aces_on_table() { table_shot "$1" && known_aces_shown "$1"; }
    wait_for 30 _known_aces_on_table "$4.png" || fail "the saved game's board is not on the table"
    finish_game
}

# known_aces_gone <png of the screen>: the bottoms of columns 1 and 2 show the table.
known_aces_gone() { [ "$(pixel "$1" $(card_foot 1))" = "$green" ] && [ "$(pixel "$1" $(card_foot 2))" = "$green" ]; }

# --- A private sound server -------------------------------------------------------------

# start_sound_server <folder>: a PulseAudio server of our own with a null sink,
# everything it keeps in <folder>, so that neither a desktop's sound server nor
# other test runs are disturbed. Exports the variables its clients need; fails
# (status 1, its log on the output) when it cannot be started on this machine.
# stop_sound_server stops it.
SOUND_SERVER_PID=""
start_sound_server() {
    local work=$1 socket
    command -v pulseaudio >/dev/null 2>&1 && command -v pactl >/dev/null 2>&1 || return 1
    mkdir -p "$work/run" "$work/state"
    chmod 700 "$work/run"
    socket="$work/run/native"
    export XDG_RUNTIME_DIR="$work/run"
    export PULSE_RUNTIME_PATH="$work/run/pulse"
    export PULSE_STATE_PATH="$work/state"
    export PULSE_SERVER="unix:$socket"
    unset PULSE_COOKIE DBUS_SESSION_BUS_ADDRESS
    # As root, pulseaudio only warns when run per user (--system=false); -n skips
    # the machine's default.pa so only the modules below are loaded.
    pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit=yes \
        --use-pid-file=no -n --log-target=stderr \
        --load="module-null-sink sink_name=vellomar_null" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
        >"$work/pulseaudio.log" 2>&1 &
    SOUND_SERVER_PID=$!
    for _ in $(seq 1 50); do
        pactl info >/dev/null 2>&1 && return 0
        kill -0 "$SOUND_SERVER_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "--- pulseaudio log"
    tail -n 20 "$work/pulseaudio.log"
    return 1
}

stop_sound_server() {
    local pid=$SOUND_SERVER_PID
    [ -n "$pid" ] || return 0
    SOUND_SERVER_PID=""
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        for _ in $(seq 1 20); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null || true
}

# --- The installed game ------------------------------------------------------------------

# build_dir <path-to-vellomar>: the build tree the program was built in (it lies in its bin/).
build_dir() { (cd "$(dirname "$1")/.." && pwd); }

# install_staging <path-to-vellomar> <destdir> <log>: installs that build under /usr
# inside <destdir>, as a package would (cmake --install with DESTDIR).
install_staging() {
    DESTDIR="$2" cmake --install "$(build_dir "$1")" --prefix /usr >"$3" 2>&1 || { cat "$3"; fail "cmake --install failed"; }
}

# installed_files: every file an installation puts under its prefix, one a line.
installed_files() {
    local w s
    echo bin/vellomar
    echo "$SOUND_MODULE"
    for w in rien clic accueil err fin gagne perdu; do echo "share/vellomar/$w.wav"; done
    echo share/vellomar/vellomar.HLP
    echo share/vellomar/vellomar_en.HLP
    echo share/applications/org.vellomar.Vellomar.desktop
    echo share/metainfo/org.vellomar.Vellomar.metainfo.xml
    echo share/mime/packages/org.vellomar.Vellomar.xml
    echo share/icons/hicolor/scalable/apps/org.vellomar.Vellomar.svg
    for s in $ICON_SIZES; do echo "share/icons/hicolor/${s}x${s}/apps/org.vellomar.Vellomar.png"; done
    echo share/man/man6/vellomar.6.gz
    echo share/man/fr/man6/vellomar.6.gz
    echo share/doc/vellomar/copyright
    echo share/doc/vellomar/changelog.gz
}
ICON_SIZES="16 22 24 32 48 64 128 256"
# The sound module, in the library folder of the install (CMAKE_INSTALL_LIBDIR as configured).
SOUND_MODULE="lib/vellomar/plugins/libvellomar-sound.so"

# isolated_home <folder>: a fresh, empty home for the game, so it finds no settings
# of the machine's user and writes only there.
isolated_home() {
    rm -rf "$1"
    mkdir -p "$1"
    export HOME=$1
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_DOCUMENTS_DIR
}

# --- Under a window manager ---------------------------------------------------------------

# start_window_manager: openbox on the test's X server, as a desktop has one, with
# Debian's configuration and its own files under $scratch; waits until it manages
# the screen. stop_window_manager stops it.
WM_PID=""
_window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_window_manager() {
    command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps)"
    mkdir -p "$scratch/wm/config" "$scratch/wm/cache"
    XDG_CONFIG_HOME="$scratch/wm/config" XDG_CACHE_HOME="$scratch/wm/cache" \
        openbox --sm-disable >"$scratch/wm/openbox.log" 2>&1 &
    WM_PID=$!
    wait_for 20 _window_manager_running || { cat "$scratch/wm/openbox.log"; fail "openbox did not start"; }
}
stop_window_manager() {
    [ -n "$WM_PID" ] || return 0
    kill "$WM_PID" 2>/dev/null
    wait "$WM_PID" 2>/dev/null || true
    WM_PID=""
}

# begin_desktop_test <name> <path-to-vellomar> <scratch-dir>: begin_test, with
# openbox managing the X server's windows.
begin_desktop_test() {
    begin_test "$@"
    start_window_manager
    trap 'stop_window_manager; stop_xvfb' EXIT
}

# activate <window>: raises the window and gives it the keyboard through the window manager.
activate() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowactivate "$1"; sleep 0.3; }

# client_geometry <window>: left top width height of the window's own area, on the screen.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print x, y, w, h }'
}
# frame_extents <window>: left right top bottom of the frame the window manager put around it (0 0 0 0 for none).
frame_extents() {
    local e
    e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
    echo "${e:-0 0 0 0}"
}
# outer_geometry <window>: left top width height of the window with its frame: the
# bounds the settings file keeps.
outer_geometry() {
    local x y w h l r t b
    read -r x y w h <<<"$(client_geometry "$1")"
    read -r l r t b <<<"$(frame_extents "$1")"
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
# framed <window>: the window manager has put its frame around the window.
framed() { [ "$(frame_extents "$1")" != "0 0 0 0" ]; }
# overlap <x y w h> <x y w h>: whether two rectangles share a pixel.
overlap() { [ "$1" -lt $(($5 + $7)) ] && [ "$5" -lt $(($1 + $3)) ] && [ "$2" -lt $(($6 + $8)) ] && [ "$6" -lt $(($2 + $4)) ]; }
# press_until <window> <key> <seconds> <command...>: the key in the window until the
# command succeeds, three times at most: a key pressed while the window manager is
# still handing the window the keyboard may be lost.
press_until() {
    local win=$1 key=$2 limit=$3 try
    shift 3
    for try in 1 2 3; do
        activate "$win"
        xdotool key "$key"
        wait_for "$limit" "$@" && return 0
    done
    return 1
}
# quit_game: Esc in the main window until the program ends; fails unless its status is 0.
_game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
quit_game() {
    local status
    press_until "$MAIN_WIN" Escape 20 _game_ended || fail "Esc did not end the program"
    wait "$GAME_PID"
    status=$?
    [ "$status" = 0 ] || fail "the program exited with status $status"
}

# --- Under Wayland ------------------------------------------------------------------------

# start_weston: a headless weston of the test's own, as a Wayland desktop has a
# compositor, its socket in a runtime folder under $scratch; the game started after
# it runs on Qt's Wayland client (QT_QPA_PLATFORM=wayland), with no X server at all.
# --use-pixman: with GL, headless weston's screenshots hang; --debug lets
# weston-screenshooter take them. stop_weston stops it.
WESTON_PID=""
start_weston() {
    command -v weston >/dev/null || fail "weston is not installed (scripts/install-deps)"
    local run="$scratch/weston-run"
    mkdir -p "$run"
    chmod 700 "$run"
    export XDG_RUNTIME_DIR="$run"
    weston --backend=headless-backend.so --use-pixman --socket=wayland-vellomar --width=1280 --height=1024 \
        --idle-time=0 --debug >"$scratch/weston.log" 2>&1 &
    WESTON_PID=$!
    wait_for 20 test -S "$run/wayland-vellomar" || { cat "$scratch/weston.log"; fail "weston did not start"; }
    export WAYLAND_DISPLAY=wayland-vellomar QT_QPA_PLATFORM=wayland
    unset DISPLAY
}
stop_weston() {
    [ -n "$WESTON_PID" ] || return 0
    kill "$WESTON_PID" 2>/dev/null
    wait "$WESTON_PID" 2>/dev/null || true
    WESTON_PID=""
}

# weston_shot <png>: a screenshot of weston's whole output.
weston_shot() {
    local work="$scratch/weston-shots" file
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && timeout 20 weston-screenshooter) >/dev/null 2>&1 || return 1
    file=$(ls "$work"/*.png 2>/dev/null | head -n1)
    [ -n "$file" ] && mv "$file" "$1"
}

# green_share <png>: the share of the picture's pixels in the table's green (0..1).
green_share() {
    convert "$1" -alpha off -fill black +opaque "rgb(0,128,0)" -fill white -opaque "rgb(0,128,0)" \
        -format "%[fx:mean]" info:
}
