// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against the real pair rules: known positions, every level-1 deal of a
// table of seeds, a plain brute-force search on thousands of small boards, odd
// boards from damaged files, the budget and the cancel request; then the position
// the undo brings back, and the status line.
#include "cards/PairMoves.h"
#include "deals/DealLevel1.h"
#include "deals/DealLevel2.h"
#include "game/Game.h"
#include "solver/Solver.h"
#include "solver/StatusLine.h"
#include "support/Boards.h"
#include "support/FakeSeams.h"
#include "support/SolverBoards.h"
#include <algorithm>
#include <doctest/doctest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

SolverResult SolveBoard(const BoardState &board, SolverLimits limits = {})
{
    return Solve(PositionFromBoard(board), limits);
}

int TableauCards(const BoardState &board)
{
    return int(std::count_if(board.nCardArray.begin() + 1, board.nCardArray.begin() + FirstReserveSlot,
                             [](CardCode c) { return c != NoCard; }));
}

// A level-2 deal of a fixed seed, laid out through the real deal.
BoardState Level2Deal(unsigned seed, RecordingPort &port)
{
    BoardState board;
    ScriptedRandom random({}, seed);
    FakeClock clock;
    DealLevel2(board, port, random, clock);
    return board;
}

// A real deal the search needs many positions for: the first lost one past a thousand.
BoardState HardDeal(long *positions)
{
    for (unsigned seed = 1;; ++seed) {
        RecordingPort port;
        BoardState b = Level2Deal(seed, port);
        const SolverResult r = SolveBoard(b);
        if (r.verdict == Verdict::Lost && r.positions > 1000) {
            *positions = r.positions;
            return b;
        }
    }
}

} // namespace

// Each case: a board as text (see BoardFromText), the verdict, and for a winnable
// board the number of pairs its sequence takes.
TEST_CASE("known positions")
{
    struct Case {
        std::string name;
        const char *board;
        Verdict verdict;
        int pairs;
    };
    const Case cases[] = {
        // One pair from the end. Aces: 1 clubs, 14 diamonds, 27 hearts, 40 spades.
        {"last pair: two columns", "1 | 14", Verdict::Winnable, 1},
        {"last pair: a column and the reserve", "1 ; 0 14 0 0", Verdict::Winnable, 1},
        {"last card: its reserve partner spent", "1 ; 400 0 0 0", Verdict::Lost, 0},
        {"last two cards of different ranks", "1 | 2", Verdict::Lost, 0},
        {"last pair in one column", "1 14", Verdict::Lost, 0},
        {"two reserve aces never pair", "2 ; 1 14 0 0", Verdict::Lost, 0},
        {"nothing left in the tableau", " ; 1 14 400 0", Verdict::Winnable, 0},
        {"empty board", "", Verdict::Winnable, 0},

        // Lost positions built by hand.
        {"a rank all in one column", "1 14 27 40 | 2 | 15 ; 3 16 0 0", Verdict::Lost, 0},
        {"a rank all in one column, full board",
         "1 14 27 40 2 15 | 3 4 5 6 7 8 | 9 10 11 12 13 16 | 17 18 19 20 21 22 | 23 24 25 26 28 29 "
         "| 30 31 32 33 34 35 | 36 37 38 39 41 42 | 43 44 45 46 47 48 ; 49 50 51 52",
         Verdict::Lost, 0},
        // Kings: 13 clubs, 26 diamonds, 39 hearts, 52 spades. The king of clubs covers
        // the king of diamonds: only the two reserve kings can free the column.
        {"a column freed by two reserve cards", "26 13 ; 52 39 0 0", Verdict::Winnable, 2},
        {"a column freed only by a spent reserve card", "26 13 ; 52 400 0 0", Verdict::Lost, 0},
        // Pairing the two free aces together leaves the ace of spades under the ace of clubs.
        {"the right pair among three", "40 1 | 14 | 27", Verdict::Winnable, 2},
        {"a reserve card saved for later", "2 1 | 14 | 15 ; 27 0 0 0", Verdict::Winnable, 2},

        // What only a damaged file holds; the rules of the table still decide.
        {"spent picture in the tableau", "400 | 1 | 14", Verdict::Lost, 0},
        {"joker in the tableau", "53 | 1 | 14", Verdict::Lost, 0},
        {"code beyond 52 in the tableau", "1 99 | 14", Verdict::Lost, 0},
        {"negative code in the reserve", "1 | 14 ; -5 0 0 0", Verdict::Winnable, 1},
        {"free flag on a covered card", "14 1 ; ; +1", Verdict::Winnable, 1},
        {"bottom card not free", "2 3 4 5 6 1 | 14 ; ; ~6", Verdict::Lost, 0},
        {"hidden sprite of a free card", "1 | 14 ; ; -7", Verdict::Lost, 0},
        {"card above an empty slot, not free", "1 | 14 ; ; ~1", Verdict::Lost, 0},
        {"reserve card not free", "1 ; 14 0 0 0 ; ~49", Verdict::Lost, 0},
        {"duplicate cards", "1 | 1 | 1 | 1", Verdict::Winnable, 2},
        {"won flag, tableau clear", " ; 1 0 0 0 ; !", Verdict::Winnable, 0},
        {"won flag, cards left: no click is taken", "1 | 14 ; ; !", Verdict::Lost, 0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        RecordingPort port;
        const BoardState b = BoardFromText(c.board);
        const SolverResult r = SolveBoard(b);
        CHECK(r.verdict == c.verdict);
        CHECK(int(r.pairs.size()) == c.pairs);
        if (TableauCards(b) <= 12) // the plain search takes too long on a full board
            CHECK(BruteForceWins(b) == (c.verdict == Verdict::Winnable));
        if (c.verdict == Verdict::Winnable)
            CHECK(PlayPairs(b, port, r.pairs) == "");
    }
}

// Every level-1 deal is built to be won: the solver finds a way, and its way wins.
TEST_CASE("every level-1 deal is won by the solver's way")
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        CAPTURE(seed);
        BoardState board;
        RecordingPort port;
        ScriptedRandom random({}, seed);
        FakeClock clock;
        DealLevel1(board, port, random, clock);
        const SolverResult r = SolveBoard(board);
        CHECK(r.verdict == Verdict::Winnable);
        CHECK(PlayPairs(board, port, r.pairs) == "");
    }
}

TEST_CASE("the hand-dealt level-1 boards are won by the solver's way")
{
    for (const bool reservePartners : {false, true}) {
        CAPTURE(reservePartners);
        BoardState board = HandDealtLevel1Board(reservePartners);
        RecordingPort port;
        for (int s = 1; s <= SlotCount; ++s)
            board.Shown[s] = 1;
        const SolverResult r = SolveBoard(board);
        CHECK(r.verdict == Verdict::Winnable);
        CHECK(PlayPairs(board, port, r.pairs) == "");
    }
}

// Small boards cut out of real deals, some with the flags of a damaged file: the
// solver and the plain search through the click handler always agree. Cards are
// folded onto a few ranks, so a board holds several cards of one code.
TEST_CASE("the solver and the plain search agree")
{
    std::mt19937 rng(20240611);
    int winnable = 0, lost = 0;
    for (int n = 0; n < 3000; ++n) {
        RecordingPort port;
        BoardState board = Level2Deal(rng(), port);
        // Two or three columns kept, each cut from the bottom to a random height, and
        // the ranks folded onto two to four, so that pairs abound as at the end of a game.
        const int kept = 2 + int(rng() % 2);
        const int first = 1 + int(rng() % (ColumnCount - kept + 1));
        const int ranks = 2 + int(rng() % 3);
        for (CardCode &code : board.nCardArray)
            if (IsPlayingCard(code))
                code = code - CardRank(code) + 1 + (CardRank(code) - 1) % ranks;
        for (int c = 1; c <= ColumnCount; ++c) {
            const int height = (c >= first && c < first + kept) ? int(rng() % 5) : 0;
            for (int row = 1; row <= ColumnHeight; ++row) {
                const int s = ColumnSlot(c, row);
                const bool stays = row <= height;
                board.nCardArray[s] = stays ? board.nCardArray[s] : NoCard;
                board.sCarteLibre[s] = stays && row == height;
                board.sCVisible[s] = stays;
                board.Shown[s] = stays;
            }
        }
        for (int s = FirstReserveSlot; s <= SlotCount; ++s)
            if (rng() % 3 == 0) {
                board.nCardArray[s] = SpentReserveCard;
                board.sCarteLibre[s] = 0;
            }
        // One board in four gets what only a damaged file gives.
        if (rng() % 4 == 0) {
            const int s = 1 + int(rng() % SlotCount);
            switch (rng() % 4) {
            case 0: board.sCarteLibre[s] = 1; break;
            case 1: board.Shown[s] = 0; break;
            case 2: board.nCardArray[s] = board.nCardArray[1 + rng() % SlotCount]; break;
            default: board.nCardArray[s] = 400; break;
            }
        }
        const SolverResult r = SolveBoard(board);
        const bool brute = BruteForceWins(board);
        CAPTURE(n);
        REQUIRE(r.verdict == (brute ? Verdict::Winnable : Verdict::Lost));
        if (brute) {
            ++winnable;
            REQUIRE(PlayPairs(board, port, r.pairs) == "");
        } else {
            ++lost;
        }
    }
    // Both answers were put to the test.
    CHECK(winnable > 300);
    CHECK(lost > 300);
}

// The board the undo brings back is the board before the pair, sprites included:
// the two cards of the pair as they were, every other sprite as the table shows it.
TEST_CASE("the position before a move is the board before the pair")
{
    struct Case {
        std::string name;
        const char *board;
        int first, second;
    };
    const Case cases[] = {
        {"two bottom cards, uncovering two", "2 1 | 3 14", 2, 8},
        {"the last card of a column", "1 | 14 | 2 | 15", 7, 1},
        {"a reserve card", "2 1 | 3 ; 14 0 0 0", 49, 2},
        {"a sprite hidden elsewhere stays hidden", "2 1 | 3 14 | 5 ; ; -13", 2, 8},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        RecordingPort port;
        BoardState b = BoardFromText(c.board);
        const SolverPosition before = PositionFromBoard(b);
        const SlotArrays slotsBefore = b.Slots();
        ClickCard(b, port, c.first);
        REQUIRE(ClickCard(b, port, c.second) == ClickResult::PairRemoved);
        CHECK(PositionFromBoard(b) != before);
        CHECK(PositionBeforeMove(b, slotsBefore, b.LastMove) == before);
        CHECK(PositionBeforeMove(b, slotsBefore, {c.first, c.second}) == before);
    }
}

// The game builds that position from its history: none before a move, the board
// before the pair after one.
TEST_CASE("the game asks about the board before its last move")
{
    const std::string boards[] = {"2 1 | 3 14", "1 | 14 | 2 | 15", "2 1 | 3 ; 14 0 0 0"};
    const Move moves[] = {{2, 8}, {7, 1}, {49, 2}};
    for (std::size_t i = 0; i < std::size(boards); ++i) {
        CAPTURE(boards[i]);
        ScriptedRandom random;
        FakeClock clock;
        Game game(random, clock);
        StoredGame stored;
        stored.board = BoardFromText(boards[i]).Slots();
        game.Restore(stored);
        const SolverPosition before = PositionFromBoard(game.Board());
        CHECK_FALSE(game.AnalysisWanted().beforeLastMove);
        game.Click(moves[i].first);
        REQUIRE(game.Click(moves[i].second).event == GameEvent::PairRemoved);
        const AnalysisRequest request = game.AnalysisWanted();
        CHECK(request.now == PositionFromBoard(game.Board()));
        CHECK(request.now != before);
        REQUIRE(request.beforeLastMove);
        CHECK(*request.beforeLastMove == before);
    }
}

TEST_CASE("a search past its budget gives Unknown")
{
    long needed = 0;
    const BoardState b = HardDeal(&needed);
    const SolverResult cut = SolveBoard(b, SolverLimits{100, nullptr});
    CHECK(cut.verdict == Verdict::Unknown);
    CHECK_FALSE(cut.cancelled);
    CHECK(cut.positions <= 101);
    CHECK(cut.pairs.empty());
    // Enough budget gives the answer back.
    CHECK(SolveBoard(b, SolverLimits{needed, nullptr}).verdict == Verdict::Lost);
}

TEST_CASE("a cancelled search gives Unknown")
{
    long needed = 0;
    const BoardState b = HardDeal(&needed);
    std::atomic<bool> cancel{true};
    const SolverResult r = SolveBoard(b, SolverLimits{DefaultPositionBudget, &cancel});
    CHECK(r.verdict == Verdict::Unknown);
    CHECK(r.cancelled);
    CHECK(r.positions < needed);
}

// Boards no play makes, with every slot's values drawn at random: an answer, within the budget.
TEST_CASE("damaged boards never hang the search")
{
    std::mt19937 rng(7);
    const CardCode odd[] = {0, 400, 53, 54, -1, 99, std::numeric_limits<CardCode>::min()};
    for (int n = 0; n < 300; ++n) {
        CAPTURE(n);
        SolverPosition p;
        for (int s = 1; s <= SlotCount; ++s) {
            p.codes[s] = rng() % 5 == 0 ? odd[rng() % std::size(odd)] : CardCode(1 + rng() % 52);
            p.free[s] = rng() % 2;
            p.shown[s] = rng() % 8 != 0;
        }
        p.won = rng() % 10 == 0;
        const SolverResult r = Solve(p, SolverLimits{20000, nullptr});
        REQUIRE(r.positions <= 20001);
        for (const SolverPair &pair : r.pairs) {
            REQUIRE((IsSlot(pair.first) && IsSlot(pair.second)));
            REQUIRE_FALSE((IsReserveSlot(pair.first) && IsReserveSlot(pair.second)));
        }
    }
}

TEST_CASE("the status line says what the solver found")
{
    struct Case {
        std::string name;
        Verdict now;
        std::optional<Verdict> beforeLastMove; // none: nothing to undo
        SolutionStatus status;
        const char *text;
    };
    const Case cases[] = {
        {"winnable", Verdict::Winnable, std::nullopt, SolutionStatus::Winnable,
         "Cette partie peut encore être gagnée."},
        {"winnable, undo lost", Verdict::Winnable, Verdict::Lost, SolutionStatus::Winnable,
         "Cette partie peut encore être gagnée."},
        {"lost, undo winnable", Verdict::Lost, Verdict::Winnable, SolutionStatus::UndoWins,
         "Plus de solution : annulez le dernier coup."},
        {"lost, undo lost", Verdict::Lost, Verdict::Lost, SolutionStatus::NoSolution, "Plus aucune solution."},
        {"lost, nothing to undo", Verdict::Lost, std::nullopt, SolutionStatus::NoSolution, "Plus aucune solution."},
        {"lost, undo unknown", Verdict::Lost, Verdict::Unknown, SolutionStatus::NoSolution, "Plus aucune solution."},
        {"unknown", Verdict::Unknown, std::nullopt, SolutionStatus::Unknown, "Analyse trop longue : issue inconnue."},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(StatusOf(c.now, c.beforeLastMove) == c.status);
        CHECK(StatusText(StatusOf(c.now, c.beforeLastMove)).French() == c.text);
    }
    CHECK(StatusText(SolutionStatus::Won).French() == "Partie gagnée.");
}
