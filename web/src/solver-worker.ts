// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's worker: a long search off the page's thread, as the desktop runs it on
// a thread of its own. It gets a request ({job, request}) and answers {job, request,
// analysis}; the page hands the answer to the game. The worker runs the page's own script
// (one file to load and keep), which starts this instead of the page.
import { LoadAnalyst } from './core.js';

export function StartAnalyst(scope: DedicatedWorkerGlobalScope): void {
    const analyst = LoadAnalyst();
    scope.onmessage = async (event: MessageEvent<{ job: number; request: string }>) => {
        const { job, request } = event.data;
        const analysis = (await analyst).analyse(request);
        scope.postMessage({ job, request, analysis });
    };
}
