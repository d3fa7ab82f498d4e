// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Table (table/: Qt Widgets).
// The desktop's waits: what the game asks to last (a flash, the hint's second, the
// replay's delay) is played on timers, never by waiting. Tests give their own,
// which keeps the waits asked for and moves their clock instead.
#include <QObject>
#include <functional>

class Timers {
public:
    virtual ~Timers() = default;
    // `then` runs ms from now (0: once the events waiting now have been handled),
    // unless `context` is gone by then.
    virtual void After(int ms, QObject *context, std::function<void()> then) = 0;
};

// Qt's own timers.
class QtTimers final : public Timers {
public:
    void After(int ms, QObject *context, std::function<void()> then) override;
};
