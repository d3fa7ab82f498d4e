// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deals made from their number alone: number N dealt at a level gives the same
// table on every machine and in every later version, so a deal can be named,
// shared and played again. The generator is written here, not taken from the
// standard library (whose distributions differ between libraries), and fixed
// test vectors guard it: changing it changes every deal ever shared.
#include "base/CalendarDate.h"
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/TablePort.h"
#include "deals/DealStats.h"
#include "deals/Random.h"
#include <cstdint>

constexpr std::uint32_t FirstDealNumber = 1;
constexpr std::uint32_t LastDealNumber = 4'294'967'295u;

// SplitMix64 (Steele, Lea and Flood, 2014): a 64-bit state advanced by the golden
// gamma and mixed by two multiply-xorshift rounds. Its state starts from the deal's
// number and level. Next(n) is unbiased: draws that would favour the low values are
// drawn again. Reseed does nothing: the shuffles of one deal follow each other in one stream.
class DealRandom final : public Random {
public:
    DealRandom(std::uint32_t number, int level);
    // The bare generator from a state of its own.
    explicit DealRandom(std::uint64_t state) : state_(state) { }
    void Reseed() override { }
    int Next(int n) override;
    std::uint64_t NextWord();

private:
    std::uint64_t state_;
};

// The deals' watchdog on a clock that moves one millisecond at each reading, so a
// dead end is given up after the same number of steps on every machine, however fast.
class DealClock final : public Clock {
public:
    std::int64_t TimeOfDayMs() override { return now_++; }
    CalendarDate Today() override { return {}; }

private:
    std::int64_t now_ = 0;
};

// A number for a new deal, drawn from the game's generator: 1..LastDealNumber.
std::uint32_t DrawDealNumber(Random &random);

// Deals game `number` at level 1 or 2 (any other level reads as 2) as DealLevel1 or
// DealLevel2 do, and records the number in board.DealNumber.
void DealByNumber(BoardState &board, TablePort &table, std::uint32_t number, int level, DealStats *stats = nullptr);

// The first number the deal of the day tries for a date: the same for every player on that day.
std::uint32_t DayDealNumber(const CalendarDate &date);
