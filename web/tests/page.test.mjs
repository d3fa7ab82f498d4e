// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a real browser: Debian's chromium, headless, driven by playwright-core.
//   node --test web/tests/      (the site built in build/web/ first: make web)
// VELLOMAR_SITE names another folder; CHROMIUM another browser.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '../..');
const site = process.env.VELLOMAR_SITE ?? join(repo, 'build/web');
const executablePath = process.env.CHROMIUM ?? '/usr/bin/chromium';
// The desktop program, when built: its own reader reads the files the page writes.
const desktop = process.env.VELLOMAR_DESKTOP;

let server;
let base;
let browser;

function StartServer(port) {
    return new Promise((resolveStarted, reject) => {
        const child = spawn(process.execPath, [join(here, '../tools/serve.mjs'), site, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
        child.stdout.once('data', () => resolveStarted(child));
        child.once('error', reject);
        child.once('exit', (code) => reject(new Error(`server ended (${code})`)));
    });
}

// A port of its own for each run, so tests of two checkouts do not meet.
const port = 20000 + (process.pid % 20000);

before(async () => {
    server = await StartServer(port);
    base = `http://localhost:${port}/`;
    browser = await chromium.launch({ executablePath });
});

after(async () => {
    await browser?.close();
    server?.kill();
});

async function Open(context, hash = '') {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.errors = errors;
    await page.goto(base + hash);
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    return page;
}

// What the table shows: each slot's card code, and what a screen reader hears of it.
function Cards(page) {
    return page.$$eval('#table .card', (cards) =>
        cards.map((c) => ({
            slot: Number(c.dataset.slot),
            code: Number(c.dataset.code),
            shown: !c.hidden,
            takeable: c.getAttribute('aria-disabled') === 'false',
            name: c.getAttribute('aria-label'),
            description: c.getAttribute('aria-description'),
        })),
    );
}

const Rank = (code) => ((code - 1) % 13) + 1;

// The symbols (of cards/cards.svg) the cards of these slots show, and whether each is drawn.
function Pictures(page, slots) {
    return page.evaluate(
        async (list) => {
            await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))); // the pictures asked for are in
            return list.map((slot) => {
                const card = document.querySelector(`#Image_${slot}`);
                const canvas = card?.querySelector('.picture');
                return canvas?.dataset.key?.startsWith(`${card.dataset.picture}@`) ? card.dataset.picture : '';
            });
        },
        slots,
    );
}

// Two free cards of one rank, not both in the reserve: the pairs the table takes.
async function FindPairs(page) {
    const free = (await Cards(page)).filter((c) => c.shown && c.takeable && c.code >= 1 && c.code <= 52);
    const pairs = [];
    for (const a of free)
        for (const b of free)
            if (a.slot < b.slot && Rank(a.code) === Rank(b.code) && !(a.slot > 48 && b.slot > 48))
                pairs.push([a.slot, b.slot]);
    return pairs;
}

async function FindPair(page) {
    return (await FindPairs(page))[0] ?? null;
}

async function Settled(page) {
    await page.waitForFunction(() => !document.body.classList.contains('busy'));
}

// A card still in play on the table: shown, and not the spent cell a paired reserve card leaves.
async function Shown(page, slot) {
    return page.$eval(`#Image_${slot}`, (c) => !c.hidden && c.dataset.code !== '400');
}

// The deals of the core's own test vectors (tests/core/test_deal_number.cpp): the
// same number gives the same cards on the desktop and in the browser.
function DealVectors() {
    const source = readFileSync(join(repo, 'tests/core/test_deal_number.cpp'), 'utf8');
    const table = source.slice(source.indexOf('fixed numbers give fixed deals'));
    const vectors = [];
    for (const m of table.matchAll(/\{"[^"]*", (\d+)u, ([12]),\s*((?:"[\d ]+"\s*)+)\}/g))
        vectors.push({ number: Number(m[1]), level: Number(m[2]), codes: m[3].replace(/"\s*"/g, '').replace(/"/g, '').trim() });
    return vectors;
}

describe('a game played', () => {
    test('by clicks: a pair leaves the table, the undo brings it back', async () => {
        const context = await browser.newContext({ viewport: { width: 1024, height: 720 } });
        const page = await Open(context, '#donne=1234567&niveau=2');
        const pair = await FindPair(page);
        assert.ok(pair, 'a deal of level 2 has a pair to start with');
        await page.click(`#Image_${pair[0]}`);
        await Settled(page);
        assert.equal(await page.getAttribute(`#Image_${pair[0]}`, 'aria-pressed'), 'true');
        await page.click(`#Image_${pair[1]}`);
        await Settled(page);
        assert.deepEqual([await Shown(page, pair[0]), await Shown(page, pair[1])], [false, false]);
        await page.click('#BTannul');
        await Settled(page);
        assert.deepEqual([await Shown(page, pair[0]), await Shown(page, pair[1])], [true, true]);
        // Clicks made while a refused pair flashes wait, and are played after it, in order.
        const free = (await Cards(page)).filter((c) => c.shown && c.takeable && c.slot <= 48);
        const odd = free.find((c) => Rank(c.code) !== Rank(free.find((f) => f.slot === pair[0])?.code ?? 0) && !pair.includes(c.slot));
        const other = free.find((c) => c !== odd && Rank(c.code) !== Rank(odd.code) && !pair.includes(c.slot));
        await page.click(`#Image_${odd.slot}`);
        await page.click(`#Image_${other.slot}`);
        await page.click(`#Image_${pair[0]}`, { noWaitAfter: true });
        await page.click(`#Image_${pair[1]}`, { noWaitAfter: true });
        await page.waitForFunction(() => !document.body.classList.contains('busy'));
        await page.waitForTimeout(300);
        await Settled(page);
        assert.deepEqual([await Shown(page, pair[0]), await Shown(page, pair[1])], [false, false]);
        assert.deepEqual(page.errors, []);
        await context.close();
    });

    test('the first pair is heard, and the sound device was opened before it', async () => {
        const context = await browser.newContext({ viewport: { width: 1024, height: 720 } });
        // Where the page opens its audio, and the sounds it starts.
        await context.addInitScript(() => {
            globalThis.audioOpened = [];
            globalThis.soundsStarted = 0;
            const Original = globalThis.AudioContext;
            globalThis.AudioContext = class extends Original {
                constructor(...args) {
                    super(...args);
                    const input = /^(pointer|mouse|touch|key)|click/.test(globalThis.event?.type ?? '');
                    globalThis.audioOpened.push(input ? `in ${globalThis.event.type}` : 'before any input');
                }
            };
            const start = AudioBufferSourceNode.prototype.start;
            AudioBufferSourceNode.prototype.start = function (...args) {
                ++globalThis.soundsStarted;
                return start.apply(this, args);
            };
        });
        const page = await Open(context, '#donne=1234567&niveau=2');
        // Opening the device is slow; the player's first click or key must not wait for it.
        assert.deepEqual(await page.evaluate(() => globalThis.audioOpened), ['before any input']);
        const pair = await FindPair(page);
        await page.click(`#Image_${pair[0]}`);
        await page.click(`#Image_${pair[1]}`);
        await Settled(page);
        await page.waitForFunction(() => globalThis.soundsStarted > 0, null, { timeout: 5000 });
        assert.deepEqual(await page.evaluate(() => globalThis.audioOpened), ['before any input']);
        assert.deepEqual(page.errors, []);
        await context.close();
    });

    test('by touch: a tap, then its pair; a drag onto the pair', async () => {
        const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
        // Deal 2 at level 2 starts with two pairs apart: a six and a king.
        const page = await Open(context, '#donne=2&niveau=2');
        const [pair, next] = await FindPairs(page);
        assert.ok(next && !next.includes(pair[0]) && !next.includes(pair[1]), 'two pairs apart');
        await page.tap(`#Image_${pair[0]}`);
        await Settled(page);
        await page.tap(`#Image_${pair[1]}`);
        await Settled(page);
        assert.deepEqual([await Shown(page, pair[0]), await Shown(page, pair[1])], [false, false]);
        // A drag, through pointer events, from one card onto its pair.
        const from = await page.locator(`#Image_${next[0]}`).boundingBox();
        const to = await page.locator(`#Image_${next[1]}`).boundingBox();
        await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
        await page.mouse.down();
        await page.mouse.move(from.x + 20, from.y + 30, { steps: 4 });
        await page.mouse.move(to.x + to.width / 2, to.y + to.height - 8, { steps: 8 });
        await page.mouse.up();
        await Settled(page);
        assert.deepEqual([await Shown(page, next[0]), await Shown(page, next[1])], [false, false]);
        await context.close();
    });

    test('by keys: arrows move along the table, Enter takes a card, Ctrl+Z undoes', async () => {
        const context = await browser.newContext({ viewport: { width: 1024, height: 720 } });
        const page = await Open(context, '#donne=1234567&niveau=2');
        const pair = await FindPair(page);
        const Focused = () => page.evaluate(() => Number(document.activeElement?.dataset?.slot ?? 0));
        // The focus starts on the first column's free card; right goes from column to column.
        await page.focus('#Image_6');
        const Column = (slot) => (slot > 48 ? slot - 46 : Math.ceil(slot / 6)); // the reserve lies under columns 3 to 6
        for (const slot of pair) {
            let guard = 0;
            while ((await Focused()) !== slot && guard++ < 20) {
                const now = await Focused();
                if (slot > 48 && now <= 48)
                    await page.keyboard.press('ArrowDown');
                else if (slot <= 48 && now > 48)
                    await page.keyboard.press('ArrowUp');
                else
                    await page.keyboard.press(Column(slot) > Column(now) || (slot > now && Column(slot) === Column(now)) ? 'ArrowRight' : 'ArrowLeft');
            }
            assert.equal(await Focused(), slot);
            await page.keyboard.press('Enter');
            await Settled(page);
        }
        assert.deepEqual([await Shown(page, pair[0]), await Shown(page, pair[1])], [false, false]);
        await page.keyboard.press('Control+z');
        await Settled(page);
        assert.deepEqual([await Shown(page, pair[0]), await Shown(page, pair[1])], [true, true]);
        await context.close();
    });
});

test('the replay of a level-1 solution, and F2 back to the deal', async () => {
    const context = await browser.newContext();
    const page = await Open(context, '#donne=1&niveau=1');
    const dealt = await Cards(page);
    await page.keyboard.press('F4');
    await page.waitForSelector('#delay[open]');
    await page.fill('#delay-value', '1');
    await page.click('#delay-go');
    // The replay holds the controls, and plays the solution's pairs one after the other.
    await page.waitForFunction(() => document.body.classList.contains('held'));
    assert.equal(await page.isDisabled('#Button2'), true);
    await page.waitForFunction(() => [...document.querySelectorAll('#table .card')].some((c) => c.hidden), null, { timeout: 20000 });
    await page.keyboard.press('F2');
    await page.waitForFunction(() => !document.body.classList.contains('held'), null, { timeout: 20000 });
    await Settled(page);
    assert.deepEqual((await Cards(page)).map((c) => [c.code, c.shown]), dealt.map((c) => [c.code, c.shown]));
    assert.equal(await page.isDisabled('#Button2'), false);
    await context.close();
});

test('a deal number gives the same cards as the desktop', async () => {
    const vectors = DealVectors();
    assert.ok(vectors.length >= 4, 'the vectors are read');
    const context = await browser.newContext();
    for (const v of vectors) {
        const page = await Open(context, `#donne=${v.number}&niveau=${v.level}`);
        const codes = (await Cards(page)).map((c) => c.code).join(' ');
        assert.equal(codes, v.codes, `deal ${v.number} at level ${v.level}`);
        await page.close();
    }
    await context.close();
});

test('the deal of the day follows the date of the player\'s calendar', async () => {
    // The page's clock, set to a day: the deal of the day is that day's, whenever it is asked.
    const DealOn = async (day) => {
        const context = await browser.newContext();
        await context.addInitScript((fixed) => {
            const RealDate = Date;
            globalThis.Date = class extends RealDate {
                constructor(...args) {
                    super(...(args.length ? args : [fixed]));
                }
                static now() {
                    return new RealDate(fixed).getTime();
                }
            };
        }, day);
        const page = await Open(context);
        await page.click('#MnuFichier');
        await page.click('#MnuDonneDuJour');
        await Settled(page);
        const number = await page.textContent('#deal-number');
        const codes = (await Cards(page)).map((c) => c.code).join(' ');
        await context.close();
        return { number, codes };
    };
    const first = await DealOn('2026-03-14T09:00:00');
    assert.match(first.number, /^Donne n° [\d ]+$/);
    assert.deepEqual(await DealOn('2026-03-14T21:30:00'), first);
    assert.notDeepEqual(await DealOn('2026-03-15T09:00:00'), first);
});

describe('storage', () => {
    test('the game in progress comes back after a reload', async () => {
        const context = await browser.newContext();
        const page = await Open(context, '#donne=1234567&niveau=2');
        // Off at the first visit, as on the desktop: the player turns it on.
        assert.doesNotMatch((await page.evaluate(() => localStorage.getItem('vellomar.ini'))) ?? '', /SauvAuto=1/);
        await page.click('#MnuOptions');
        await page.click('#SauvAuto');
        const pair = await FindPair(page);
        await page.click(`#Image_${pair[0]}`);
        await page.click(`#Image_${pair[1]}`);
        await Settled(page);
        const before = await Cards(page);
        const stored = await page.evaluate(() => localStorage.getItem('vellomar.ini'));
        assert.match(stored, /\[Form1\]/);
        assert.match(stored, /SauvAuto=1/);
        await page.goto(base);
        await page.waitForSelector('body[data-ready="true"]');
        assert.deepEqual(await Cards(page), before);
        await context.close();
    });

    test('a damaged store is refused cleanly', async () => {
        const cases = [
            // Far too large to be ours: the desktop's notice, the text left as it was.
            { text: '[Form1]\nSauvAuto=1\n' + 'x'.repeat(1024 * 1024 + 10), notice: /Le fichier vellomar\.ini est trop volumineux pour être lu\./, kept: true },
            // Damaged values read as their defaults: a game is dealt, nothing else is lost.
            { text: '[Form1]\nSauvAuto=1\ncarte1=zz\ncarte2=99999\nsCarteLibre3=-7\nMnuSon=garbage\n[Autre]\nClé=gardée\n', notice: null, kept: false },
        ];
        for (const c of cases) {
            const context = await browser.newContext();
            await context.addInitScript((text) => {
                if (!sessionStorage.getItem('seeded')) {
                    localStorage.setItem('vellomar.ini', text);
                    sessionStorage.setItem('seeded', '1');
                }
            }, c.text);
            const page = await context.newPage();
            const errors = [];
            page.on('pageerror', (e) => errors.push(e.message));
            await page.goto(base);
            if (c.notice) {
                await page.waitForSelector('#notice[open]');
                assert.match(await page.textContent('#notice-text'), c.notice);
                await page.click('#notice-ok');
            }
            await page.waitForSelector('body[data-ready="true"]');
            assert.deepEqual(errors, []);
            const stored = await page.evaluate(() => localStorage.getItem('vellomar.ini'));
            if (c.kept)
                assert.equal(stored, c.text);
            else
                assert.match(stored, /Clé=gardée/);
            await context.close();
        }
    });
});

test('a .vlm file goes from the browser to the desktop and back', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'vellomar-web-'));
    try {
        const context = await browser.newContext({ acceptDownloads: true });
        const page = await Open(context, '#donne=4294967295&niveau=1');
        const pair = await FindPair(page);
        await page.click(`#Image_${pair[0]}`);
        await page.click(`#Image_${pair[1]}`);
        await Settled(page);
        const cards = await Cards(page);
        const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+s')]);
        assert.equal(download.suggestedFilename(), 'defaut.vlm');
        const saved = join(folder, 'partie.vlm');
        await download.saveAs(saved);
        const text = readFileSync(saved, 'latin1');
        // The desktop's format: the board per slot, the flags and the solution of a level-1 game.
        assert.match(text, /\[Form1\]/);
        assert.match(text, /PartieGG=1/);
        for (const c of cards.filter((c) => c.slot <= 3))
            assert.match(text, new RegExp(`carte${c.slot}=${c.code}\\b`));
        // The desktop reads it, and its solver says what the page's line says.
        if (desktop && existsSync(desktop)) {
            const verdict = execFileSync(desktop, ['--solve', saved], { encoding: 'utf8', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } }).split('\n')[0];
            const line = await page.textContent('#status-line');
            const words = { 'Cette partie peut encore être gagnée.': 'gagnable', 'Plus aucune solution.': 'perdue' };
            assert.equal(verdict, words[line] ?? verdict, `the page says "${line}"`);
            assert.ok(['gagnable', 'perdue'].includes(verdict), verdict);
        }
        // "Enregister sous...": the name asked, the game's extension added, then kept.
        await page.click('#MnuFichier');
        await page.click('#Enregistersous1');
        await page.fill('#save-as-name', 'ma partie');
        const [named] = await Promise.all([page.waitForEvent('download'), page.click('#save-as-ok')]);
        assert.equal(named.suggestedFilename(), 'ma partie.vlm');
        const [again] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+s')]);
        assert.equal(again.suggestedFilename(), 'ma partie.vlm');
        // A new deal, then the file opened again: the same table.
        await page.click('#Button2');
        await Settled(page);
        await page.setInputFiles('#file-input', saved);
        await Settled(page);
        assert.deepEqual(await Cards(page), cards);
        // Files the desktop wrote (the fuzzers' seeds) open too; a file that holds no game is refused.
        await page.setInputFiles('#file-input', join(repo, 'tests/fuzz/corpus/game_level1_crlf.vlm'));
        await Settled(page);
        assert.equal(await page.$('#notice[open]'), null);
        const notAGame = join(folder, 'texte.vlm');
        writeFileSync(notAGame, 'bonjour\n');
        await page.setInputFiles('#file-input', notAGame);
        await page.waitForSelector('#notice[open]');
        assert.match(await page.textContent('#notice-text'), /texte\.vlm/);
        await page.click('#notice-ok');
        await context.close();
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
});

// Four aces over two cards in a column, twos and threes everywhere else: lost, but
// only after more positions than the solver's full budget. Only a damaged file makes it.
function EndlessGame() {
    const lines = ['[Form1]', 'Cgagne=0', 'PartieGG=0'];
    const section = (name, value) => {
        lines.push(`[${name}]`);
        for (let s = 1; s <= 52; ++s)
            lines.push(`carte${s}=${value(s)}`);
    };
    section('nCardArray', (s) => (s <= 4 ? 1 : 2 + (Math.floor(s / 6) % 2)));
    section('sCarteLibre', (s) => (s > 48 || s % 6 === 0 ? 1 : 0));
    section('sCVisible', () => 1);
    return lines.join('\n') + '\n';
}

test('a long search runs in the worker while the table still answers', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'vellomar-web-'));
    try {
        const file = join(folder, 'sans-fin.vlm');
        writeFileSync(file, EndlessGame());
        const context = await browser.newContext();
        const page = await Open(context);
        await page.setInputFiles('#file-input', file);
        await page.waitForFunction(() => document.querySelector('#status-line').textContent === 'Analyse…');
        // The page's own thread is free: a card is taken at once.
        const started = Date.now();
        await page.click('#Image_6');
        await Settled(page);
        assert.equal(await page.getAttribute('#Image_6', 'aria-pressed'), 'true');
        assert.ok(Date.now() - started < 2000, `the click took ${Date.now() - started} ms`);
        await page.waitForFunction(
            () => document.querySelector('#status-line').textContent === 'Analyse trop longue : issue inconnue.',
            null,
            { timeout: 120000 },
        );
        await context.close();
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
});

test('the core\'s calls answer bad input plainly', async () => {
    const context = await browser.newContext();
    const page = await Open(context);
    const results = await page.evaluate(async () => {
        const core = await (await import('/app.js')).LoadModule();
        const game = new core.WebGame();
        game.start(new Uint8Array(), false);
        const event = (json) => JSON.parse(json).outcomes.map((o) => o.event).join(',');
        const before = game.state();
        const out = {
            clicks: [-1, 0, 53, 400, 2147483647].map((slot) => event(game.click(slot))),
            drags: [[0, 53], [-7, 1], [60, 60]].map(([a, b]) => event(game.drag(a, b))),
            deals: [0, -3, 4294967296, 1.5, Number.NaN].map((n) => event(game.dealNumbered(n, 1))),
            focus: [game.moveFocus(-4, 0), game.moveFocus(99, 9)],
            unchanged: game.state() === before,
            analyst: new core.WebAnalyst().analyse('1 2 trois'),
            answered: JSON.parse(game.answered('', 'x')).stale,
            parse: JSON.parse(game.parseDealNumber('12a')).problem !== undefined,
            open: JSON.parse(game.open('x.vlm', new Uint8Array([0, 255, 10, 91]))).refusal !== null,
        };
        game.delete();
        return out;
    });
    assert.deepEqual(results.clicks, ['None', 'None', 'None', 'None', 'None']);
    assert.deepEqual(results.drags, ['None', 'None', 'None']);
    assert.deepEqual(results.deals, ['None', 'None', 'None', 'None', 'None']);
    assert.ok(results.focus.every((slot) => slot >= 0 && slot <= 52));
    assert.equal(results.unchanged, true);
    assert.equal(results.analyst, '');
    assert.equal(results.answered, true);
    assert.equal(results.parse, true);
    assert.equal(results.open, true);
    await context.close();
});

test('the game starts again with the server stopped', async () => {
    const profile = mkdtempSync(join(tmpdir(), 'vellomar-offline-'));
    const offlinePort = port + 1;
    let local = await StartServer(offlinePort);
    try {
        const context = await chromium.launchPersistentContext(profile, { executablePath });
        const page = context.pages()[0] ?? (await context.newPage());
        await page.goto(`http://localhost:${offlinePort}/#donne=1234567&niveau=2`);
        await page.waitForSelector('body[data-ready="true"]');
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
        const before = await Cards(page);
        local.kill();
        local = null;
        await page.reload();
        await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
        assert.deepEqual(await Cards(page), before);
        // Installable: the manifest and its icon are what the browser wants.
        const session = await context.newCDPSession(page);
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        await context.close();
    } finally {
        local?.kill();
        rmSync(profile, { recursive: true, force: true });
    }
});

test('no request after loading, and only the site\'s own files before', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const requests = [];
    // The cards' pictures become images of the page's own making (blob: addresses):
    // those never leave the browser.
    page.on('request', (r) => {
        if (!r.url().startsWith('blob:' + new URL(base).origin + '/'))
            requests.push(r.url());
    });
    await page.goto(base + '#donne=1234567&niveau=2');
    await page.waitForSelector('body[data-ready="true"]');
    // Loaded: the browser's own fetches (the icon) done too.
    await page.waitForLoadState('networkidle');
    await page.waitForTimeout(500);
    assert.ok(requests.every((url) => url.startsWith(base)), requests.join('\n'));
    const loaded = requests.length;
    const pair = await FindPair(page);
    await page.click(`#Image_${pair[0]}`);
    await page.click(`#Image_${pair[1]}`);
    await page.click('#BTannul');
    await page.click('#BTnouvelle');
    await Settled(page);
    await page.waitForTimeout(300);
    assert.deepEqual(requests.slice(loaded), []);
    await context.close();
});

// Not every server knows the type of a .wasm file: the page still starts when the module
// comes as plain bytes (the streaming compilation refuses it; it is compiled from them).
test('the game starts when the server sends its module under another type', async () => {
    const context = await browser.newContext();
    await context.route('**/vellomar-core.wasm', async (route) => {
        const response = await route.fetch();
        await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
    });
    const page = await Open(context, '#donne=1234567&niveau=2');
    assert.equal((await Cards(page)).filter((c) => c.shown).length, 52);
    assert.deepEqual(page.errors, []);
    await context.close();
});

test('every card has its name and state in the accessibility tree', async () => {
    const context = await browser.newContext();
    const page = await Open(context, '#donne=1234567&niveau=2');
    const session = await context.newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const buttons = nodes.filter((n) => n.role?.value === 'button' && !n.ignored);
    const names = buttons.map((n) => n.name?.value);
    // Deal 1234567 at level 2 has the 9 of Hearts (code 35) in slot 1, covered.
    assert.ok(names.includes('9 de Coeur'), names.join(', '));
    const nine = buttons.find((n) => n.name?.value === '9 de Coeur');
    assert.equal(nine.description?.value, 'colonne 1, carte 1, couverte');
    const free = buttons.filter((n) => /carte 6, libre$/.test(n.description?.value ?? ''));
    assert.equal(free.length, 8);
    await context.close();
});

test('an upright phone shows the whole game with cards large enough to tap', async () => {
    const context = await browser.newContext({ viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
    const page = await Open(context, '#donne=1234567&niveau=2');
    const boxes = await page.$$eval('#table .card:not([hidden])', (cards) =>
        cards.map((c) => ({ free: c.getAttribute('aria-disabled') === 'false', box: c.getBoundingClientRect().toJSON() })),
    );
    assert.equal(boxes.length, 52);
    for (const { free, box } of boxes) {
        assert.ok(box.left >= 0 && box.right <= 360 && box.top >= 0 && box.bottom <= 740, JSON.stringify(box));
        if (free)
            assert.ok(box.width >= 40, `a free card is ${box.width} px wide`);
    }
    // The buttons and the menu button are on the screen too.
    for (const id of ['#menu-button', '#BTannul', '#Button2', '#face']) {
        const box = await page.locator(id).boundingBox();
        assert.ok(box && box.y + box.height <= 740 && box.x + box.width <= 360, `${id} on the screen`);
    }
    await page.tap('#menu-button');
    assert.ok(await page.isVisible('#Nouvellepartie1'));
    await context.close();
});

// The motion of the modern looks (web/src/motion.ts) follows the desktop's: the board
// changes at once, a removed pair slides to the pile in 200 ms, a new deal flies from the
// stack in under 0.75 s, a click during a motion lands it at once, and a won game ends
// with a burst before its notice.
describe('motion in the modern looks', () => {
    // What moves now: each animation's element and when it ends.
    const Moving = (page) =>
        page.evaluate(() =>
            document.getAnimations().map((a) => ({
                what: a.effect.target.id || a.effect.target.className,
                end: a.effect.getComputedTiming().endTime,
            })),
        );

    // What the felt shows: the pile's picture (none without a pile), the height of the stack's
    // edge (none without one), and the columns whose emptied place is drawn.
    const Felt = (page) =>
        page.evaluate(async () => {
            await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))); // the pictures asked for are in
            const pile = document.getElementById('pile');
            const edge = pile.querySelector('.pile-edge');
            const top = pile.querySelector('.pile-top');
            const drawn = top.querySelector('.picture')?.dataset.key?.startsWith(`${top.dataset.picture}@`);
            return {
                pile: pile.hidden || !drawn ? null : top.dataset.picture,
                edge: pile.hidden || edge.hidden ? null : edge.getBoundingClientRect().height,
                places: [...document.querySelectorAll('.column-place')].flatMap((p, i) => (p.hidden ? [] : [i + 1])),
                cardWidth: pile.getBoundingClientRect().width,
            };
        });

    async function OpenModern(context, hash = '#donne=1234567&niveau=2') {
        const page = await Open(context, hash);
        await page.click('#MnuOptions');
        await page.click('#MnuModerne');
        return page;
    }

    test('a deal flies from the stack, a pair slides to the pile, a click lands them', async () => {
        const context = await browser.newContext();
        const page = await OpenModern(context);
        // The page's time at a quarter of its pace: what moves is seen moving on a loaded machine.
        const session = await context.newCDPSession(page);
        await session.send('Animation.enable');
        await session.send('Animation.setPlaybackRate', { playbackRate: 0.25 });
        await page.keyboard.press('Control+p'); // a new deal, level 1
        const deal = await Moving(page);
        assert.equal(deal.filter((m) => /^Image_/.test(m.what)).length, 52);
        assert.ok(Math.max(...deal.map((m) => m.end)) < 750, `the deal lasts ${Math.max(...deal.map((m) => m.end))} ms`);
        // The stack shows over the pile while the deal lasts; a card is unseen until its turn.
        assert.ok(deal.some((m) => m.what === 'pile-stack'));
        const Unseen = (slot) => page.$eval(`#Image_${slot}`, (c) => c.getBoundingClientRect().width < 1);
        assert.equal(await Unseen(52), true);
        // A click during the deal is taken at once: every card lands first.
        await page.click('#deal-number');
        assert.deepEqual(await Moving(page), []);
        assert.equal(await Unseen(52), false);
        assert.deepEqual((await Felt(page)).pile, 'moderne_400');

        const pair = await FindPair(page);
        await page.click(`#Image_${pair[0]}`);
        await page.click(`#Image_${pair[1]}`);
        // The board has changed already; the pictures of the two cards are on their way, and
        // the pile has them once they are there.
        assert.equal(await Shown(page, pair[0]), false);
        const removal = await Moving(page);
        assert.deepEqual(removal.map((m) => m.what), ['ghost', 'ghost']);
        assert.ok(removal.every((m) => m.end === 200));
        assert.equal((await Felt(page)).pile, 'moderne_400');
        await page.waitForFunction(() => document.querySelectorAll('.ghost').length === 0, null, { timeout: 5000 });
        assert.equal((await Felt(page)).pile, 'moderne_0');
        // The undo: the cards slide back from the pile, and are there at once for the player.
        await page.keyboard.press('Control+z');
        assert.equal(await Shown(page, pair[1]), true);
        await Settled(page);
        assert.deepEqual(await Moving(page), []);
        assert.deepEqual(page.errors, []);
        await context.close();
    });

    test('without motion, nothing moves', async () => {
        const context = await browser.newContext();
        const page = await OpenModern(context);
        await page.click('#MnuOptions');
        await page.click('#MnuAnimations');
        await page.keyboard.press('Control+p');
        const pair = await FindPair(page);
        await page.click(`#Image_${pair[0]}`);
        await page.click(`#Image_${pair[1]}`);
        assert.deepEqual(await Moving(page), []);
        await context.close();
    });

    // As the desktop's felt: the removed cards face down in the corner, the stack's edge
    // growing with them; the outlined place while none was removed, and where a column was
    // emptied. The classic look has neither.
    test('the pile in the corner and the places of emptied columns', async () => {
        // A stored board: every slot's card, or 0 (removed) or 400 (a spent reserve cell).
        const Stored = (look, code) => {
            const lines = ['[Form1]', 'SauvAuto=1', `Apparence=${look}`, 'Animations=1'];
            for (const [section, value] of [['nCardArray', code], ['sCVisible', (s) => (code(s) >= 1 && code(s) <= 52 ? 1 : 0)], ['sCarteLibre', (s) => (s % 6 === 0 || s > 48 ? 1 : 0)]]) {
                lines.push(`[${section}]`);
                for (let s = 1; s <= 52; ++s)
                    lines.push(`carte${s}=${value(s)}`);
            }
            return lines.join('\r\n') + '\r\n';
        };
        const cases = [
            { what: 'nothing removed', look: 'Moderne', code: (s) => s, pile: 'moderne_400', edge: 0, places: [] },
            { what: 'two pairs removed', look: 'Moderne', code: (s) => ([5, 6, 11, 12].includes(s) ? 0 : s), pile: 'moderne_0', edge: (8 * 4) / 52, places: [] },
            { what: 'the first column and the reserve', look: 'Sombre', code: (s) => (s <= 6 ? 0 : s > 48 ? 400 : s), pile: 'sombre_0', edge: (8 * 10) / 52, places: [1] },
            { what: 'every card', look: 'Moderne', code: (s) => (s > 48 ? 400 : 0), pile: 'moderne_0', edge: 8, places: [1, 2, 3, 4, 5, 6, 7, 8] },
            { what: 'the classic look', look: 'Classique', code: (s) => (s <= 6 ? 0 : s), pile: null, edge: null, places: [] },
        ];
        for (const c of cases) {
            const context = await browser.newContext();
            await context.addInitScript((text) => {
                if (!sessionStorage.getItem('seeded')) {
                    sessionStorage.setItem('seeded', '1');
                    localStorage.setItem('vellomar.ini', text);
                }
            }, Stored(c.look, c.code));
            const page = await Open(context);
            const felt = await Felt(page);
            assert.equal(felt.pile, c.pile, c.what);
            assert.deepEqual(felt.places, c.places, c.what);
            if (c.edge !== null) {
                // The edge is the card's body (90.5 of its 96 design pixels) and the stack's thickness.
                const scale = felt.cardWidth / 71;
                assert.equal(felt.edge === null, c.edge === 0, c.what);
                if (c.edge > 0)
                    assert.ok(Math.abs(felt.edge - (90.5 + c.edge + 0.6) * scale) < 0.5, `${c.what}: ${felt.edge} px`);
            }
            await context.close();
        }
    });

    test('a won game ends with a burst, then its notice; a click ends the burst at once', async () => {
        const context = await browser.newContext();
        // One pair left on the table: the aces of clubs and diamonds at the feet of two columns.
        const stored = [
            '[Form1]', 'SauvAuto=1', 'Apparence=Moderne', 'Animations=1',
            '[sCarteLibre]', 'carte6=1', 'carte12=1',
            '[sCVisible]', 'carte6=1', 'carte12=1',
            '[nCardArray]', 'carte6=1', 'carte12=14', '',
        ].join('\r\n');
        await context.addInitScript((text) => {
            if (!sessionStorage.getItem('seeded')) {
                sessionStorage.setItem('seeded', '1');
                localStorage.setItem('vellomar.ini', text);
            }
        }, stored);
        const page = await Open(context);
        await page.click('#Image_6');
        await page.click('#Image_12');
        await page.waitForSelector('.burst .pip');
        assert.equal(await page.locator('.burst .pip').count(), 44);
        assert.equal(await page.isVisible('#notice[open]'), false, 'the notice waits for the burst');
        await page.mouse.click(5, 300);
        await page.waitForSelector('#notice[open]', { timeout: 1000 });
        assert.equal(await page.locator('.burst').count(), 0);
        assert.match(await page.textContent('#notice-text'), /Bravo/);
        // The click that ended the burst did nothing else: the notice is still there to read.
        assert.equal(await page.isVisible('#notice[open]'), true);
        await page.click('#notice-ok');
        await context.close();
    });
});

// The pictures the page shows are the desktop's: each symbol drawn at twice its size, by the
// browser from the SVG document and by the page's own painter (web/src/symbols.ts), against
// the same picture painted by the desktop's code (export_web_cards --reference), nearly pixel
// for pixel; and a French court card is not its English one.
const references = process.env.VELLOMAR_REFERENCE ?? join(repo, 'build/web-reference');
test('the cards are the desktop\'s pictures, in every deck', { skip: !existsSync(references) && 'no reference pictures' }, async () => {
    const context = await browser.newContext();
    const page = await Open(context);
    const names = readdirSync(references).filter((f) => f.endsWith('.png'));
    assert.ok(names.length >= 80, `${names.length} reference pictures`);
    const compare = (symbol, png, painter) =>
        page.evaluate(
            async ({ symbol, png, painter }) => {
                const load = (url) =>
                    new Promise((resolve, reject) => {
                        const image = new Image();
                        image.onload = () => resolve(image);
                        image.onerror = () => reject(new Error(`cannot draw ${symbol}`));
                        image.src = url;
                    });
                const reference = await load(`data:image/png;base64,${png}`);
                const [width, height] = [reference.width, reference.height];
                const sheet = await (await fetch('cards/cards.svg')).text();
                const canvas = new OffscreenCanvas(width, height);
                const c = canvas.getContext('2d');
                if (painter === 'svg') {
                    const picture = sheet
                        .replace('<svg ', `<svg width="${width}" height="${height}" viewBox="0 0 ${width / 2} ${height / 2}" `)
                        .replace(/<\/svg>\s*$/, `<use href="#${symbol}"/></svg>`);
                    c.drawImage(await load(URL.createObjectURL(new Blob([picture], { type: 'image/svg+xml' }))), 0, 0, width, height);
                } else {
                    const { PaintSymbol, SymbolSheet } = await import('/app.js');
                    PaintSymbol(new SymbolSheet(sheet), c, symbol, width, height);
                }
                const b = c.getImageData(0, 0, width, height).data;
                c.clearRect(0, 0, width, height);
                c.drawImage(reference, 0, 0, width, height);
                const a = c.getImageData(0, 0, width, height).data;
                let sum = 0;
                let far = 0;
                for (let i = 0; i < a.length; ++i) {
                    const d = Math.abs(a[i] - b[i]);
                    sum += d;
                    if (d > 96)
                        ++far;
                }
                return { mean: sum / a.length, far: far / a.length };
            },
            { symbol, png: readFileSync(join(references, png)).toString('base64'), painter },
        );
    for (const painter of ['svg', 'canvas']) {
        for (const name of names) {
            const symbol = name.replace(/\.png$/, '');
            const { mean, far } = await compare(symbol, name, painter);
            assert.ok(mean < 3 && far < 0.01, `${symbol} (${painter}): mean difference ${mean.toFixed(2)}, ${(far * 100).toFixed(2)}% far off`);
        }
        // The letters tell the decks apart: the English king is not the French one.
        const king = await compare('classique-en_13', 'classique_13.png', painter);
        assert.ok(king.far > 0.001, `the English king reads as the French one (${painter}: ${JSON.stringify(king)})`);
    }
    await context.close();
});

test('the help opens in the player\'s language, from the menu and from F1', async () => {
    const context = await browser.newContext({ viewport: { width: 1024, height: 720 } });
    const page = await Open(context);
    const helpTitle = () =>
        page.waitForFunction(() => document.querySelector('#help-frame')?.contentDocument?.title || null).then((h) => h.jsonValue());
    await page.click('#MnuAide');
    await page.click('#Rubriqued1');
    assert.equal(await helpTitle(), 'Aide de Vellomar');
    await page.click('#help-close');
    await page.click('#MnuOptions');
    await page.click('#MnuEnglish');
    await page.keyboard.press('F1');
    await page.waitForFunction(() => document.querySelector('#help-frame')?.getAttribute('src') === 'help/vellomar_en.html');
    await page.waitForFunction(() => document.querySelector('#help-frame')?.contentDocument?.title === 'Vellomar Help');
    assert.equal(await page.locator('#help-frame').count(), 1);
    // Escape closes it with the focus in the help's text, as it has when it opens.
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'help-frame');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('#help').open);
    assert.deepEqual(page.errors, []);
    await context.close();
});

test('a canvas replaced by its image gives its pixels back at once', async () => {
    const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
    // Every canvas the page makes (a table's pictures at first, then their images).
    await context.addInitScript(() => {
        globalThis.canvases = [];
        const create = Document.prototype.createElement;
        Document.prototype.createElement = function (tag, ...rest) {
            const element = create.call(this, tag, ...rest);
            if (element instanceof HTMLCanvasElement)
                globalThis.canvases.push(element);
            return element;
        };
    });
    const page = await Open(context, '#donne=1234567&niveau=2');
    // Once every picture on the table is an image, no canvas out of the page keeps pixels:
    // left to the garbage collector, they were freed in one long pause during a later motion.
    await page.waitForFunction(() => [...document.querySelectorAll('#table .picture')].every((p) => p instanceof HTMLImageElement));
    const canvases = await page.evaluate(() =>
        globalThis.canvases.map((c) => ({ inPage: c.isConnected, pixels: c.width * c.height })),
    );
    assert.ok(canvases.length >= 52, `${canvases.length} canvases painted`);
    assert.deepEqual(canvases.filter((c) => !c.inPage && c.pixels > 0), []);
    assert.deepEqual(page.errors, []);
    await context.close();
});

// The buttons, the menu bar, the menus and the dialogs in each look, as the desktop dresses
// them (art/LookColours.cpp): the classic look's untouched, the modern looks' in their colours.
test('the buttons, the menus and the dialogs follow the look', async () => {
    const cases = [
        { look: 'Classique', bar: 'rgb(240, 240, 240)', button: 'rgb(225, 225, 225)', text: 'rgb(0, 0, 0)', menu: 'rgb(255, 255, 255)', dialog: 'rgb(240, 240, 240)' },
        { look: 'Moderne', bar: 'rgb(20, 70, 47)', button: 'rgba(20, 70, 47, 0.43)', text: 'rgb(248, 252, 249)', menu: 'rgb(244, 245, 241)', dialog: 'rgb(244, 245, 241)' },
        { look: 'Sombre', bar: 'rgb(22, 26, 32)', button: 'rgba(255, 255, 255, 0.086)', text: 'rgb(224, 230, 236)', menu: 'rgb(34, 39, 46)', dialog: 'rgb(34, 39, 46)' },
    ];
    for (const { look, bar, button, text, menu, dialog } of cases) {
        const context = await browser.newContext({ viewport: { width: 1024, height: 720 } });
        await context.addInitScript((l) => localStorage.setItem('vellomar.ini', `[Form1]\r\nApparence=${l}\r\n`), look);
        const page = await Open(context);
        const colours = await page.evaluate(() => {
            const style = (id) => getComputedStyle(document.getElementById(id));
            return {
                bar: style('menubar').backgroundColor,
                button: style('BTnouvelle').backgroundColor,
                text: style('BTnouvelle').color,
                menu: getComputedStyle(document.querySelector('[role="menu"]')).backgroundColor,
                dialog: style('choose').backgroundColor,
            };
        });
        assert.deepEqual(colours, { bar, button, text, menu, dialog }, look);
        await context.close();
    }
});

test('English: the menus, the buttons and the cards', async () => {
    const context = await browser.newContext();
    const page = await Open(context, '#donne=1234567&niveau=2');
    await page.click('#MnuOptions');
    await page.click('#MnuEnglish');
    await Settled(page);
    assert.equal(await page.textContent('#MnuFichier'), 'File');
    assert.equal(await page.textContent('#deal-number'), 'Deal no. 1,234,567');
    assert.equal(await page.getAttribute('#Image_1', 'aria-label'), '9 of Hearts');
    assert.equal(await page.getAttribute('#Image_1', 'aria-description'), 'column 1, card 1, covered');
    // The cards are those of the English deck, in every look: J, Q, K in the corners.
    assert.deepEqual(await Pictures(page, [1, 3]), ['classique-en_35', 'classique-en_26']);
    await page.click('#MnuOptions');
    await page.click('#MnuSombre');
    await page.click('#MnuOptions');
    await page.click('#MnuQuatreCouleurs');
    assert.deepEqual(await Pictures(page, [1]), ['sombre-4-en_35']);
    await page.click('#MnuOptions');
    await page.click('#MnuFrancais');
    assert.deepEqual(await Pictures(page, [1]), ['sombre-4_35']);
    await page.click('#MnuOptions');
    await page.click('#MnuEnglish');
    await page.click('#MnuOptions');
    await page.click('#MnuClassique');
    // Every menu and box of the page in English: no text the catalogue lacks.
    for (const menu of ['#MnuFichier', '#MnuOptions', '#MnuAide']) {
        await page.click(menu);
        await page.keyboard.press('Escape');
    }
    const boxes = [
        ['#MnuStatistiques', '#statistics', '#statistics-close'],
        ['#MnuChoisirDonne', '#choose', '#choose-cancel'],
        ['#Apropos1', '#about', '#about-ok'],
    ];
    for (const [item, box, close] of boxes) {
        await page.click(item.startsWith('#Apropos') ? '#MnuAide' : item === '#MnuChoisirDonne' ? '#MnuFichier' : '#MnuOptions');
        await page.click(item);
        await page.waitForSelector(`${box}[open]`);
        await page.click(close);
    }
    assert.equal(await page.evaluate(() => document.documentElement.dataset.missingTexts ?? ''), '');
    // The choice is kept, in the desktop's key.
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await page.textContent('#MnuFichier'), 'File');
    assert.match(await page.evaluate(() => localStorage.getItem('vellomar.ini')), /Langue=en/);
    await context.close();
});
