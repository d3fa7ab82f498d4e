// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deals/Random.h"
#include <chrono>

void SystemRandom::Reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Mix the nanoseconds with a counter, so two reseeds in the same tick differ as well.
    static unsigned long long counter = 0;
    std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32),
                      static_cast<unsigned>(++counter)};
    engine_.seed(seq);
}

int SystemRandom::Next(int n)
{
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}
