// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Deals made from their number: fixed vectors guard the generator (a change of it
// would change every deal players have shared), level-2 deals keep their rule,
// level-1 deals are won by their own solution, and the deal of the day is one day's.
#include "cards/GameStatus.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include "deals/DealNumber.h"
#include "support/Boards.h"
#include "support/DoctestPrintArrays.h"
#include <doctest/doctest.h>
#include <set>
#include <string>
#include <vector>

// Makes deals from a number and a level through one helper and checks them from several sides:
// exact generator output and card orders, repeatability, the level-2 column rule, and level-1
// deals played to a win. The last cases check how random draws or a calendar date become a deal
// number. No state passes between the cases, since each builds its own boards, tables and random
// sources.
TEST_SUITE_BEGIN("deal number");

namespace {

// The table lives only for this call, so whatever a caller needs afterwards must be in the
// returned board.
BoardState Dealt(std::uint32_t number, int level)
{
    BoardState board;
    HeadlessTable table;
    DealByNumber(board, table, number, level);
    return board;
}

// Slot order with one blank between codes and none at the end, the exact form of the literals
// below, so a failed comparison prints the whole deal.
std::string Codes(const BoardState &board)
{
    std::string codes;
    for (int s = 1; s <= SlotCount; ++s)
        codes += (s > 1 ? " " : "") + std::to_string(board.nCardArray[s]);
    return codes;
}

} // namespace

// SplitMix64's own vectors from state 0, then draws below n for a deal's number and level.
TEST_CASE("the generator gives its fixed vectors")
{
    DealRandom bare(std::uint64_t(0));
    CHECK(bare.NextWord() == 0xE220A8397B1DCDAFull);
    CHECK(bare.NextWord() == 0x6E789E6AA1B965F4ull);
    CHECK(bare.NextWord() == 0x06C45D188009454Full);
    DealRandom draws(123456, 1);
    // Draws run from 0 to 51, the bound itself excluded. They are independent of each other: 1
    // comes up twice in these eight.
    std::vector<int> got;
    for (int i = 0; i < 8; ++i)
        got.push_back(draws.Next(52));
    CHECK(got == std::vector<int>{47, 1, 45, 4, 1, 14, 7, 3});
}

TEST_CASE("fixed numbers give fixed deals")
{
    struct Case {
        std::string name;
        std::uint32_t number;
        int level;
        std::string codes;
    };
    const Case cases[] = {
        {"1, level 1", 1u, 1,
         "20 25 30 35 10 1 12 6 33 2 3 37 29 23 32 50 9 41 52 17 31 40 11 47 13 36 5 8 43 15 "
         "7 26 14 19 16 49 42 44 24 4 27 45 22 46 39 38 18 28 34 51 21 48"},
        {"1, level 2", 1u, 2,
         "26 21 2 42 11 36 29 7 43 40 44 13 37 49 15 18 22 1 25 5 52 27 45 41 28 9 19 38 3 "
         "24 50 51 6 23 20 39 17 31 33 35 34 16 47 10 14 12 48 46 32 30 4 8"},
        {"1234567, level 2", 1234567u, 2,
         "35 10 26 27 5 45 43 38 19 49 11 18 37 16 9 8 15 30 17 21 50 41 44 36 40 22 "
         "34 31 7 28 51 20 2 3 47 39 32 48 23 14 52 12 25 6 29 24 4 1 13 42 46 33"},
        {"4294967295, level 1", 4294967295u, 1,
         "46 3 19 18 51 2 25 30 33 28 34 37 7 42 23 8 17 14 16 1 39 31 48 45 43 49 "
         "44 12 22 20 6 40 24 35 47 5 32 36 41 9 13 50 4 21 27 38 52 15 11 26 29 10"},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        const BoardState board = Dealt(c.number, c.level);
        CHECK(Codes(board) == c.codes);
        CHECK(board.DealNumber == c.number);
        // The board keeps the level as a flag, 1 after a level-1 deal and 0 after a level-2 one.
        CHECK(int(board.PartieGG) == (c.level == 1 ? 1 : 0));
    }
}

TEST_CASE("the same number gives the same deal, another number or level another")
{
    for (const int level : {1, 2}) {
        CAPTURE(level);
        const BoardState a = Dealt(987654321u, level);
        const BoardState b = Dealt(987654321u, level);
        CHECK(a.Slots() == b.Slots());
        // The recorded solution must repeat as well as the cards.
        CHECK(a.nSolution == b.nSolution);
        CHECK_FALSE(Dealt(987654322u, level).Slots() == a.Slots());
    }
    CHECK_FALSE(Dealt(55u, 1).Slots() == Dealt(55u, 2).Slots());
}

// No column of a level-2 deal holds two cards of one rank, and the 52 cards are all there.
TEST_CASE("level-2 deals keep their rule over numbers spread across the range")
{
    for (std::uint32_t number = 1; number <= 3000; number += 1) {
        // The product wraps modulo 2^32: counter 3 gives 4294967295, the last number, and 4 wraps
        // to 1431655764. The multiplier is odd, so different counters give different numbers.
        const std::uint32_t n = number * 1'431'655'765u;
        CAPTURE(n);
        const BoardState board = Dealt(n == 0 ? 1 : n, 2);
        std::set<CardCode> seen;
        for (int s = 1; s <= SlotCount; ++s)
            seen.insert(board.nCardArray[s]);
        REQUIRE(int(seen.size()) == SlotCount);
        for (int c = 1; c <= ColumnCount; ++c) {
            CAPTURE(c);
            // A set drops repeats, so it reaches the column's height only if every rank differs.
            // The four reserve slots are outside this rule.
            std::set<int> ranks;
            for (int row = 1; row <= ColumnHeight; ++row)
                ranks.insert(CardRank(board.nCardArray[ColumnSlot(c, row)]));
            REQUIRE(int(ranks.size()) == ColumnHeight);
        }
    }
}

// Played pair by pair from its recorded solution, a level-1 deal empties the tableau.
TEST_CASE("level-1 deals made from numbers are won by their own solution")
{
    for (std::uint32_t number = 1; number <= 1000; ++number) {
        const std::uint32_t n = number * 2'654'435'761u;
        CAPTURE(n);
        BoardState board = Dealt(n == 0 ? 1 : n, 1);
        HeadlessTable table;
        // Pair k sits in entries 2k and 2k-1, and play goes from the highest pair down to pair 1:
        // for k = 3, entry 6 is clicked, then entry 5.
        for (int k = PairCount(board); k >= 1; --k) {
            ClickCard(board, table, board.nSolution[2 * k]);
            ClickCard(board, table, board.nSolution[2 * k - 1]);
        }
        REQUIRE(board.Cgagne);
    }
}

TEST_CASE("a drawn number is never 0 and reaches the last number")
{
    // Hands out its values in order and ignores the bound asked for. There must be at least as
    // many values as draws, because the index is not checked.
    struct Fixed final : Random {
        std::vector<int> values;
        std::size_t at = 0;
        void Reseed() override { }
        int Next(int) override { return values[at++]; }
    };
    Fixed zero;
    zero.values = {0, 0};
    CHECK(DrawDealNumber(zero) == FirstDealNumber); // 0 is no number
    Fixed top;
    top.values = {65535, 65535};
    CHECK(DrawDealNumber(top) == LastDealNumber);
    Fixed mid;
    // Unequal halves show which draw is the high one: 0x12 * 65536 + 0x3456 = 0x123456, while the
    // other order would give 0x34560012.
    mid.values = {0x12, 0x3456};
    CHECK(DrawDealNumber(mid) == 0x123456u);
}

TEST_CASE("the deal of the day is one day's")
{
    const CalendarDate day{2026, 12, 17};
    CHECK(DayDealNumber(day) == DayDealNumber(CalendarDate{2026, 12, 17}));
    CHECK(DayDealNumber(day) != DayDealNumber(CalendarDate{2026, 12, 18}));
    // The year counts too, so the same day and month a year later has another deal.
    CHECK(DayDealNumber(day) != DayDealNumber(CalendarDate{2027, 12, 17}));
    CHECK(DayDealNumber(day) >= FirstDealNumber);
}

TEST_SUITE_END();
