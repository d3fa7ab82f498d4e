// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's figures, side by side in one run (make bench-web, after make web):
// the site's bytes, raw and gzip; the time from navigation to the first drawn table
// in headless chromium, against a bare page that draws 52 plain elements.
//   node bench/web.mjs [site folder]
import { spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..');
const site = resolve(process.argv[2] ?? join(repo, 'build/web'));
const require = createRequire(join(repo, 'web/package.json'));
const { chromium } = require('playwright-core');

// --- Bytes -----------------------------------------------------------------------
function Files(folder) {
    return readdirSync(folder).flatMap((name) => {
        const path = join(folder, name);
        return statSync(path).isDirectory() ? Files(path) : [path];
    });
}
const groups = [
    ['wasm', (f) => f.endsWith('.wasm')],
    ['script', (f) => f.endsWith('.js')],
    ['page (html, css, json, manifest)', (f) => /\.(html|css|json|webmanifest)$/.test(f)],
    ['cards (SVG, every deck)', (f) => f.includes('/cards/')],
    ['icons', (f) => f.includes('/icons/')],
    ['sounds', (f) => f.endsWith('.wav')],
];
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const sizes = new Map(groups.map(([name]) => [name, { raw: 0, gzip: 0 }]));
for (const file of Files(site)) {
    const group = groups.find(([, match]) => match(relative(site, file).replace(/^/, '/')));
    if (!group)
        continue;
    const bytes = readFileSync(file);
    const s = sizes.get(group[0]);
    s.raw += bytes.length;
    s.gzip += gzipSync(bytes, { level: 9 }).length;
}
console.log('| part of the site | raw | gzip |\n|---|---|---|');
let raw = 0;
let gzip = 0;
for (const [name, s] of sizes) {
    console.log(`| ${name} | ${kb(s.raw)} | ${kb(s.gzip)} |`);
    if (name !== 'sounds') {
        raw += s.raw;
        gzip += s.gzip;
    }
}
console.log(`| the whole site without the sounds | ${kb(raw)} | ${kb(gzip)} |`);
const code = ['wasm', 'script', 'page (html, css, json, manifest)'].reduce((t, n) => t + sizes.get(n).gzip, 0);
console.log(`| the code and the page alone (no pictures) | | ${kb(code)} |\n`);

// --- First table --------------------------------------------------------------------
const bare = mkdtempSync(join(tmpdir(), 'vellomar-bare-'));
writeFileSync(
    join(bare, 'index.html'),
    `<!doctype html><meta charset="utf-8"><body style="margin:0;background:#008000"><script>
const t = document.body;
for (let i = 0; i < 52; ++i) {
  const d = document.createElement('div');
  d.style.cssText = 'position:absolute;width:71px;height:96px;background:#fff;border-radius:4px;transform:translate(' + (50 + (i % 8) * 87) + 'px,' + (10 + Math.floor(i / 8) * 30) + 'px)';
  t.appendChild(d);
}
requestAnimationFrame(() => performance.mark('vellomar-table'));
</script>`,
);
const Serve = (folder, port) =>
    new Promise((resolveStarted) => {
        const child = spawn(process.execPath, [join(repo, 'web/tools/serve.mjs'), folder, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
        child.stdout.once('data', () => resolveStarted(child));
    });
const port = 21000 + (process.pid % 10000);
const servers = [await Serve(site, port), await Serve(bare, port + 1)];
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' });
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
async function FirstTable(url, runs = 15) {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const context = await browser.newContext({ viewport: { width: 1024, height: 720 } });
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForFunction(() => performance.getEntriesByName('vellomar-table').length > 0, null, { timeout: 20000 });
        times.push(await page.evaluate(() => performance.getEntriesByName('vellomar-table')[0].startTime));
        await context.close();
    }
    return median(times);
}
const game = await FirstTable(`http://localhost:${port}/#donne=1234567&niveau=2`);
const plain = await FirstTable(`http://localhost:${port + 1}/`);
console.log('| first drawn table, median of 15 cold loads | ms |\n|---|---|');
console.log(`| the game | ${game.toFixed(0)} |`);
console.log(`| a bare page of 52 plain elements | ${plain.toFixed(0)} |`);
console.log(`| ratio | ${(game / plain).toFixed(2)} |`);
await browser.close();
for (const server of servers)
    server.kill();
rmSync(bare, { recursive: true, force: true });
