// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis the solution line, the hint and the way back share: the status, the
// winning pair, the verdict on the board the undo brings back and the move that lost
// the game; none while a search was cut short below the full budget; the verdicts
// kept in a cache that spares the searches.
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include "deals/DealLevel2.h"
#include "game/PositionAnalysis.h"
#include "support/FakeSeams.h"
#include "support/SolverBoards.h"
#include <doctest/doctest.h>
#include <string>
#include <vector>

namespace {

// A board as text (see BoardFromText) and the pairs played on it, as the game asks about it.
AnalysisRequest Played(const std::string &text, const std::vector<Move> &moves)
{
    BoardState board = BoardFromText(text);
    HeadlessTable table;
    AnalysisRequest request;
    request.history.Begin(board);
    for (const Move &m : moves) {
        const SlotArrays before = board.Slots();
        ClickCard(board, table, m.first);
        REQUIRE(ClickCard(board, table, m.second) == ClickResult::PairRemoved);
        request.history.Add(m, before);
        request.beforeLastMove = PositionBeforeMove(board, before, {m.second, m.first});
    }
    request.now = PositionFromBoard(board);
    request.over = GameOver(board);
    return request;
}

// The first level-2 deal past a thousand positions: lost, and out of reach of a small budget.
AnalysisRequest HardDeal(long *positions)
{
    for (unsigned seed = 1;; ++seed) {
        BoardState board;
        RecordingPort port;
        ScriptedRandom random({}, seed);
        FakeClock clock;
        DealLevel2(board, port, random, clock);
        const SolverResult r = Solve(PositionFromBoard(board));
        if (r.verdict == Verdict::Lost && r.positions > 1000) {
            *positions = r.positions;
            AnalysisRequest request;
            request.history.Begin(board);
            request.now = PositionFromBoard(board);
            return request;
        }
    }
}

// A column of four aces over two cards, and the rest of the table in two ranks: lost,
// since no ace can leave, but only after more positions than the full budget.
SolverPosition EndlessPosition()
{
    SolverPosition p;
    for (int s = 1; s <= SlotCount; ++s) {
        p.codes[s] = CardCode(2 + (s / 6) % 2); // twos and threes
        p.free[s] = IsReserveSlot(s) || IsColumnBottom(s);
        p.shown[s] = true;
    }
    for (int row = 1; row <= 4; ++row)
        p.codes[row] = 1;
    return p;
}

} // namespace

// Aces: 1 clubs at slot 2 over the ace of spades (40), 14 diamonds at 7, 27 hearts at
// 13. Pairing 7 with 13 leaves the ace of spades under the ace of clubs: lost.
TEST_CASE("the analysis of a game in progress")
{
    const char *threeAces = "40 1 | 14 | 27";
    const char *threeAcesAndTwos = "40 1 | 14 | 27 | 2 | 15";
    VerdictCache cache;

    SUBCASE("a winnable table gives its first winning pair")
    {
        const std::optional<Analysis> a = Analyse(Played(threeAces, {}), cache, DefaultPositionBudget);
        REQUIRE(a);
        CHECK(a->status == SolutionStatus::Winnable);
        REQUIRE(a->winningPair);
        CHECK(*a->winningPair == SolverPair{2, 7});
        CHECK_FALSE(a->beforeLastMove);
        CHECK_FALSE(a->losing);
    }
    SUBCASE("a winnable table after a move does not ask about the undo")
    {
        const std::optional<Analysis> a = Analyse(Played(threeAcesAndTwos, {{19, 25}}), cache, DefaultPositionBudget);
        REQUIRE(a);
        CHECK(a->status == SolutionStatus::Winnable);
        CHECK_FALSE(a->beforeLastMove);
    }
    SUBCASE("lost by the last move: the undo wins")
    {
        const std::optional<Analysis> a = Analyse(Played(threeAces, {{7, 13}}), cache, DefaultPositionBudget);
        REQUIRE(a);
        CHECK(a->status == SolutionStatus::UndoWins);
        CHECK(a->beforeLastMove == Verdict::Winnable);
        CHECK_FALSE(a->winningPair);
        CHECK_FALSE(a->losing);
    }
    SUBCASE("lost a move earlier: the move that lost it")
    {
        const std::optional<Analysis> a =
            Analyse(Played(threeAcesAndTwos, {{7, 13}, {19, 25}}), cache, DefaultPositionBudget);
        REQUIRE(a);
        CHECK(a->status == SolutionStatus::NoSolution);
        CHECK(a->beforeLastMove == Verdict::Lost);
        REQUIRE(a->losing);
        CHECK(a->losing->number == 1);
        CHECK(a->losing->move == Move{7, 13});
        CHECK(a->losing->first == 14);
        CHECK(a->losing->second == 27);
        CHECK(LosingMoveText(*a->losing).French()
              == "La partie est perdue depuis le coup 1 (As de Carreau et As de Coeur).");
    }
    SUBCASE("lost from the start: no move lost it")
    {
        const std::optional<Analysis> a = Analyse(Played("1 14 | 2 | 15", {{7, 13}}), cache, DefaultPositionBudget);
        REQUIRE(a);
        CHECK(a->status == SolutionStatus::NoSolution);
        CHECK_FALSE(a->losing);
    }
    SUBCASE("a game over is won without a search")
    {
        const std::optional<Analysis> a = Analyse(Played(" ; 1 0 0 0 ; !", {}), cache, 0);
        REQUIRE(a);
        CHECK(a->status == SolutionStatus::Won);
    }
}

TEST_CASE("a budget smaller than the full one gives no answer until the full one does")
{
    long needed = 0;
    const AnalysisRequest request = HardDeal(&needed);
    VerdictCache cache;
    CHECK_FALSE(Analyse(request, cache, 100));
    CHECK_FALSE(cache.Find(request.now)); // nothing half-known is kept
    const std::optional<Analysis> full = Analyse(request, cache, DefaultPositionBudget);
    REQUIRE(full);
    CHECK(full->status == SolutionStatus::NoSolution);
    // Known now: even a budget of nothing gives it, from the cache.
    const std::optional<Analysis> again = Analyse(request, cache, 0);
    REQUIRE(again);
    CHECK(again->status == SolutionStatus::NoSolution);
}

TEST_CASE("a cancelled analysis gives no answer and keeps nothing")
{
    long needed = 0;
    const AnalysisRequest request = HardDeal(&needed);
    VerdictCache cache;
    std::atomic<bool> cancel{true};
    CHECK_FALSE(Analyse(request, cache, DefaultPositionBudget, &cancel));
    CHECK_FALSE(cache.Find(request.now));
}

// The full budget is the last word: a search that runs out of it is Unknown, and kept
// as such, rather than asked again without end. It takes two million positions.
TEST_CASE("the full budget run out gives Unknown as the status")
{
    AnalysisRequest request;
    request.now = EndlessPosition();
    VerdictCache cache;
    const std::optional<Analysis> a = Analyse(request, cache, DefaultPositionBudget);
    REQUIRE(a);
    CHECK(a->status == SolutionStatus::Unknown);
    CHECK_FALSE(a->winningPair);
    CHECK(StatusText(a->status).French() == "Analyse trop longue : issue inconnue.");
    const std::optional<Analysis> again = Analyse(request, cache, 0);
    REQUIRE(again);
    CHECK(again->status == SolutionStatus::Unknown);
}

TEST_CASE("the cache's verdict is taken before any search")
{
    // A winnable table the cache says is lost: the cache is believed, with no budget or the full one.
    const AnalysisRequest request = Played("40 1 | 14 | 27", {});
    VerdictCache cache;
    SolverResult lost;
    lost.verdict = Verdict::Lost;
    cache.Remember(request.now, lost);
    for (const long budget : {0L, DefaultPositionBudget}) {
        CAPTURE(budget);
        const std::optional<Analysis> a = Analyse(request, cache, budget);
        REQUIRE(a);
        CHECK(a->status == SolutionStatus::NoSolution);
    }
    // Nothing known and no budget: no answer.
    CHECK_FALSE(Analyse(Played("1 | 14", {}), cache, 0));
}

TEST_CASE("the cache keeps the latest verdicts")
{
    VerdictCache cache;
    const auto position = [](int n) {
        SolverPosition p;
        p.codes[1] = n;
        return p;
    };
    const auto result = [](long positions) {
        SolverResult r;
        r.positions = positions;
        return r;
    };
    cache.Remember(position(0), result(100));
    cache.Remember(position(0), result(200)); // the first verdict stays
    REQUIRE(cache.Find(position(0)));
    CHECK(cache.Find(position(0))->positions == 100);
    for (int n = 1; n < int(VerdictCacheSize); ++n)
        cache.Remember(position(n), result(n));
    CHECK(cache.Find(position(0)));
    // One more: the oldest goes.
    cache.Remember(position(int(VerdictCacheSize)), result(0));
    CHECK_FALSE(cache.Find(position(0)));
    CHECK(cache.Find(position(1)));
    CHECK(cache.Find(position(int(VerdictCacheSize))));
}
