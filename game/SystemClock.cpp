// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SystemClock.h"
#include <chrono>
#include <ctime>

// Counts from the steady clock's own arbitrary zero: only the difference between two readings
// means anything.
std::int64_t SystemClock::TimeOfDayMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

CalendarDate SystemClock::Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: 126 and 0 give January 2026.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
