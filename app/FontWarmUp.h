// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font configuration read on another thread from the very start: reading it
// (the system's font settings and caches) is the largest single piece of the
// start-up, and nothing needs it before the first text is laid out, after the
// display is open and the windows are made. The first text then finds it ready.
#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp(); // waits for the reading, if it is still going
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread thread_;
};
