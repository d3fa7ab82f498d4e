// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (base/: plain values, the standard library alone).
// A day of the calendar, as the deal of the day is chosen by it.

struct CalendarDate {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    bool operator==(const CalendarDate &) const = default;
};
