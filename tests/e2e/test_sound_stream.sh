#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a sound effect through the game's own sound module against a private
# PulseAudio server with a null sink, and checks that a playback stream shows up
# there. Usage: test_sound_stream.sh <path-to-vellomar> <scratch-dir>
# Skipped (exit 0) only when no sound server can be started on this machine.
set -u
. "$(dirname "$0")/lib.sh"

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

mkdir -p "$scratch_root"
work=$(mktemp -d "$scratch_root/sound_stream.XXXXXX")
mkdir -p "$work/home"
export HOME="$work/home"
export XDG_CONFIG_HOME="$work/home/.config"

cleanup() {
    stop_sound_server
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_sound_server "$work" || skip "the private PulseAudio server did not start"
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
