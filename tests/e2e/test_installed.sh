#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game installed under /usr in a staging folder made read-only, run under Xvfb
# with a fresh home folder: it starts, plays a sound file and shows its help, both
# found in share/vellomar, writes its settings to ~/.config/Vellomar/vellomar.ini
# and nothing into the installation, and opens a saved game given on the command line.
# Usage: test_installed.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

fresh_scratch installed "$@"
stage="$scratch/stage"
install_staging "$binary" "$stage" "$scratch/install.log"
chmod -R a-w "$stage"
# Root may write anyway: the check below looks for anything new in the installation.
touch "$scratch/installed.mark"
game="$stage/usr/bin/vellomar"

isolated_home "$scratch/home"
start_xvfb
sound=yes
start_sound_server "$scratch/sound" || sound=no
trap 'stop_sound_server; stop_xvfb; chmod -R u+w "$stage"' EXIT

# The first start: a fresh home, so a new deal.
if [ $sound = yes ]; then
    pactl subscribe >"$scratch/sound_events.log" 2>&1 &
    subscribe_pid=$!
    sleep 0.3
fi
start_game "$(dirname "$game")" "$scratch/first.log"
find_table_top "$scratch/first.png"

# A click on a covered card is refused with clic.wav: a playback stream reaches the sound server.
click_slot 1
if [ $sound = yes ]; then
    wait_for 10 grep -q "'new' on sink-input" "$scratch/sound_events.log" ||
        { cat "$scratch/sound_events.log"; fail "no sound played: clic.wav not found in share/vellomar"; }
    kill "$subscribe_pid" 2>/dev/null
    echo "sound: clic.wav played from share/vellomar"
else
    echo "SKIPPED: the sound check (no private PulseAudio server on this machine)"
fi

# F1 shows the help file of share/vellomar.
focus "$MAIN_WIN"
xdotool key F1
wait_window "Aide de Vellomar" 20 >/dev/null || fail "F1 showed no help: vellomar.HLP not found in share/vellomar"
shot "$scratch/help.png"
echo "help: vellomar.HLP shown from share/vellomar"

finish_game
ini="$HOME/.config/Vellomar/vellomar.ini"
[ -f "$ini" ] || { find "$HOME" -ls; fail "no settings in ~/.config/Vellomar/vellomar.ini"; }
[ "$(ini_get "$ini" Form1 Largeur)" = 800 ] || { cat "$ini"; fail "the settings file lacks the main window's keys"; }
new=$(find "$stage" -newer "$scratch/installed.mark")
[ -z "$new" ] || fail "the program wrote into its installation: $new"
echo "settings: $ini, nothing written into the installation"

# A saved game named on the command line opens at start, its path in the caption.
known_board
mkdir -p "$scratch/parties"
write_game_file "$scratch/parties/Partie du soir.vlm"
open_known_game "$game" "$(cd "$scratch/parties" && pwd -P)" "Partie du soir.vlm" "$scratch/second"
echo "PASS: the installed game starts, finds its sound and help in share/vellomar, keeps its settings in ~/.config and opens a saved game from the command line"
