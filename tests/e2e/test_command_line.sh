#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's command line. Without any display: --help and -h print the
# usage, --version and -v the version, all with status 0; an unknown option is
# refused with status 2; starting the game prints one line and ends with status 1
# instead of Qt's plugin report, with Qt's reason in it when it gave one; with
# --lang en all of it in English, as when the player chose English in the game.
# Under Xvfb: a saved game given with a relative
# path opens at start, and a file without a game or a missing one shows the
# notice of "Ouvrir..." over a new deal.
# Usage: test_command_line.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

fresh_scratch command_line "$@"
copy_game "$binary" "$scratch/game"
game=$(cd "$scratch/game" && pwd -P)

# run_bare <args...>: the program with no display at all; sets status, out and err.
run_bare() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game/vellomar" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

for option in --help -h; do
    run_bare "$option"
    [ "$status" = 0 ] || fail "$option: status $status ($err)"
    [ -z "$err" ] || fail "$option wrote on the error output: $err"
    [[ $out == "Utilisation : vellomar [options] [partie.vlm]"* ]] || fail "$option printed: $out"
    grep -q -- "-v, --version" <<<"$out" || fail "$option does not list --version"
done
for option in --version -v; do
    run_bare "$option"
    [ "$status" = 0 ] || fail "$option: status $status ($err)"
    [[ $out =~ ^vellomar\ 1\.[0-9]+\.[0-9]+$ ]] || fail "$option printed: $out"
done
echo "help and version: printed without a display, status 0 ($out)"

run_bare --plein-ecran
[ "$status" = 2 ] || fail "an unknown option gave status $status"
[ -z "$out" ] || fail "an unknown option printed on the standard output: $out"
[ "$(head -n1 <<<"$err")" = "vellomar : option inconnue « --plein-ecran »." ] || fail "an unknown option printed: $err"
echo "unknown option: status 2, $(head -n1 <<<"$err")"

# one_line_no_display <what>: the run ended with status 1 and one line about the display.
one_line_no_display() {
    [ "$status" = 1 ] || fail "$1: status $status ($err)"
    [ "$(wc -l <"$scratch/err")" = 1 ] || fail "$1: more than one line: $err"
    grep -q "lancez le jeu depuis une session de bureau" <<<"$err" || fail "$1 printed: $err"
}
run_bare
one_line_no_display "no display"
run_bare partie.vlm
one_line_no_display "no display, with a game file"
# A display named but not there: the same one line, from Qt's failure.
DISPLAY=:4711 QT_QPA_PLATFORM= "$game/vellomar" >"$scratch/out" 2>"$scratch/err"
status=$?
err=$(cat "$scratch/err")
one_line_no_display "an unreachable display"
[[ $err == *"« :4711 »"* ]] || fail "the unreachable display is not named: $err"
[[ $err == *"(could not connect to display :4711)"* ]] || fail "Qt's reason is not said: $err"
[ ! -e "$game/vellomar.ini" ] || fail "a start without a display wrote the settings"

# --lang en: the same answers in English, the program's own name and the exit statuses unchanged.
run_bare --lang en --help
[ "$status" = 0 ] || fail "--lang en --help: status $status ($err)"
[[ $out == "Usage: vellomar [options] [game.vlm]"* ]] || fail "--lang en --help printed: $out"
grep -q -- "--lang <fr|en>" <<<"$out" || fail "--lang en --help does not describe --lang"
run_bare --plein-ecran --lang en
[ "$status" = 2 ] || fail "--lang en, an unknown option gave status $status"
[ "$(head -n1 <<<"$err")" = "vellomar: unknown option '--plein-ecran'." ] || fail "--lang en, an unknown option printed: $err"
run_bare --lang en
[ "$status" = 1 ] || fail "--lang en, no display: status $status ($err)"
[ "$err" = "vellomar: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set); start the game from a desktop session." ] ||
    fail "--lang en, no display printed: $err"
DISPLAY=:4711 QT_QPA_PLATFORM= "$game/vellomar" --lang en >"$scratch/out" 2>"$scratch/err"
status=$?
err=$(cat "$scratch/err")
[ "$status" = 1 ] || fail "--lang en, an unreachable display: status $status ($err)"
[ "$err" = "vellomar: cannot open the graphical display ':4711' (could not connect to display :4711); start the game from a desktop session." ] ||
    fail "--lang en, an unreachable display printed: $err"
run_bare --lang de
[ "$status" = 2 ] || fail "--lang de gave status $status"
[ "$(head -n1 <<<"$err")" = "vellomar : --lang prend fr ou en, pas « de »." ] || fail "--lang de printed: $err"
echo "--lang en: help, refusal and the missing display said in English"

# The language the player chose in the game: --help and the refusals follow it, --lang
# still wins, and the file is only read.
printf '[Form1]\nLangue=en\n' >"$game/vellomar.ini"
run_bare --help
[[ $out == "Usage: vellomar [options] [game.vlm]"* ]] || fail "--help with English stored printed: $out"
run_bare --plein-ecran
[ "$(head -n1 <<<"$err")" = "vellomar: unknown option '--plein-ecran'." ] || fail "English stored, an unknown option printed: $err"
run_bare --lang fr --help
[[ $out == "Utilisation : vellomar [options] [partie.vlm]"* ]] || fail "--lang fr --help with English stored printed: $out"
[ "$(cat "$game/vellomar.ini")" = "$(printf '[Form1]\nLangue=en')" ] || fail "--help changed the settings file"
rm "$game/vellomar.ini"
echo "stored English: --help and refusals in English, --lang fr still French"
echo "no display: status 1 and one line: $err"

start_xvfb
trap stop_xvfb EXIT

# A saved game given with a path relative to the current folder.
known_board
mkdir -p "$scratch/parties"
write_game_file "$scratch/parties/soir.vlm"
open_known_game "$game/vellomar" "$(cd "$scratch/parties" && pwd -P)" soir.vlm "$scratch/saved"
echo "saved game: opened at start from a relative path"

# refused_at_start <file> <what>: started with a file Ouvrir refuses, the game shows
# its notice over the new deal, which stays, with the caption untouched.
refused_at_start() {
    local log="$scratch/$2.log" notice
    (cd /tmp && exec "$game/vellomar" "$1") >"$log" 2>&1 &
    GAME_PID=$!
    notice=$(wait_window Information 60) || { cat "$log"; fail "$2: no notice"; }
    MAIN_WIN=$(wait_window Vellomar 10) || fail "$2: the main window's caption changed"
    focus "$notice"
    xdotool key Return
    wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Information\$' >/dev/null 2>&1" ||
        fail "$2: the notice did not close"
    find_table_top "$scratch/$2.png"
    table_shot "$scratch/$2.png"
    [ "$(pixel "$scratch/$2.png" 85 $((TABLE_Y + 230)))" != "$green" ] || fail "$2: no deal on the table after the notice"
    finish_game
}

# A file that holds no game is refused as Ouvrir refuses it; so is a missing one.
printf 'Liste des courses\npain\n' >"$scratch/parties/abime.vlm"
refused_at_start "$scratch/parties/abime.vlm" damaged
echo "a file without a game: refused, the new deal kept"
refused_at_start "$scratch/parties/Absente.VLM" missing
echo "PASS: help, version, unknown option, no display, and saved, not-a-game and missing files on the command line"
