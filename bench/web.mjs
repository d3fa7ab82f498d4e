// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's figures, side by side in one run (make bench-web, after make web):
// the site's bytes, raw and gzip; the time from navigation to the first drawn table
// in headless chromium, against a bare page that draws 52 plain elements, and what it
// is made of; the solver on fixed positions in the browser against the same program
// native (bench/solver_positions.cpp); the frames of the modern look's motion at
// 1920 x 1080 and 3840 x 2160.
//   node bench/web.mjs [site folder] [native solver_positions] [folder of its WebAssembly build]
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..');
const site = resolve(process.argv[2] ?? join(repo, 'build/web'));
const nativeSolver = resolve(process.argv[3] ?? join(repo, 'build/release/bench/solver_positions'));
const wasmSolver = resolve(process.argv[4] ?? join(repo, 'build/web-core/bench'));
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
// ?move: the same elements moving all the time, the floor of the frames' figures.
if (location.search === '?move')
  for (const d of t.children)
    d.animate([{ translate: '0 0' }, { translate: '300px 200px' }], { duration: 700, iterations: Infinity, direction: 'alternate' });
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
    const parts = new Map();
    for (let i = 0; i < runs; ++i) {
        const context = await browser.newContext({ viewport: { width: 1024, height: 720 } });
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForFunction(() => performance.getEntriesByName('vellomar-table').length > 0, null, { timeout: 20000 });
        const marks = await page.evaluate(() =>
            Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime])),
        );
        times.push(marks['vellomar-table']);
        for (const [name, at] of Object.entries(marks))
            parts.set(name, [...(parts.get(name) ?? []), at]);
        await context.close();
    }
    return { median: median(times), parts: new Map([...parts].map(([name, at]) => [name, median(at)])) };
}
const game = await FirstTable(`http://localhost:${port}/#donne=1234567&niveau=2`);
const plain = await FirstTable(`http://localhost:${port + 1}/`);
console.log('| first drawn table, median of 15 cold loads | ms |\n|---|---|');
console.log(`| the game | ${game.median.toFixed(0)} |`);
console.log(`| a bare page of 52 plain elements | ${plain.median.toFixed(0)} |`);
console.log(`| ratio | ${(game.median / plain.median).toFixed(2)} |\n`);
const steps = [
    ['vellomar-core', 'the core compiled and started'],
    ['vellomar-pictures', 'the pictures read'],
    ['vellomar-dealt', 'the first deal made'],
    ['vellomar-table', 'the table drawn'],
];
console.log('| the game\'s first table, step by step (median) | ms from navigation |\n|---|---|');
for (const [mark, what] of steps)
    if (game.parts.has(mark))
        console.log(`| ${what} | ${game.parts.get(mark).toFixed(0)} |`);
console.log('');

// --- The solver: the browser against the native program, on the same positions ----------
if (existsSync(nativeSolver) && existsSync(join(wasmSolver, 'solver_positions.wasm'))) {
    const native = JSON.parse(execFileSync(nativeSolver, { encoding: 'utf8' }));
    const folder = mkdtempSync(join(tmpdir(), 'vellomar-solver-'));
    for (const file of ['solver_positions.js', 'solver_positions.wasm'])
        copyFileSync(join(wasmSolver, file), join(folder, file));
    writeFileSync(join(folder, 'index.html'), '<!doctype html><meta charset="utf-8"><script src="solver_positions.js"></script>');
    const server = await Serve(folder, port + 2);
    const page = await browser.newPage();
    const printed = new Promise((resolvePrinted) =>
        page.on('console', (m) => m.text().startsWith('{"positions"') && resolvePrinted(m.text())),
    );
    await page.goto(`http://localhost:${port + 2}/`);
    const wasm = JSON.parse(await printed);
    await page.close();
    server.kill();
    rmSync(folder, { recursive: true, force: true });
    const ms = (v) => `${v.toFixed(4)} ms`;
    console.log(`| the solver, ${native.positions} positions (time of one solve) | median | 99th percentile | maximum |\n|---|---|---|---|`);
    console.log(`| native (CPU time) | ${ms(native.median)} | ${ms(native.p99)} | ${ms(native.max)} |`);
    console.log(`| in the browser (WebAssembly) | ${ms(wasm.median)} | ${ms(wasm.p99)} | ${ms(wasm.max)} |`);
    console.log(
        `| ratio | ${(wasm.median / native.median).toFixed(2)} | ${(wasm.p99 / native.p99).toFixed(2)} | ${(wasm.max / native.max).toFixed(2)} |\n`,
    );
} else {
    console.log(`the solver: ${nativeSolver} or ${wasmSolver}/solver_positions.wasm missing (make bench-web builds them)\n`);
}
await browser.close();

// --- Frames of the motion, at 1920 x 1080 and 3840 x 2160 ----------------------------------
// Without the screen's 60 Hz limit, so that each frame takes the time it needs: a new deal
// flying from the stack and pairs sliding to the pile, in the modern look.
const unlimited = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--disable-frame-rate-limit', '--disable-gpu-vsync'],
});
const at = (v, q) => v[Math.min(v.length - 1, Math.floor(q * v.length))];
console.log('| frames during the motion | frames | median | 99th percentile | maximum |\n|---|---|---|---|---|');
for (const [width, height] of [[1920, 1080], [3840, 2160]]) {
    const context = await unlimited.newContext({ viewport: { width, height } });
    await context.addInitScript(() => {
        // The time between frames for so many milliseconds.
        globalThis.FramesFor = (ms) =>
            new Promise((resolveFrames) => {
                const deltas = [];
                let last = performance.now();
                const end = last + ms;
                const frame = (now) => {
                    deltas.push(now - last);
                    last = now;
                    if (now < end)
                        requestAnimationFrame(frame);
                    else
                        resolveFrames(deltas.slice(1));
                };
                requestAnimationFrame(frame);
            });
        if (!localStorage.getItem('vellomar.ini'))
            localStorage.setItem('vellomar.ini', '[Form1]\r\nApparence=Moderne\r\nAnimations=1\r\n');
    });
    const page = await context.newPage();
    await page.goto(`http://localhost:${port}/#donne=1234567&niveau=2`);
    await page.waitForSelector('body[data-ready="true"]');
    const frames = [];
    for (let round = 0; round < 6; ++round) {
        await page.keyboard.press('Control+p');
        frames.push(...(await page.evaluate(() => FramesFor(800))));
        const pair = await page.evaluate(() => {
            const free = [...document.querySelectorAll('#table .card')]
                .filter((c) => !c.hidden && c.getAttribute('aria-disabled') === 'false' && +c.dataset.code <= 52)
                .map((c) => ({ slot: +c.dataset.slot, rank: (+c.dataset.code - 1) % 13 }));
            for (const a of free)
                for (const b of free)
                    if (a.slot < b.slot && a.rank === b.rank && !(a.slot > 48 && b.slot > 48))
                        return [a.slot, b.slot];
            return null;
        });
        if (pair) {
            await page.click(`#Image_${pair[0]}`);
            await page.click(`#Image_${pair[1]}`);
            frames.push(...(await page.evaluate(() => FramesFor(300))));
        }
    }
    const f = (v) => `${v.toFixed(1)} ms`;
    const row = (what, v) => {
        v.sort((a, b) => a - b);
        console.log(`| ${what} | ${v.length} | ${f(at(v, 0.5))} | ${f(at(v, 0.99))} | ${f(v[v.length - 1])} |`);
    };
    row(`the game, ${width} x ${height}`, frames);
    await page.goto(`http://localhost:${port + 1}/?move`);
    row(`a bare page moving 52 plain elements, ${width} x ${height}`, await page.evaluate(() => FramesFor(3000)));
    await context.close();
}
await unlimited.close();
for (const server of servers)
    server.kill();
rmSync(bare, { recursive: true, force: true });
