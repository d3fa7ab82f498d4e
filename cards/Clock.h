#pragma once
// Time comes in through this seam, so tests can run a 9-second replay in no time.
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Time of day in milliseconds (any origin: only differences are used).
    virtual std::int64_t TimeOfDayMs() = 0;
    // Waits that long. The real clock keeps the windows painted but holds back user input.
    virtual void Wait(int ms) = 0;
};
