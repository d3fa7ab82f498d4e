#pragma once
#include "cards/Clock.h"

// The program's clock. Its wait keeps the windows painted (non-input events run)
// while clicks and keys wait for the next ordinary point, as a blocking wait would.
class SystemClock final : public Clock {
public:
    std::int64_t TimeOfDayMs() override;
    void Wait(int ms) override;
};
