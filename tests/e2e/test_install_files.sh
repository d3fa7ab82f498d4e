#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game installed into a staging folder (DESTDIR, prefix /usr) as a package
# installs it: exactly the expected files, icons of the right sizes, and the desktop
# entry, AppStream data, MIME type and manual pages accepted by their tools. No
# display is needed. Usage: test_install_files.sh <path-to-vellomar> <scratch-dir>
set -u
. "$(dirname "$0")/lib.sh"

fresh_scratch install_files "$@"
install_staging "$binary" "$scratch/stage" "$scratch/install.log"
usr="$scratch/stage/usr"
share="$usr/share"
id=org.vellomar.Vellomar

# Every expected file, and nothing else.
diff <(installed_files | sort) <(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$scratch/files.diff" ||
    { cat "$scratch/files.diff"; fail "the installed files differ from the expected ones (< expected, > installed)"; }
[ -x "$usr/bin/vellomar" ] || fail "bin/vellomar is not executable"
for s in $ICON_SIZES; do
    size=$(identify -format '%wx%h' "$share/icons/hicolor/${s}x${s}/apps/$id.png")
    [ "$size" = "${s}x${s}" ] || fail "the ${s}x${s} icon is $size"
done
echo "files: $(installed_files | wc -l) in place"

# quiet <what> <command...>: the command must succeed and print nothing.
quiet() {
    local what=$1 out
    shift
    out=$("$@" 2>&1) || { echo "$out"; fail "$what failed"; }
    [ -z "$out" ] || { echo "$out"; fail "$what complained"; }
}
quiet "desktop-file-validate" desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log"; fail "appstreamcli validate failed"; }
for xml in "$share/mime/packages/$id.xml" "$share/metainfo/$id.metainfo.xml" \
    "$share/icons/hicolor/scalable/apps/$id.svg"; do
    quiet "xmllint $(basename "$xml")" xmllint --noout "$xml"
done
echo "validators: desktop-file-validate, appstreamcli, xmllint accept them"

# The MIME database and the desktop database built from them know the saved games.
cp -r "$share/mime" "$scratch/mime"
# (It notes a folder outside the XDG data folders: name ours as one.)
quiet "update-mime-database" env XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime"
grep -qx '50:application/x-vellomar-game:\*\.vlm' "$scratch/mime/globs2" || { cat "$scratch/mime/globs2"; fail "*.vlm is not in the MIME globs"; }
cp -r "$share/applications" "$scratch/applications"
quiet "update-desktop-database" update-desktop-database "$scratch/applications"
grep -qx "application/x-vellomar-game=$id.desktop;" "$scratch/applications/mimeinfo.cache" ||
    { cat "$scratch/applications/mimeinfo.cache"; fail "the desktop entry does not open *.vlm files"; }
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=vellomar %f" "$share/applications/$id.desktop" || fail "the desktop entry does not start bin/vellomar with the file"
echo "MIME: *.vlm is application/x-vellomar-game, opened by $id.desktop"

# The manual pages format without a warning.
for page in "$share/man/man6/vellomar.6.gz" "$share/man/fr/man6/vellomar.6.gz"; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$scratch/man.txt" 2>"$scratch/man.err" ||
        { cat "$scratch/man.err"; fail "man cannot show $page"; }
    [ ! -s "$scratch/man.err" ] || { cat "$scratch/man.err"; fail "man warns about $page"; }
    grep -q -- "--version" "$scratch/man.txt" || fail "$page does not describe --version"
done

# One version everywhere: the program, the newest release of the metainfo, the changelog, the manual.
version=$("$usr/bin/vellomar" --version) || fail "vellomar --version failed"
version=${version#vellomar }
release=$(xmllint --xpath 'string(//releases/release[1]/@version)' "$share/metainfo/$id.metainfo.xml")
[ "$release" = "$version" ] || fail "the metainfo's newest release is $release, the program is $version"
changelog=$(zcat "$share/doc/vellomar/changelog.gz" | head -n1)
[ "$changelog" = "vellomar ($version) unstable; urgency=medium" ] || fail "the changelog starts with: $changelog"
zcat "$share/man/man6/vellomar.6.gz" | grep -q "\"Vellomar $version\"" || fail "the manual page is not of version $version"
echo "PASS: version $version installed with its menu entry, icons, metainfo, MIME type and manual"
