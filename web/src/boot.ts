// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first thing the page runs, before its modules are even loaded: the core's
// WebAssembly starts compiling as its bytes arrive, so that it is ready when the page
// asks for it (core.ts). A plain script, not a module: it waits for nothing.
const compiling = WebAssembly.compileStreaming(fetch('vellomar-core.wasm'));
compiling.catch(() => undefined); // a failure is handled where the module is used (core.ts)
(globalThis as { vellomarCompiled?: Promise<WebAssembly.Module> }).vellomarCompiled = compiling;
