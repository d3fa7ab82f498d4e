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
// 52 plain cards, each with a letter: a first contentful paint, as the game's table has.
writeFileSync(
    join(bare, 'index.html'),
    `<!doctype html><meta charset="utf-8"><body style="margin:0;background:#008000;font:14px sans-serif"><script>
const t = document.body;
for (let i = 0; i < 52; ++i) {
  const d = document.createElement('div');
  d.style.cssText = 'position:absolute;width:71px;height:96px;background:#fff;border-radius:4px;transform:translate(' + (50 + (i % 8) * 87) + 'px,' + (10 + Math.floor(i / 8) * 30) + 'px)';
  d.textContent = 'A23456789XVDR'[i % 13];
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
const sleep = (ms) => new Promise((resolveSlept) => setTimeout(resolveSlept, ms));
// One cold load: the page's marks and its first contentful paint, the frame that showed
// the table (its text and its cards come in one frame). Nothing is asked of the page until
// it is drawn: playwright's waiting functions run a script of their own in it.
async function Load(url) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 720 } });
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'commit' });
    let marks = {};
    for (let waited = 0; waited < 20000 && marks['vellomar-table'] === undefined; waited += 250) {
        await sleep(waited === 0 ? 1500 : 250);
        marks = await page.evaluate(() =>
            Object.fromEntries([...performance.getEntriesByType('mark'), ...performance.getEntriesByType('paint')].map((m) => [m.name, m.startTime])),
        );
    }
    await context.close();
    return marks;
}
// The game and the bare page in turn, so that both meet the same load of the machine.
const runs = 15;
const loads = { game: [], plain: [] };
for (let i = 0; i < runs; ++i) {
    loads.game.push(await Load(`http://localhost:${port}/#donne=1234567&niveau=2`));
    loads.plain.push(await Load(`http://localhost:${port + 1}/`));
}
const At = (list, name) => median(list.map((m) => m[name]).filter((v) => v !== undefined));
const first = (list) => At(list, 'first-contentful-paint');
console.log(`| first drawn table, median of ${runs} cold loads (first contentful paint) | ms |\n|---|---|`);
console.log(`| the game | ${first(loads.game).toFixed(0)} |`);
console.log(`| a bare page of 52 plain elements | ${first(loads.plain).toFixed(0)} |`);
console.log(`| ratio | ${(first(loads.game) / first(loads.plain)).toFixed(2)} |\n`);
const steps = [
    ['vellomar-core', 'the core compiled and started'],
    ['vellomar-pictures', 'the pictures read'],
    ['vellomar-dealt', 'the first deal made'],
    ['first-contentful-paint', 'the table shown'],
];
console.log('| the game\'s first table, step by step (median) | ms from navigation |\n|---|---|');
for (const [mark, what] of steps)
    console.log(`| ${what} | ${At(loads.game, mark).toFixed(0)} |`);
console.log('');

// --- The solver: the browser against the native program, on the same positions ----------
// CPU time on both sides: a loaded machine takes the processor from a thread for as long
// as it likes, and the page has no clock of its thread's time. So the page's thread's time
// is read from the system (/proc: the nanoseconds the scheduler gave it) around each call
// of the program's steps, less what a call costs alone. Cold: every position solved once,
// the first time (the browser compiles WebAssembly quickly first); warm: each position
// again, once every position was solved four times and the browser has had a second to
// compile the code that runs often again, better.
const SolverFigures = async () => {
    const native = JSON.parse(execFileSync(nativeSolver, { encoding: 'utf8' }));
    const folder = mkdtempSync(join(tmpdir(), 'vellomar-solver-'));
    for (const file of ['solver_positions.js', 'solver_positions.wasm'])
        copyFileSync(join(wasmSolver, file), join(folder, file));
    writeFileSync(join(folder, 'index.html'), '<!doctype html><meta charset="utf-8"><script src="solver_positions.js"></script>');
    const server = await Serve(folder, port + 2);
    const page = await browser.newPage();
    await page.goto(`http://localhost:${port + 2}/`);
    await page.waitForFunction(() => globalThis.Module?.calledRun === true);
    const cdp = await browser.newBrowserCDPSession();
    const Cpu = (pid) => {
        try {
            return Number(readFileSync(`/proc/${pid}/task/${pid}/schedstat`, 'utf8').split(' ')[0]) / 1e6;
        } catch {
            return 0;
        }
    };
    // The page's thread: the renderer's main thread (its id is the process's) that a busy
    // fifth of a second shows.
    let pid = 0;
    for (let attempt = 0; attempt < 5 && !pid; ++attempt) {
        const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
        const renderers = processInfo.filter((p) => p.type === 'renderer').map((p) => p.id);
        const before = renderers.map(Cpu);
        await page.evaluate(() => {
            for (const end = performance.now() + 200; performance.now() < end; );
        });
        const busy = renderers.map((id, i) => Cpu(id) - before[i]);
        if (Math.max(...busy) > 100)
            pid = renderers[busy.indexOf(Math.max(...busy))];
    }
    if (!pid)
        throw new Error('the page\'s thread is not found');
    const Timed = async (step, arg) => {
        const start = Cpu(pid);
        const result = await page.evaluate(step, arg);
        return { cpu: Cpu(pid) - start, result };
    };
    const cold = (await Timed(() => Module._SolveAllOnce())).cpu;
    for (let i = 0; i < 3; ++i)
        await page.evaluate(() => Module._SolveAllOnce());
    await sleep(1000);
    const alone = [];
    for (let i = 0; i < 21; ++i)
        alone.push((await Timed(() => Module._PositionCount())).cpu);
    const call = median(alone);
    const times = [];
    const count = await page.evaluate(() => Module._PositionCount());
    for (let i = 0; i < count; ++i) {
        const { cpu, result: runs } = await Timed((position) => Module._TimePosition(position, 20), i);
        times.push(Math.max(0, cpu - call) / runs);
    }
    times.sort((a, b) => a - b);
    await page.close();
    server.kill();
    rmSync(folder, { recursive: true, force: true });
    const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
    return { native, wasm: { positions: count, cold, median: at(0.5), p99: at(0.99), max: times[times.length - 1] } };
};
if (existsSync(nativeSolver) && existsSync(join(wasmSolver, 'solver_positions.wasm'))) {
    const { native, wasm } = await SolverFigures();
    const ms = (v) => `${v.toFixed(4)} ms`;
    console.log(`| the solver, ${native.positions} positions, CPU time | cold: all once | warm: median | 99th percentile | maximum |\n|---|---|---|---|---|`);
    console.log(`| native | ${native.cold.toFixed(1)} ms | ${ms(native.median)} | ${ms(native.p99)} | ${ms(native.max)} |`);
    console.log(`| in the browser (WebAssembly) | ${wasm.cold.toFixed(1)} ms | ${ms(wasm.median)} | ${ms(wasm.p99)} | ${ms(wasm.max)} |`);
    const r = (a, b) => (a / b).toFixed(2);
    console.log(`| ratio | ${r(wasm.cold, native.cold)} | ${r(wasm.median, native.median)} | ${r(wasm.p99, native.p99)} | ${r(wasm.max, native.max)} |\n`);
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
        // The time between frames for so many milliseconds, those of the motion only: a
        // frame counts when something moved into it. Once a motion has ended nothing on the
        // page changes, and the browser, with nothing to draw, gives its frames at the
        // screen's pace (16.7 ms), which is no frame of the motion's.
        globalThis.FramesFor = (ms) =>
            new Promise((resolveFrames) => {
                const deltas = [];
                let last = performance.now();
                const end = last + ms;
                const moving = () => document.getAnimations().some((a) => a.playState === 'running');
                let wasMoving = false; // the first call ends no whole frame
                const frame = (now) => {
                    if (wasMoving)
                        deltas.push(now - last);
                    wasMoving = moving();
                    last = now;
                    if (now < end)
                        requestAnimationFrame(frame);
                    else
                        resolveFrames(deltas);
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
