// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level-1 deal: built pair by pair on fixed random sequences, laid out once,
// started over at a dead end or when its watchdog fires, and always won by its solution.
#include "cards/BoardState.h"
#include "cards/GameStatus.h"
#include "cards/PairMoves.h"
#include "deals/DealLevel1.h"
#include "support/Boards.h"
#include "support/DoctestPrintArrays.h"
#include "support/FakeSeams.h"
#include "support/RecordingPort.h"
#include <algorithm>
#include <doctest/doctest.h>
#include <set>
#include <string>
#include <vector>

TEST_SUITE_BEGIN("deal level 1");

namespace {

// A clock that gives the listed readings, then keeps the last one.
class ReadingsClock final : public Clock {
public:
    explicit ReadingsClock(std::vector<std::int64_t> readings) : readings_(std::move(readings)) { }
    std::int64_t TimeOfDayMs() override
    {
        if (next_ < readings_.size())
            return readings_[next_++];
        return readings_.empty() ? 0 : readings_.back();
    }
    CalendarDate Today() override { return {}; }

private:
    std::vector<std::int64_t> readings_;
    std::size_t next_ = 0;
};

// Shuffle draws that leave the deck as it was filled, 1..52: every position
// is exchanged with itself.
std::vector<int> IdentityShuffle()
{
    std::vector<int> script;
    for (int pass = 0; pass < 10; ++pass)
        for (int i = 0; i < 52; ++i)
            script.push_back(i);
    return script;
}

std::vector<int> Repeat(const std::vector<int> &draws, int times)
{
    std::vector<int> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), draws.begin(), draws.end());
    return out;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// With the deck 1..52 the first card of pass k is the lowest code left and its
// partner the next code of that rank: (1, 14) .. (13, 26), then (27, 40) .. (39, 52).
std::pair<int, int> IdentityPair(int k) { return k <= 13 ? std::pair{k, k + 13} : std::pair{k + 13, k + 26}; }

// The 24-pair construction on the deck 1..52: every first card takes the first
// column offered, every Random(6) is 1 (no reserve), every partner takes the
// first column offered. Ranks run 1..13 then 1..11, so pass k puts its pair in
// columns 2m-1 and 2m (m = (k-1) div 6 + 1), both in row (k-1) mod 6 + 1.
std::vector<int> DrawsForP24() { return Repeat({0, 1, 0}, 24); }

std::vector<int> SolutionForP24()
{
    std::vector<int> solution;
    for (int k = 1; k <= 24; ++k) {
        const int m = (k - 1) / 6 + 1;
        const int row = (k - 1) % 6 + 1;
        solution.push_back(12 * (m - 1) + row);
        solution.push_back(12 * (m - 1) + 6 + row);
    }
    return solution;
}

// Pairs in the leading run of recorded steps: a gap ends the count.
int LeadingPairCount(const BoardState &board)
{
    int steps = 0;
    while (steps < 52 && board.nSolution[steps + 1] != 0)
        ++steps;
    return steps / 2;
}

// The board that a construction on the deck 1..52 gives: the recorded steps
// hold the pairs in pass order, the cells nobody recorded the codes left, in order.
void CheckIdentityDeal(const BoardState &board, const std::vector<int> &solution)
{
    std::vector<bool> used(53, false);
    SlotArray<CardCode> expected{};
    for (std::size_t i = 0; i < solution.size(); i += 2) {
        const auto [first, partner] = IdentityPair(int(i / 2) + 1);
        expected[solution[i]] = first;
        expected[solution[i + 1]] = partner;
        used[first] = used[partner] = true;
    }
    int code = 1;
    for (int s = 49; s <= 52; ++s) {
        if (expected[s] != 0)
            continue;
        while (used[code])
            ++code;
        expected[s] = code;
        used[code] = true;
    }
    SlotArray<std::int32_t> steps{};
    std::copy(solution.begin(), solution.end(), steps.begin() + 1);
    // Index 0 is no slot: whatever a deal leaves there is not its business.
    steps[0] = board.nSolution[0];
    expected[0] = board.nCardArray[0];
    CHECK(board.nSolution == steps);
    CHECK(board.nCardArray == expected);
}

} // namespace

TEST_CASE("fixed sequences give the deal and the solution they must")
{
    struct Case {
        std::string name;
        std::vector<int> passDraws;
        std::vector<int> solution;
    };
    // As for 24 pairs for 22 passes; then columns 7 and 8 have two rows left and
    // the last four partners draw 0 from Random(6): they go to the first empty cell.
    std::vector<int> lastFour = SolutionForP24();
    lastFour.resize(44);
    for (const int slot : {41, 49, 42, 50, 47, 51, 48, 52})
        lastFour.push_back(slot);
    const Case cases[] = {
        {"P = 24, reserve of leftovers", DrawsForP24(), SolutionForP24()},
        {"P = 26, last partners in the reserve", Concat(Repeat({0, 1, 0}, 22), Repeat({0, 0, 0}, 4)), lastFour},
        // The first four partners fill the reserve (first cards in column 1, rows
        // 1..4); afterwards every pass draws 1, 0, 1: the second column offered for
        // the first card, a 0 from Random(6) that no longer counts since the reserve
        // is full, and the second column offered for the partner. A deal that
        // skipped that Random(6) would read the script out of step.
        {"P = 26, reserve full from the start",
         Concat(Repeat({0, 0, 0}, 4), Repeat({1, 0, 1}, 22)),
         {1,  49, 2,  50, 3,  51, 4,  52, 7,  13, 8,  14, 9,  15, 10, 16, 11, 17, 12, 18, 19, 25, 20, 26, 21, 27,
          28, 31, 29, 32, 30, 33, 34, 37, 22, 35, 23, 36, 24, 38, 39, 43, 40, 44, 41, 45, 42, 46, 47, 5,  48, 6}},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState board = MidGameBoard(false);
        board.DealNumber = 7; // a deal made without a number forgets the last one
        RecordingPort port;
        ScriptedRandom random(Concat(IdentityShuffle(), c.passDraws));
        FakeClock clock;
        DealStats stats;
        DealLevel1(board, port, random, clock, &stats);

        CheckIdentityDeal(board, c.solution);
        CHECK(LeadingPairCount(board) == int(c.solution.size()) / 2);
        // Three draws a pass, all of them used, one shuffle.
        CHECK(random.draws == long(520 + 3 * c.solution.size() / 2));
        CHECK(random.ScriptUsedUp());
        CHECK(random.reseeds == 1);
        CHECK(stats.attempts == 1);
        CHECK(board.vSolution == board.nCardArray);
        CHECK(board.UndoCopy == board.Slots());
        CHECK(int(board.PartieGG) == 1);
        CHECK(int(board.Cgagne) == 0);
        CHECK(int(board.SelectionActive) == 0);
        CHECK(board.FirstSelectedSlot == 0);
        CHECK(board.HighlightedSlot == 0);
        CHECK(board.LastMove == std::array<std::int32_t, 2>{0, 0});
        CHECK(board.DealNumber == 0u);
        for (int s = 1; s <= 52; ++s) {
            CAPTURE(s);
            CHECK(int(board.sCarteLibre[s]) == ((s % 6 == 0 || s >= 49) ? 1 : 0));
            CHECK(int(board.sCVisible[s]) == 1);
        }
    }
}

TEST_CASE("the deal is shown once: laid out, stacked, each card shown and drawn, the face last")
{
    BoardState board = MidGameBoard(false);
    RecordingPort port;
    ScriptedRandom random(Concat(IdentityShuffle(), DrawsForP24()));
    FakeClock clock;
    DealLevel1(board, port, random, clock);

    const auto text = [](int n) { return std::to_string(n); };
    Calls expected{"begin"};
    for (int s = 1; s <= 52; ++s) {
        const int column = s <= 48 ? (s - 1) / 6 + 1 : s - 49 + 3;
        const int top = s <= 48 ? ((s - 1) % 6) * 30 + 10 : 96 + 180;
        expected.push_back("show " + text(s) + " 0");
        expected.push_back("place " + text(s) + ' ' + text(87 * (column - 1) + 50) + ' ' + text(top) + " 71 96");
    }
    for (int s = 1; s <= 48; ++s)
        expected.push_back("front " + text(s));
    for (int s = 1; s <= 52; ++s) {
        expected.push_back("show " + text(s) + " 1");
        expected.push_back("draw " + text(s) + ' ' + text(board.nCardArray[s]));
    }
    expected.push_back("face 1001");
    expected.push_back("end");
    CHECK(port.calls == expected);
}

TEST_CASE("a dead end starts over with a new shuffle and leaves nothing of the abandoned table")
{
    struct Case {
        std::string name;
        std::vector<int> firstAttemptDraws;
    };
    const Case cases[] = {
        // Four pairs with their partners in the reserve, then 20 passes of 1, 0, 5:
        // after them the only room left is column 3 from row 3 on, and column 3
        // holds the queen of clubs in row 2: the next first card, the queen of
        // hearts, finds no column.
        {"no column for the first card", Concat(Repeat({0, 0, 0}, 4), Repeat({1, 0, 5}, 20))},
        // Always the first choice, the first four partners in the reserve: pass 25
        // puts the queen of hearts in column 8, the only one with room, and its
        // partner has neither a column nor an empty cell.
        {"no place for the partner", Concat(Repeat({0, 0, 0}, 24), {0, 0})},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState board = MidGameBoard(false);
        RecordingPort port;
        ScriptedRandom random(
            Concat(Concat(IdentityShuffle(), c.firstAttemptDraws), Concat(IdentityShuffle(), DrawsForP24())));
        FakeClock clock;
        DealStats stats;
        DealLevel1(board, port, random, clock, &stats);

        CHECK(random.reseeds == 2);
        CHECK(stats.attempts == 2);
        CHECK(random.ScriptUsedUp());
        CHECK(random.draws == long(2 * 520 + c.firstAttemptDraws.size() + 72));
        // Not even the solution steps past 48.
        CheckIdentityDeal(board, SolutionForP24());
        CHECK(board.vSolution == board.nCardArray);
        CHECK(int(board.PartieGG) == 1);
        CHECK(port.Count("begin") == 1);
        CHECK(port.Only({"draw"}).size() == 52);
    }
}

TEST_CASE("the watchdog starts over when the seconds part of the time spent is past 3")
{
    struct Case {
        std::string name;
        std::vector<std::int64_t> readings;
        int passesBeforeFiring; // -1: never fires
    };
    // The first reading starts the attempt, one more comes before each pass.
    // Only the seconds part of the elapsed time counts.
    const Case cases[] = {
        {"3.999 s goes on", {0, 3999}, -1},
        {"4 s fires", {0, 4000}, 0},
        {"59.999 s fires", {0, 59999}, 0},
        {"1 min 1 s goes on", {0, 61000}, -1},
        {"1 min 4 s fires", {0, 64000}, 0},
        {"fires on the fourth pass", {0, 1000, 2000, 3000, 4500}, 3},
        // Past midnight the time of day starts again from 0: the limit counts from
        // the new reading instead of waiting forever on a negative elapsed time.
        {"clock going back", {86399000, 1000, 5000}, 1},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        const bool fires = c.passesBeforeFiring >= 0;
        std::vector<int> script = IdentityShuffle();
        if (fires) {
            const std::vector<int> p24 = DrawsForP24();
            script.insert(script.end(), p24.begin(), p24.begin() + 3 * c.passesBeforeFiring);
            script = Concat(script, IdentityShuffle());
        }
        script = Concat(script, DrawsForP24());

        BoardState board = MidGameBoard(false);
        RecordingPort port;
        ScriptedRandom random(script);
        ReadingsClock clock(c.readings);
        DealStats stats;
        DealLevel1(board, port, random, clock, &stats);

        CHECK(stats.attempts == (fires ? 2 : 1));
        CHECK(random.reseeds == stats.attempts);
        CHECK(random.ScriptUsedUp());
        CHECK(random.draws == long(script.size()));
        CheckIdentityDeal(board, SolutionForP24());
    }
}

TEST_CASE("every level-1 deal keeps the rules and is won by its own solution, played through the clicks")
{
    int reservePartners[5] = {};
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        CAPTURE(seed);
        BoardState board = MidGameBoard(false);
        RecordingPort port;
        ScriptedRandom random({}, seed);
        FakeClock clock;
        DealLevel1(board, port, random, clock);

        const int pairs = LeadingPairCount(board);
        REQUIRE(pairs >= 24);
        REQUIRE(pairs <= 26);
        for (int i = 2 * pairs + 1; i <= 52; ++i)
            REQUIRE(board.nSolution[i] == 0);
        const std::set<int> steps(board.nSolution.begin() + 1, board.nSolution.begin() + 1 + 2 * pairs);
        REQUIRE(int(steps.size()) == 2 * pairs);
        int inReserve = 0;
        for (const int s : steps) {
            REQUIRE(IsSlot(s));
            inReserve += IsReserveSlot(s) ? 1 : 0;
        }
        REQUIRE(48 == 2 * pairs - inReserve); // every tableau slot once
        ++reservePartners[inReserve];

        std::set<int> codes;
        for (int s = 1; s <= 52; ++s)
            codes.insert(board.nCardArray[s]);
        REQUIRE(codes.size() == 52);
        REQUIRE(*codes.begin() == 1);
        REQUIRE(*codes.rbegin() == 52);

        std::vector<int> lastRow(9, 0);
        for (int k = 1; k <= pairs; ++k) {
            const int first = board.nSolution[2 * k - 1];
            const int partner = board.nSolution[2 * k];
            REQUIRE(IsTableauSlot(first));
            REQUIRE(CardRank(board.nCardArray[first]) == CardRank(board.nCardArray[partner]));
            REQUIRE((IsReserveSlot(partner) || (partner - 1) / 6 != (first - 1) / 6));
            for (const int s : {first, partner}) {
                if (!IsTableauSlot(s))
                    continue;
                const int column = (s - 1) / 6 + 1;
                REQUIRE((s - 1) % 6 + 1 == lastRow[column] + 1); // rows 1..6 in order
                lastRow[column] += 1;
            }
        }
        for (int c = 1; c <= 8; ++c) {
            std::set<int> ranks;
            for (int s = 6 * c - 5; s <= 6 * c; ++s)
                ranks.insert(CardRank(board.nCardArray[s]));
            REQUIRE(ranks.size() == 6);
        }
        std::vector<int> leftoverRanks(14, 0);
        for (int s = 49; s <= 52; ++s)
            if (!steps.count(s))
                ++leftoverRanks[CardRank(board.nCardArray[s])];
        for (int r = 1; r <= 13; ++r)
            REQUIRE(leftoverRanks[r] % 2 == 0);

        REQUIRE(board.vSolution == board.nCardArray);
        REQUIRE(board.UndoCopy == board.Slots());
        REQUIRE(int(board.PartieGG) == 1);
        REQUIRE(int(board.Cgagne) == 0);
        REQUIRE(port.face == HappyFacePicture);
        REQUIRE(port.calls.front() == "begin");
        REQUIRE(port.calls.back() == "end");
        for (int s = 1; s <= 52; ++s) {
            REQUIRE(board.Shown[s]);
            REQUIRE(port.picture[s] == board.nCardArray[s]);
        }

        // The solution, played backwards through the player's own clicks.
        port.Clear();
        for (int k = pairs; k >= 1; --k) {
            const int first = board.nSolution[2 * k - 1];
            const int partner = board.nSolution[2 * k];
            ClickCard(board, port, first);
            REQUIRE(board.SelectionActive);
            REQUIRE(board.FirstSelectedSlot == first);
            ClickCard(board, port, partner);
            REQUIRE_FALSE(board.SelectionActive);
            REQUIRE(board.FirstSelectedSlot == 0);
            REQUIRE(board.LastMove[0] == partner);
            REQUIRE(board.LastMove[1] == first);
        }
        REQUIRE(port.Only({"sound 1", "sound 2", "flash"}).empty());
        REQUIRE(AllTableauCleared(board));
        REQUIRE(int(board.Cgagne) == 1);
    }
    // Random(6) sends about one partner in six to the reserve: every outcome shows up.
    CHECK(reservePartners[0] > 0);
    CHECK(reservePartners[2] > 0);
    CHECK(reservePartners[4] > 0);
    CHECK(reservePartners[1] + reservePartners[3] == 0);
}

TEST_SUITE_END();
