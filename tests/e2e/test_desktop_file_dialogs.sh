#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own texts in French under a window manager (openbox), whatever the locale:
# with the C locale and an English one, the open dialog (Ctrl+O) and the save
# dialog (Enregistrer sous) of the real program show Qt's buttons and labels in
# French, as a screen reader finds them, and none in English.
# Usage: test_desktop_file_dialogs.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"
own_dbus_session "$@"

begin_desktop_test desktop_file_dialogs "$@"
here=$(cd "$(dirname "$0")" && pwd)
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is not installed (scripts/install-deps)"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# dialog_texts <key> <title> <out>: the key in the main window opens that dialog;
# the texts of the dialog once it is in the tree.
dialog_texts() {
    local key=$1 id
    shift
    _shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
    press_until "$MAIN_WIN" "$key" 10 _shown "$1" || { shot "$2.png"; fail "no \"$1\" dialog"; }
    id=$(wait_window "$1" 10)
    _texts() { /usr/bin/python3 "$here/a11y_window_texts.py" "$1" >"$2.txt" 2>/dev/null && grep -q . "$2.txt"; }
    wait_for 30 _texts "$1" "$2" || fail "the \"$1\" dialog is not in the accessibility tree"
    shot "$2.png"
    activate "$id"
    xdotool key Escape
    wait_for 20 bash -c "! xdotool search --onlyvisible --name '^$1\$' >/dev/null 2>&1" || fail "Escape did not close \"$1\""
}
# in_french <file> <what> <texts...>: each text is in the file, and none of Qt's English ones.
in_french() {
    local file=$1 what=$2 t
    shift 2
    for t in "$@"; do
        grep -qxF "$t" "$file" || { cat "$file"; fail "$what: \"$t\" is missing"; }
    done
    for t in "Cancel" "Open" "Save" "Look in:" "File name:" "Files of type:" "Back" "Detail View"; do
        grep -qxF "$t" "$file" && { cat "$file"; fail "$what: Qt's English \"$t\" is shown"; }
    done
    return 0
}

for locale in C en_US.UTF-8; do
    echo "--- LANG=$locale"
    rm -f "$scratch/game/vellomar.ini"
    # As start_game, with the locale given to the program alone (the shell may not have it).
    (cd /tmp && exec env LANG="$locale" LC_ALL="$locale" LANGUAGE= "$scratch/game/vellomar") >"$scratch/game-$locale.log" 2>&1 &
    GAME_PID=$!
    MAIN_WIN=$(wait_window Vellomar 60) || { cat "$scratch/game-$locale.log"; fail "the main window did not appear"; }
    wait_for 20 framed "$MAIN_WIN" || fail "the window manager did not frame the main window"
    dialog_texts ctrl+o Ouvrir "$scratch/open-$locale"
    in_french "$scratch/open-$locale.txt" "LANG=$locale, the open dialog" \
        "Annuler" "Ouvrir" "Voir dans :" "Nom de fichier :" "Fichiers de type :"
    dialog_texts ctrl+s "Enregistrer sous" "$scratch/save-$locale" # no current file: "Enregistrer sous"
    in_french "$scratch/save-$locale.txt" "LANG=$locale, the save dialog" "Annuler" "Enregistrer" "Nom de fichier :"
    quit_game
done
echo "PASS: the open and save dialogs in French with the C and the English locale"
