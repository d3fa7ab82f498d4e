#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the site together in build/web/: static files only, ready for any web server.
#   web/build-site.sh <core build folder> <native build folder>
# The core's module comes from the emscripten build (make build-web-core), the cards
# and the wave files from the desktop's own tools (export_web_cards, make_sounds),
# the English from translations/vellomar_en.ts; the page is checked by the pinned
# TypeScript and bundled with the core's glue into one script by the pinned esbuild (npm ci).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
core=$(cd "${1:?core build folder}" && pwd)
native=$(cd "${2:?native build folder}" && pwd)
out=$root/build/web

cd "$root/web"
# The packages of the lock file, again only when it changed.
if [ ! -f node_modules/.package-lock.json ] || ! cmp -s package-lock.json node_modules/.lock-installed; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.lock-installed
fi

rm -rf "$out"
mkdir -p "$out/cards" "$out/sounds" "$out/icons" "$out/help"
npx --no-install tsc -p tsconfig.json
# One script for the page and its solver's worker: one request, nothing to wait for after it.
npx --no-install esbuild src/main.ts --bundle --format=esm --target=es2022 --minify --log-level=warning \
  --alias:vellomar-core="$core/vellomar-core.js" --outfile="$out/app.js"
# The page's first script, a few hundred bytes that start the core's compilation and the
# pictures' download while app.js is still on its way.
npx --no-install esbuild src/boot.ts --bundle --format=esm --target=es2022 --minify --log-level=warning \
  --outfile="$out/boot.js"
cp "$core/vellomar-core.wasm" "$out/"
# The pictures, and beside the site the same few painted as the desktop paints them, for
# the test that the two look alike.
rm -rf "$root/build/web-reference"
"$native/tools/export_web_cards" "$out/cards" --reference "$root/build/web-reference" 2> >(grep -v XDG_RUNTIME_DIR >&2)
for wave in rien clic accueil err fin gagne perdu; do cp "$native/bin/$wave.wav" "$out/sounds/"; done
node tools/catalogue.mjs "$root/translations/vellomar_en.ts" "$out/en.json"
cp "$root/resources/vellomar.html" "$out/help/vellomar.html"
cp "$root/resources/vellomar_en.html" "$out/help/vellomar_en.html"
# The icon in 256 colours: a third of its bytes, and no difference to be seen at its size.
Icon() {
  rsvg-convert --width "$1" --height "$1" --output "$2" "$root/resources/org.vellomar.Vellomar.svg"
  pngquant --force --speed 1 --strip --skip-if-larger --output "$2" "$2" || [ $? -eq 98 ]
}
for size in 192 512; do Icon $size "$out/icons/icon-$size.png"; done
# The page's style, with the modern looks' buttons, menu bar, menus and dialogs in the
# desktop's colours.
cat static/style.css "$out/cards/looks.css" >"$out/style.css"
rm "$out/cards/looks.css"
cp static/manifest.webmanifest "$out/"
# The tab's icon within the page: the browser asks for it again at every change of the
# address (a new deal), and a request after loading is one too many.
Icon 32 "$out/icons/icon-32.png"
icon="data:image/png;base64,$(base64 -w0 "$out/icons/icon-32.png")"
rm "$out/icons/icon-32.png"
sed -e "s/@BUILT@/$(date -u +%F)/" -e "s|@ICON@|$icon|" static/index.html >"$out/index.html"

# The service worker keeps every file; its version changes with any of them.
cd "$out"
files=$(find . -type f ! -name sw.js | sed 's|^\./||' | sort)
version=$(cat $files | sha256sum | cut -c1-16)
list=$(printf '%s\n' "./" $files | sed 's/.*/"&"/' | paste -sd, -)
sed -e "s|@VERSION@|vellomar-$version|" -e "s|@FILES@|[$list]|" "$root/web/static/sw.js" >sw.js
echo "web: the site is in $out ($(du -sh "$out" | cut -f1))"
