// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first script: it starts what the first table waits for longest while the
// page's own script (app.js) is still on its way and being read.
import { CompileCore, FetchPictures } from './start.js';

// A failure is app.js's to report: it waits for the same promises.
void CompileCore().catch(() => undefined);
void FetchPictures().catch(() => undefined);
