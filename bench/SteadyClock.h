#pragma once
// The benchmarks' clock: real time for the deals' time limit, and no waiting.
#include "cards/Clock.h"
#include <chrono>

class SteadyClock final : public Clock {
public:
    std::int64_t TimeOfDayMs() override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Wait(int) override { }
};
