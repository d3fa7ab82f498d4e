// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed random sequences and a fake clock for deterministic tests. Standard C++
// alone: the core's tests use them.
#include "cards/Clock.h"
#include "deals/Random.h"
#include <functional>
#include <random>
#include <vector>

// Returns the queued numbers in order (each taken modulo n); once they run out,
// falls back to a seeded generator so long deals still finish.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<int> script = {}, unsigned fallbackSeed = 1)
        : script_(std::move(script)), engine_(fallbackSeed)
    {
    }
    void Reseed() override { ++reseeds; }
    int Next(int n) override
    {
        ++draws;
        if (n <= 1) {
            if (pos_ < script_.size())
                ++pos_;
            return 0;
        }
        if (pos_ < script_.size()) {
            const int v = script_[pos_++];
            return ((v % n) + n) % n;
        }
        return std::uniform_int_distribution<int>(0, n - 1)(engine_);
    }
    void Queue(std::vector<int> more) { script_.insert(script_.end(), more.begin(), more.end()); }
    bool ScriptUsedUp() const { return pos_ >= script_.size(); }
    int reseeds = 0;
    long draws = 0;

private:
    std::vector<int> script_;
    std::size_t pos_ = 0;
    std::mt19937 engine_;
};

// Time moves only when a test moves it; each reading may also add a fixed step,
// to drive a watchdog. The date is the test's.
class FakeClock : public Clock {
public:
    std::int64_t now = 0;
    std::int64_t stepPerReading = 0;
    CalendarDate today{2026, 12, 18};
    std::int64_t TimeOfDayMs() override
    {
        const auto t = now;
        now += stepPerReading;
        return t;
    }
    CalendarDate Today() override { return today; }
};
