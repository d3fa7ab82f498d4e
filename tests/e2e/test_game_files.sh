#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Saved game files with the real program and its file dialogs. Starting from a
# known board (automatic save on): Ctrl+S with no current file asks for a name
# ("Enregistrer sous"), writes the game beside the program and puts the path in
# the caption; Save as onto that file asks before overwriting and "Non" keeps it;
# Ctrl+O brings the saved board back after a pair was removed; Ctrl+S then
# writes the current file without a dialog; opening a missing file shows the
# notice "Le fichier ... n'existe pas." and changes nothing.
# Usage: test_game_files.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

begin_test game_files "$@"
game=$(cd "$scratch/game" && pwd -P)
ini="$game/vellomar.ini"
saved="$game/partie1.vlm"

known_board
write_board_settings "$ini" 0
start_game "$game" "$scratch/out.log"
find_table_top "$scratch/start.png"
aces_shown() { table_shot "$1" && known_aces_shown "$1"; }
aces_gone() { table_shot "$1" && known_aces_gone "$1"; }
wait_for 30 aces_shown "$scratch/start.png" || fail "the known board did not come back at start"

# file_dialog <title>: waits for a file dialog and gives it the keyboard.
file_dialog() {
    local id
    id=$(wait_window "$1" 30) || fail "no \"$1\" dialog"
    sleep 0.5
    focus "$id"
    echo "$id"
}
# type_file_name <name>: replaces the file name in the dialog that has the keyboard and accepts it.
type_file_name() {
    xdotool key ctrl+a
    xdotool type --delay 30 "$1"
    sleep 0.3
    xdotool key Return
}
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# The caption the program gives its main window (WM_NAME; _NET_WM_NAME may carry
# the application's display name after it).
caption() { xprop -id "$MAIN_WIN" WM_NAME | sed -n 's/^WM_NAME([A-Z_0-9]*) = "\(.*\)"$/\1/p'; }
net_caption() { xprop -id "$MAIN_WIN" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME([A-Z_0-9]*) = "\(.*\)"$/\1/p'; }

# Ctrl+S with no current file: the save-as dialog.
focus "$MAIN_WIN"
xdotool key ctrl+s
file_dialog "Enregistrer sous" >/dev/null
shot "$scratch/save_dialog.png"
type_file_name partie1
wait_for 20 test -s "$saved" || fail "Ctrl+S did not write $saved (typed without its extension)"
wait_for 20 gone "Enregistrer sous" || fail "the save dialog stayed open"
titled() { [ "$(caption)" = "Vellomar $saved" ]; }
wait_for 10 titled || fail "the caption is \"$(caption)\", not \"Vellomar $saved\""
[ "$(net_caption)" = "Vellomar $saved" ] || fail "the title shown by window managers is \"$(net_caption)\""
sleep 0.5
[ "$(ini_get "$saved" Form1 PartieGG)" = 0 ] || fail "the saved game has no PartieGG=0"
[ "$(ini_get "$saved" Form1 Cgagne)" = 0 ] || fail "the saved game has no Cgagne=0"
check_board_keys "$saved" "$scratch/saved.diff" "the saved file does not hold the board on the table"

# The pair of aces removed.
focus "$MAIN_WIN"
click_slot 6
click_slot 12
wait_for 20 aces_gone "$scratch/pair.png" || fail "the two aces were not removed"

# Save as onto the same file: the overwrite question; "Non" (Esc) keeps the file.
before=$(md5sum <"$saved")
focus "$MAIN_WIN"
xdotool key alt+f
sleep 0.5
xdotool key s
file_dialog "Enregistrer sous" >/dev/null
xdotool key Return
question=$(wait_window Confirmation 30) || fail "no overwrite question for an existing file"
shot "$scratch/overwrite.png"
focus "$question"
xdotool key Escape
wait_for 20 gone Confirmation || fail "Esc did not answer the overwrite question"
sleep 1
[ "$(md5sum <"$saved")" = "$before" ] || fail "the file was written although the overwrite was refused"

# Ctrl+O offers the current file: the saved board comes back.
focus "$MAIN_WIN"
xdotool key ctrl+o
file_dialog Ouvrir >/dev/null
xdotool key Return
wait_for 20 gone Ouvrir || fail "the open dialog stayed open"
wait_for 20 aces_shown "$scratch/opened.png" || fail "opening the saved game did not bring the aces back"

# The pair removed again; Ctrl+S writes the current file at once, without a dialog.
focus "$MAIN_WIN"
click_slot 6
click_slot 12
wait_for 20 aces_gone "$scratch/pair2.png" || fail "the two aces were not removed after the open"
focus "$MAIN_WIN"
xdotool key ctrl+s
code[6]=0; code[12]=0; visible[6]=0; visible[12]=0
free[6]=0; free[12]=0; free[5]=1; free[11]=1
written() { diff -q <(expected_board_keys) <(board_keys "$saved") >/dev/null; }
wait_for 20 written || { check_board_keys "$saved" "$scratch/saved2.diff" "Ctrl+S did not write the current board into $saved"; }
if wait_window "Enregistrer sous" 2 >/dev/null; then fail "Ctrl+S with a current file opened the save dialog"; fi

# Ctrl+O on a missing file: the notice, and nothing changes.
focus "$MAIN_WIN"
xdotool key ctrl+o
file_dialog Ouvrir >/dev/null
type_file_name absent.vlm
notice=$(wait_window Information 30) || fail "no notice for a missing file"
sleep 0.5
shot "$scratch/missing.png"
focus "$notice"
xdotool key Return
wait_for 20 gone Information || fail "Enter did not close the notice"
[ ! -e "$game/absent.vlm" ] || fail "opening a missing file created it"
[ "$(caption)" = "Vellomar $saved" ] || fail "the caption changed after the missing file: \"$(caption)\""
wait_for 10 aces_gone "$scratch/after_missing.png" || fail "the board changed after the missing file"

finish_game 60
check_board_keys "$ini" "$scratch/ini.diff" "the automatic save does not hold the board of the table"
echo "PASS: save as, the overwrite question, open, save into the current file, the missing-file notice"
