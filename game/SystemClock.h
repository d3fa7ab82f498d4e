// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (game/: the standard library alone).
// The program's clock: a steady time of day in milliseconds, and the local date.
#include "cards/Clock.h"

class SystemClock final : public Clock {
public:
    std::int64_t TimeOfDayMs() override;
    CalendarDate Today() override;
};
