#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package made by CPack from this build (the test build: no second
# compilation): its contents are the installed files under /usr (the program in
# /usr/games), its dependencies
# are computed, its control area activates the desktop, icon and MIME triggers,
# lintian finds no error in it, and the program unpacked from it (dpkg -x) starts
# under Xvfb and keeps its settings in ~/.config/Vellomar.
# Usage: test_package.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

fresh_scratch package "$@"
build=$(build_dir "$binary")

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/cpack/vellomar_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || { ls -l "$scratch/cpack"; fail "cpack made no single .deb"; }
deb=${debs[0]}
version=$("$binary" --version)
version=${version#vellomar }
[ "$(basename "$deb")" = "vellomar_${version}_$(dpkg --print-architecture).deb" ] || fail "the package is named $(basename "$deb")"
echo "package: $(basename "$deb")"

# Its files are the installed ones, under /usr, the program in games/ as Debian keeps games.
dpkg-deb --contents "$deb" >"$scratch/contents.txt" || fail "dpkg-deb --contents failed"
diff <(installed_files | sed 's|^bin/|games/|; s|^|usr/|' | sort) \
    <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$scratch/contents.txt" | sort) >"$scratch/contents.diff" ||
    { cat "$scratch/contents.diff"; fail "the package's files differ from the installed ones (< expected, > in the package)"; }

# Its control: computed dependencies, the game's section, the triggers, no scripts of its own.
dpkg-deb --info "$deb" >"$scratch/info.txt" || fail "dpkg-deb --info failed"
cat "$scratch/info.txt"
depends=$(sed -n 's/^ Depends: //p' "$scratch/info.txt")
depends_names=$(sed 's/, /\n/g' <<<"$depends" | sed 's/ .*//')
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libstdc++6; do
    grep -qxF "$lib" <<<"$depends_names" || fail "Depends does not name $lib (computed by dpkg-shlibdeps): $depends"
done
grep -qxF qt6-translations-l10n <<<"$depends_names" || fail "Depends does not name Qt's translations: $depends"
grep -qx " Section: games" "$scratch/info.txt" || fail "the package is not in section games"
grep -qx " Version: $version" "$scratch/info.txt" || fail "the package's version is not $version"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort >"$scratch/control_files.txt"
[ "$(tr '\n' ' ' <"$scratch/control_files.txt")" = "control md5sums triggers " ] ||
    fail "the control area holds: $(tr '\n' ' ' <"$scratch/control_files.txt")"
# (Its comment lines, the licence's, are no triggers: deb-triggers(5).)
diff <(printf 'activate-noawait %s\n' /usr/share/applications /usr/share/icons/hicolor /usr/share/mime/packages) \
    <(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./triggers | grep -v '^#') ||
    fail "the triggers are not those of the menu, icon and MIME caches"

# lintian: no error; its other remarks are shown.
if command -v lintian >/dev/null; then
    lintian --fail-on error --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1
    lintian_status=$?
    cat "$scratch/lintian.txt"
    [ $lintian_status = 0 ] || fail "lintian found errors in the package"
else
    fail "lintian is not installed (scripts/install-deps)"
fi

# Unpacked into a root of its own, the program starts and exits as it should.
root="$scratch/root"
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
isolated_home "$scratch/home"
start_xvfb
trap stop_xvfb EXIT
start_game "$root/usr/games" "$scratch/game.log"
find_table_top "$scratch/table.png"
finish_game
[ -f "$HOME/.config/Vellomar/vellomar.ini" ] || fail "the unpacked program kept no settings in ~/.config/Vellomar"
echo "PASS: the .deb holds the installed files and computed dependencies, lintian finds no error, and its program starts"
