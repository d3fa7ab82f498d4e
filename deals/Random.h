// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Randomness comes in through this seam, so a deal can be fully determined in a test.
#include <random>

class Random {
public:
    virtual ~Random() = default;
    // Reseeds the generator; the real one uses a high-resolution clock, so two
    // shuffles in the same millisecond still differ.
    virtual void Reseed() = 0;
    // A uniform integer in 0..n-1 (n >= 1).
    virtual int Next(int n) = 0;
};

// The program's generator: a Mersenne Twister reseeded from the high-resolution clock.
class SystemRandom final : public Random {
public:
    void Reseed() override;
    int Next(int n) override;

private:
    std::mt19937 engine_{std::random_device{}()};
};
