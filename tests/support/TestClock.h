// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock and the timers of a window under test: time moves only when something
// waits, every wait asked for is written down (a flash's two halves, the hint's
// second, the replay's delay), and what comes after a wait comes at once, so a
// nine-second replay runs in no time. onWait acts "during" a wait: input sent then
// waits, as the player's would, until the wait is over.
#include "support/FakeSeams.h"
#include "table/Timers.h"
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class TestClock final : public FakeClock, public Timers {
public:
    std::vector<int> waits;
    std::function<void(int)> onWait;
    // While set, what comes after a wait is kept until RunPending: a test looks at the
    // game in the middle of a replay or of a flash.
    bool deferred = false;

    void After(int ms, QObject *context, std::function<void()> then) override
    {
        Pending job{ms, context != nullptr, context, std::move(then)};
        if (deferred) {
            pending_.push_back(std::move(job));
            return;
        }
        Run(job);
    }
    // What was kept runs now, in order, and what it asks for after it too.
    void RunPending()
    {
        deferred = false;
        while (!pending_.empty()) {
            Pending next = std::move(pending_.front());
            pending_.erase(pending_.begin());
            Run(next);
        }
    }
    bool HasPending() const { return !pending_.empty(); }

private:
    struct Pending {
        int ms = 0;
        bool hasContext = false;
        QPointer<QObject> context;
        std::function<void()> then;
    };
    void Run(const Pending &job)
    {
        if (job.ms > 0) {
            waits.push_back(job.ms);
            now += job.ms;
            if (onWait)
                onWait(job.ms);
        }
        // As a timer's wait would, the events waiting meanwhile run first (a window
        // activated, a box answered); the input held stays held.
        QCoreApplication::processEvents();
        if (!job.hasContext || job.context)
            job.then();
    }
    std::vector<Pending> pending_;
};
