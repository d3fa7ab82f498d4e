#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings at exit on a full disk, with the real program. A settings file
# with automatic save on lies beside the program on a disk with no room left;
# after Esc the file must keep every byte, the error box "Vellomar" must show
# once, and the program must end with status 1 (the settings were not saved).
# The disk is full two ways: every write under the game's folder fails with
# ENOSPC through a preloaded library (any user), and, as root, a small tmpfs
# really filled (in a mount namespace of the test's own, so no mount outlives it).
# Usage: test_full_disk.sh <path-to-vellomar> <scratch-dir>
set -u
if [ "$(id -u)" = 0 ] && [ -z "${VELLOMAR_PRIVATE_MOUNTS:-}" ] &&
    unshare --mount --propagation private true 2>/dev/null; then
    VELLOMAR_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"

begin_test full_disk "$@"
disk="$scratch/disk"
mounted=""
cleanup() {
    [ -n "$mounted" ] && umount -l "$disk" 2>/dev/null
    stop_xvfb
}
trap cleanup EXIT
library=${VELLOMAR_FULL_DISK_LIBRARY:-$(dirname "$binary")/../tests/libvellomar_full_disk.so}
[ -f "$library" ] || fail "the full-disk library is missing: $library"

known_board

# exit_on_full_disk <folder> <what>: starts the game in folder (its settings file
# already there), presses Esc, answers the one error box, and checks the file and the status.
exit_on_full_disk() {
    local folder=$1 what=$2 box status i
    local ini="$folder/vellomar.ini"
    cp "$ini" "$scratch/before.ini"
    start_game "$folder" "$scratch/$what.log"
    find_table_top "$scratch/$what-start.png"
    focus "$MAIN_WIN"
    xdotool key Escape
    main_gone() { ! xdotool search --onlyvisible --name '^Vellomar$' 2>/dev/null | grep -qx "$MAIN_WIN"; }
    wait_for 20 main_gone || fail "$what: the main window stayed after Esc"
    box=$(wait_window Vellomar 30) || { cat "$scratch/$what.log"; fail "$what: no error box"; }
    shot "$scratch/$what-box.png"
    focus "$box"
    xdotool key Return
    # Once: no other box comes, and the program ends.
    for i in $(seq 1 20); do
        if xdotool search --onlyvisible --name '^Vellomar$' 2>/dev/null | grep -qvx "$box"; then
            fail "$what: a second error box"
        fi
        sleep 0.1
    done
    wait_exit "$GAME_PID" 30
    status=$?
    [ "$status" = 1 ] || { cat "$scratch/$what.log"; fail "$what: exit status $status, not 1"; }
    cmp -s "$scratch/before.ini" "$ini" || fail "$what: the settings file changed ($(wc -c <"$ini") bytes)"
    [ "$(ls -A "$folder" | grep -c '^vellomar\.ini')" = 1 ] ||
        fail "$what: files left beside the settings: $(ls -A "$folder")"
}

# --- A preloaded write that fails with ENOSPC under the game's folder ---------------------
write_board_settings "$scratch/game/vellomar.ini" 0
VELLOMAR_FULL_DISK=$(cd "$scratch/game" && pwd -P)
# The sanitizer's runtime wants to come first; here it comes second, which is harmless.
export LD_PRELOAD="$library" VELLOMAR_FULL_DISK ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
exit_on_full_disk "$VELLOMAR_FULL_DISK" preloaded
unset LD_PRELOAD VELLOMAR_FULL_DISK

# --- A real filesystem filled to its last block --------------------------------------------
if [ "$(id -u)" != 0 ]; then
    echo "SKIP: the tmpfs half needs root to mount; the preloaded full disk above covered the fault"
    echo "PASS: the settings file survives a full disk, and the error is shown once"
    exit 0
fi
mkdir -p "$disk"
# Room for the program and its files, and a little more, then filled.
size=$(( $(du -sk "$scratch/game" | cut -f1) + 512 ))
mount -t tmpfs -o "size=${size}k" tmpfs "$disk" || fail "could not mount a tmpfs"
mounted=1
cp -a "$scratch/game/." "$disk/"
write_board_settings "$disk/vellomar.ini" 0
dd if=/dev/zero of="$disk/remplissage" bs=4k 2>/dev/null
[ "$(df --output=avail "$disk" | tail -n1 | tr -d ' ')" = 0 ] || fail "the tmpfs is not full"
exit_on_full_disk "$disk" tmpfs
echo "PASS: the settings file survives a full disk (preloaded and real), and the error is shown once"
