#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The lock beside the settings file never keeps a window from appearing: a folder
# copied while the game runs starts a game of its own; a directory at the lock's
# path does not stop the start; a lock left by a copy of another user (root,
# killed) is no lock, even with that user's runtime folder taken by another one
# first, and nor is one another user's game holds in a folder both may write in.
# A running copy that does not answer is said so in a notice.
# Usage: test_instance_lock.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_test instance_lock "$@"
game=$(cd "$scratch/game" && pwd -P)
ini="$game/vellomar.ini"
main_windows() { xdotool search --onlyvisible --name '^Vellomar' 2>/dev/null | wc -l; }
caption() { xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME([A-Z_0-9]*) = "\(.*\)"$/\1/p'; }
# window_of <pid>: the main window of that process.
window_of() { xdotool search --all --onlyvisible --pid "$1" --name '^Vellomar' 2>/dev/null | head -n1; }
# close_copy <pid> <what>: Escape in its main window, status 0 expected.
close_copy() {
    local win status
    win=$(window_of "$1")
    [ -n "$win" ] || fail "$2: no window to close"
    focus "$win"
    xdotool key Escape
    wait_exit "$1" 60
    status=$?
    [ "$status" = 0 ] || fail "$2: the copy ended with status $status"
}

known_board
write_board_settings "$ini" 0
write_game_file "$scratch/partie.vlm"
chmod 644 "$scratch/partie.vlm"

# --- A folder copied while the game runs -----------------------------------------------------
start_game "$game" "$scratch/first.log"
first=$GAME_PID
[ -e "$ini.lock" ] || fail "no lock beside the settings file while the game runs"
cp -a "$game" "$scratch/copy"
[ -e "$scratch/copy/vellomar.ini.lock" ] || fail "the copy did not take the lock file along"
(cd /tmp && exec "$scratch/copy/vellomar") >"$scratch/copy.log" 2>&1 &
copy=$!
two() { [ "$(main_windows)" = 2 ]; }
wait_for 30 two || { cat "$scratch/copy.log"; fail "the copied folder's game opened no window"; }
close_copy "$copy" "the copied folder"
echo "a folder copied while the game runs: a window of its own"

# --- A running copy that does not answer ---------------------------------------------------
kill -STOP "$first"
(cd /tmp && exec "$game/vellomar") >"$scratch/frozen.log" 2>&1 &
later=$!
notice=$(wait_window Information 30) || { kill -CONT "$first"; cat "$scratch/frozen.log"; fail "no notice from a copy that finds the game frozen"; }
focus "$notice"
xdotool key Return
wait_exit "$later" 30
status=$?
kill -CONT "$first"
[ "$status" = 1 ] || fail "the copy that found no answer ended with status $status"
kill -0 "$first" 2>/dev/null || fail "the frozen game ended"
MAIN_WIN=$(window_of "$first")
GAME_PID=$first
finish_game 60
echo "a running copy that does not answer: said in a notice"

# --- A directory at the lock's path ------------------------------------------------------
mkdir "$ini.lock"
start_game "$game" "$scratch/folder.log"
finish_game 60
[ -d "$ini.lock" ] || fail "the directory at the lock's path was removed"
rmdir "$ini.lock"
echo "a directory at the lock's path: the game starts all the same"

# --- A lock left by another user's copy --------------------------------------------------
if [ "$(id -u)" != 0 ]; then
    echo "PASS (another user's lock skipped: acting as another user takes root)"
    exit 0
fi
user=vellomar-test
id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user" 2>/dev/null
id -u "$user" >/dev/null 2>&1 || fail "useradd could not make the user $user"
as_user() { setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups "$@"; }

copy_game "$binary" "$scratch/other"
other=$(cd "$scratch/other" && pwd -P)
cp "$ini" "$other/vellomar.ini"
# Root plays there first, and is killed: its lock file stays, root's own.
start_game "$other" "$scratch/root.log"
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
[ -e "$other/vellomar.ini.lock" ] || fail "no lock file left by the killed copy"
chown -R "$user:" "$other"
chown root:root "$other/vellomar.ini.lock"
as_user test -x "$other/vellomar" || { echo "PASS (another user's lock skipped: $user cannot reach $other)"; exit 0; }
# That user's fallback runtime folder, taken first by root.
squatted="/tmp/runtime-$user"
made_squat=""
if [ ! -e "$squatted" ]; then mkdir -m 700 "$squatted" && made_squat=1; fi
trap '[ -n "$made_squat" ] && rmdir "$squatted" 2>/dev/null; stop_xvfb' EXIT

(cd /tmp && exec env -u XDG_RUNTIME_DIR HOME=/nonexistent setpriv --reuid="$(id -u "$user")" \
    --regid="$(id -g "$user")" --clear-groups "$other/vellomar") >"$scratch/user.log" 2>&1 &
GAME_PID=$!
MAIN_WIN=$(wait_window Vellomar 60) || { cat "$scratch/user.log"; fail "no window over another user's lock"; }
# And it hears a later copy of its user: the game file handed over opens there.
(cd /tmp && exec env -u XDG_RUNTIME_DIR HOME=/nonexistent setpriv --reuid="$(id -u "$user")" \
    --regid="$(id -g "$user")" --clear-groups "$other/vellomar" "$scratch/partie.vlm") >"$scratch/user2.log" 2>&1 &
handing=$!
wait_exit "$handing" 30
status=$?
[ "$status" = 0 ] || { cat "$scratch/user2.log"; fail "the later copy of $user ended with status $status"; }
opened() { [ "$(caption "$MAIN_WIN")" = "Vellomar $scratch/partie.vlm" ]; }
wait_for 20 opened || fail "the handed file is not in the caption: \"$(caption "$MAIN_WIN")\""
finish_game 60

# --- A lock of another user's, held by that user's game, in a folder both may write in ------
shared="$scratch/shared"
copy_game "$binary" "$shared"
cp "$ini" "$shared/vellomar.ini"
chmod 777 "$shared"
# That user's program opens the lock file (0644, its own) and holds it, as its game would.
# Started without the shell function, so that $! is the holder itself (setpriv, bash and
# sleep are one process, each executing the next), and its output away from the test's.
setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups \
    bash -c 'exec 9>>"$1" && flock -n 9 && exec sleep 600' _ "$shared/vellomar.ini.lock" >/dev/null 2>&1 &
holder=$!
trap '[ -n "$made_squat" ] && rmdir "$squatted" 2>/dev/null; kill "$holder" 2>/dev/null; stop_xvfb' EXIT
held() { [ "$(stat -c %U 2>/dev/null "$shared/vellomar.ini.lock")" = "$user" ] && ! flock -n "$shared/vellomar.ini.lock" true; }
wait_for 10 held || fail "$user does not hold the lock file"
start_game "$shared" "$scratch/shared.log"
[ -z "$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null)" ] || fail "a notice over another user's held lock"
finish_game 60
[ -e "$shared/vellomar.ini.lock" ] || fail "the other user's lock file was removed"
kill "$holder"
wait "$holder" 2>/dev/null
echo "PASS: a copied folder, a frozen copy, a directory and other users' locks: a window every time"
