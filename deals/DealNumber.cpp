// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deals/DealNumber.h"
#include "deals/DealLevel1.h"
#include "deals/DealLevel2.h"
#include <limits>

namespace {

constexpr std::uint64_t GoldenGamma = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

DealRandom::DealRandom(std::uint32_t number, int level)
    : DealRandom((std::uint64_t(number) << 8) | std::uint64_t(level == 1 ? 1 : 2))
{
}

std::uint64_t DealRandom::NextWord()
{
    state_ += GoldenGamma;
    return Mix(state_);
}

int DealRandom::Next(int n)
{
    if (n <= 1)
        return 0;
    const auto range = static_cast<std::uint64_t>(n);
    // The largest multiple of n a word can hold: words at or past it would favour the low values.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
    std::uint64_t word = NextWord();
    while (word >= limit)
        word = NextWord();
    return static_cast<int>(word % range);
}

std::uint32_t DrawDealNumber(Random &random)
{
    // Two draws of 16 bits: Next takes an int, and a number spans 32 bits.
    const auto high = static_cast<std::uint32_t>(random.Next(1 << 16));
    const auto low = static_cast<std::uint32_t>(random.Next(1 << 16));
    const std::uint32_t number = (high << 16) | low;
    return number == 0 ? FirstDealNumber : number;
}

void DealByNumber(BoardState &board, TablePort &table, std::uint32_t number, int level, DealStats *stats)
{
    DealRandom random(number, level);
    DealClock clock;
    if (level == 1)
        DealLevel1(board, table, random, clock, stats);
    else
        DealLevel2(board, table, random, clock, stats);
    board.DealNumber = number;
}

std::uint32_t DayDealNumber(const CalendarDate &date)
{
    // The day as yyyymmdd, mixed so that neighbouring days are far apart.
    const auto day =
        static_cast<std::uint64_t>(std::int64_t{date.year} * 10000 + std::int64_t{date.month} * 100 + date.day);
    const auto number = static_cast<std::uint32_t>(Mix(day * GoldenGamma) >> 32);
    return number == 0 ? FirstDealNumber : number;
}
