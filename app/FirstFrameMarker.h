// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up benchmark (bench/startup.sh): with VELLOMAR_FIRST_FRAME set in
// the environment, the time of the main window's first frame is printed on the
// standard output as "first-frame <nanoseconds since the epoch>"; set to "quit",
// the program then ends at once, for profiling the start-up alone. Nothing otherwise.
// The mark comes before any work that waits for the same frame (AfterFirstFrameOf),
// whichever was asked for first.
#include <functional>

class QWidget;

void MarkFirstFrameOf(QWidget *window);

// Runs work once the window's first frame has been handed to the window system:
// for what the player does not see in that frame (the window's icon). Several
// works run in the order they were given, each from the event loop.
void AfterFirstFrameOf(QWidget *window, std::function<void()> work);
