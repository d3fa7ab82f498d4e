// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes a picture of the page in headless chromium: node tools/screenshot.mjs <url> <out.png> [width height]
import { chromium } from 'playwright-core';
const [url, out, width = '1024', height = '720'] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
const page = await browser.newPage({ viewport: { width: Number(width), height: Number(height) } });
page.on('console', (m) => console.log('console:', m.type(), m.text()));
page.on('pageerror', (e) => console.log('pageerror:', e.message));
await page.goto(url);
await page.waitForSelector('body[data-ready="true"]', { timeout: 15000 }).catch((e) => console.log('not ready', e.message));
await page.waitForTimeout(300);
await page.screenshot({ path: out });
await browser.close();
