#!/usr/bin/env bash
# Plays a sound effect through the game's own sound module against a private
# PulseAudio server with a null sink, and checks that a playback stream shows up
# there. Usage: test_sound_stream.sh <path-to-vellomar> <scratch-dir>
# Skipped (exit 0) only when no sound server can be started on this machine.
set -u

binary=${1:?usage: test_sound_stream.sh <path-to-vellomar> <scratch-dir>}
scratch_root=${2:?usage: test_sound_stream.sh <path-to-vellomar> <scratch-dir>}

bin_dir=$(cd "$(dirname "$binary")" && pwd)
build_dir=$(dirname "$bin_dir")
test_program="$build_dir/tests/tst_sound"
if [ ! -x "$test_program" ]; then
    echo "FAIL: $test_program is missing; build the target tst_sound first"
    exit 1
fi
for w in rien clic accueil err fin gagne perdu; do
    if [ ! -s "$bin_dir/$w.wav" ]; then
        echo "FAIL: $bin_dir/$w.wav is missing"
        exit 1
    fi
done

skip() {
    echo "SKIPPED: $*"
    exit 0
}

command -v pulseaudio >/dev/null 2>&1 || skip "pulseaudio is not installed"
command -v pactl >/dev/null 2>&1 || skip "pactl is not installed"

mkdir -p "$scratch_root"
work=$(mktemp -d "$scratch_root/sound_stream.XXXXXX")
mkdir -p "$work/run" "$work/home" "$work/state"
chmod 700 "$work/run"
socket="$work/run/native"

# Everything the server and its clients keep goes into the scratch folder, so
# neither a desktop's own sound server nor other test runs are disturbed.
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$work/home/.config"
export PULSE_RUNTIME_PATH="$work/run/pulse"
export PULSE_STATE_PATH="$work/state"
export PULSE_SERVER="unix:$socket"
unset PULSE_COOKIE DBUS_SESSION_BUS_ADDRESS

server_pid=""
cleanup() {
    if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid" 2>/dev/null
        for _ in $(seq 1 20); do
            kill -0 "$server_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# As root, pulseaudio only warns when run per user (--system=false); -n skips
# the machine's default.pa so only the modules below are loaded.
pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit=yes \
    --use-pid-file=no -n --log-target=stderr \
    --load="module-null-sink sink_name=vellomar_null" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
    >"$work/pulseaudio.log" 2>&1 &
server_pid=$!

ready=no
for _ in $(seq 1 50); do
    if pactl info >/dev/null 2>&1; then
        ready=yes
        break
    fi
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
if [ "$ready" != yes ]; then
    echo "--- pulseaudio log"
    tail -n 20 "$work/pulseaudio.log"
    skip "the private PulseAudio server did not start"
fi
echo "sound server up: $(pactl info | grep -E '^(Server Version|Default Sink):' | tr '\n' ' ')"

if [ -n "$(pactl list short sink-inputs)" ]; then
    echo "FAIL: the fresh server already has playback streams"
    exit 1
fi

output=$(VELLOMAR_SOUND_SERVER_TEST=1 VELLOMAR_TEST_BIN_DIR="$bin_dir" QT_QPA_PLATFORM=offscreen \
    timeout 20 "$test_program" streamReachesTheSoundServer newSoundCutsOffTheOneStillPlaying 2>&1)
status=$?
echo "$output"
if [ $status -ne 0 ]; then
    echo "FAIL: the sound test program ended with status $status"
    exit 1
fi
# A skip would also end with status 0: both checks must really have run.
for t in streamReachesTheSoundServer newSoundCutsOffTheOneStillPlaying; do
    if ! grep -q "^PASS   : TestSound::$t()" <<<"$output"; then
        echo "FAIL: $t did not pass against the sound server"
        exit 1
    fi
done
echo "PASS: sound effects reach the sound server"
exit 0
