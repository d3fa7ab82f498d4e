// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glue emscripten writes for the core (vellomar-core.js), bundled with the page
// (build-site.sh names its file): a factory that resolves to the bound module.
declare module 'vellomar-core' {
    const VellomarCore: (options: object) => Promise<unknown>;
    export default VellomarCore;
}
