#pragma once
// The clock and the timers of a window under test: time moves only when something
// waits, every wait asked for is written down (a flash's two halves, the hint's
// second, the replay's delay), and what comes after a wait comes at once, so a
// nine-second replay runs in no time. onWait acts "during" a wait: input sent then
// waits, as the player's would, until the wait is over.
#include "support/FakeSeams.h"
#include "table/Timers.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class TestClock final : public FakeClock, public Timers {
public:
    std::vector<int> waits;
    std::function<void(int)> onWait;

    void After(int ms, QObject *context, std::function<void()> then) override
    {
        if (ms > 0) {
            waits.push_back(ms);
            now += ms;
            if (onWait)
                onWait(ms);
        }
        const QPointer<QObject> alive(context);
        if (!context || alive)
            then();
    }
};
