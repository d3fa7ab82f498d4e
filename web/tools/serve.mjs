// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A static server for build/web/, for make web-run and the page's tests: the site's
// files with their types, nothing else.
//   node tools/serve.mjs <folder> [port]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';

const root = resolve(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 8000);
const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.wav': 'audio/wav',
    '.vlm': 'application/octet-stream',
};

const server = createServer(async (request, response) => {
    try {
        const path = decodeURIComponent(new URL(request.url ?? '/', 'http://localhost').pathname);
        let file = normalize(join(root, path));
        if (!file.startsWith(root))
            throw new Error('outside');
        if ((await stat(file)).isDirectory())
            file = join(file, 'index.html');
        const body = await readFile(file);
        response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
        response.end(body);
    } catch {
        response.writeHead(404, { 'Content-Type': 'text/plain' });
        response.end('Not found\n');
    }
});
server.listen(port, '127.0.0.1', () => console.log(`Vellomar: http://localhost:${port}/`));
