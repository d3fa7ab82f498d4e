// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the first table waits for longest: the core's WebAssembly, compiled as its bytes
// arrive, and the pictures' document. Both are asked for by whichever of the page's two
// scripts runs first, each once: boot.js (this module alone, a few hundred bytes) runs
// as soon as it arrives, long before the page's own script is read and run. This module
// imports nothing, so that boot.js stays that small.

interface Started {
    core?: Promise<WebAssembly.Module>;
    pictures?: Promise<string>;
}

// Shared by both scripts of the page (a worker has its own).
function Shared(): Started {
    const scope = globalThis as { vellomarStarted?: Started };
    return (scope.vellomarStarted ??= {});
}

const WasmFile = 'vellomar-core.wasm';

// The core's WebAssembly: the page preloads its bytes. A server that sends the module
// under another type than application/wasm makes the streaming compilation fail: then it
// is compiled from its bytes.
export function CompileCore(): Promise<WebAssembly.Module> {
    const url = new URL(WasmFile, import.meta.url).href;
    const started = Shared();
    started.core ??= WebAssembly.compileStreaming(fetch(url)).catch(() =>
        fetch(url)
            .then((r) => r.arrayBuffer())
            .then((bytes) => WebAssembly.compile(bytes)),
    );
    return started.core;
}

// The pictures' document (cards/cards.svg), as text.
export function FetchPictures(): Promise<string> {
    const started = Shared();
    started.pictures ??= fetch(new URL('cards/cards.svg', import.meta.url).href).then((r) => r.text());
    return started.pictures;
}
