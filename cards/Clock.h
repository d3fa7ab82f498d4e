// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (cards/: the standard library alone).
// Time comes in through this seam, so a deal's watchdog and the deal of the day are
// fully determined in a test. Nothing in the core waits: a pause is an effect that
// the front end plays (cards/Effects.h).
#include "base/CalendarDate.h"
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Time of day in milliseconds (any origin: only differences are used).
    virtual std::int64_t TimeOfDayMs() = 0;
    // The local date: the deal of the day follows it.
    virtual CalendarDate Today() = 0;
};
