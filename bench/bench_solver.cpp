// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on real deals and on positions reached in play, against its goals:
// median 1 ms and maximum 50 ms per position on one core; then the search for the
// move that lost a game, on lost games played to their end, against the same goals
// per game (the status line runs it on the painting thread, with the same budget).
// Usage: bench_solver [positions of each kind, default 100000]
#include "cards/BoardState.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include "deals/DealLevel2.h"
#include "deals/Random.h"
#include "game/LosingMove.h"
#include "game/MoveHistory.h"
#include "game/SystemClock.h"
#include "solver/Solver.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace {

struct Figures {
    std::vector<double> micros;
    std::vector<long> positions;
    long winnable = 0, unknown = 0;

    void Add(const SolverPosition &p)
    {
        const auto start = std::chrono::steady_clock::now();
        const SolverResult r = Solve(p);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        positions.push_back(r.positions);
        winnable += r.verdict == Verdict::Winnable;
        unknown += r.verdict == Verdict::Unknown;
    }
};

// The q-quantile of a sorted vector.
template <typename T>
T At(const std::vector<T> &v, double q)
{
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}

bool Report(const char *what, Figures f)
{
    std::sort(f.micros.begin(), f.micros.end());
    std::sort(f.positions.begin(), f.positions.end());
    const double n = double(f.micros.size());
    const double medianMs = At(f.micros, 0.5) / 1000, maxMs = f.micros.back() / 1000;
    std::printf("%s: %zu positions, %.1f%% winnable, %ld unknown\n", what, f.micros.size(), 100.0 * f.winnable / n,
                f.unknown);
    std::printf("  time:      median %.3f ms, p99 %.3f ms, max %.3f ms\n", medianMs, At(f.micros, 0.99) / 1000, maxMs);
    std::printf("  positions: median %ld, p99 %ld, max %ld\n", At(f.positions, 0.5), At(f.positions, 0.99),
                f.positions.back());
    const bool met = medianMs <= 1.0 && maxMs <= 50.0;
    std::printf("  goal median <= 1 ms, max <= 50 ms: %s\n", met ? "met" : "MISSED");
    return met;
}

// A pair the table takes, drawn at random and added to the history when there is
// one; false when none is left.
bool RandomPair(BoardState &board, HeadlessTable &table, std::mt19937 &rng, MoveHistory *history = nullptr)
{
    std::vector<std::pair<int, int>> pairs;
    auto clickable = [&](int s) {
        return SlotShown(board, s) && board.sCarteLibre[s] && IsPlayingCard(board.nCardArray[s]);
    };
    for (int a = 1; a <= TableauSlotCount; ++a)
        for (int b = a + 1; b <= SlotCount; ++b)
            if (clickable(a) && clickable(b) && CardRank(board.nCardArray[a]) == CardRank(board.nCardArray[b]))
                pairs.emplace_back(a, b);
    if (pairs.empty())
        return false;
    const auto [a, b] = pairs[rng() % pairs.size()];
    const SlotArrays before = board.Slots();
    ClickCard(board, table, a);
    ClickCard(board, table, b);
    if (history)
        history->Add({a, b}, before);
    return true;
}

// Level-2 deals played at random until no pair is left; the lost ones, by the
// time the losing move's search takes over the whole game's history.
void LosingMoves(int games, BoardState &board, HeadlessTable &table, Random &random, Clock &clock, std::mt19937 &rng)
{
    std::vector<double> micros;
    std::vector<int> moves, calls;
    while (static_cast<int>(micros.size()) < games) {
        DealLevel2(board, table, random, clock);
        MoveHistory history;
        history.Begin(board);
        while (!board.Cgagne && RandomPair(board, table, rng, &history)) { }
        if (board.Cgagne)
            continue;
        int verdicts = 0;
        const auto start = std::chrono::steady_clock::now();
        const auto losing = FindLosingMove(history, [&verdicts](const BoardState &b) {
            ++verdicts;
            return Solve(PositionFromBoard(b), SolverLimits{ForegroundPositionBudget, nullptr}).verdict;
        });
        const auto end = std::chrono::steady_clock::now();
        if (!losing)
            continue; // lost from its deal: nothing to name
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        moves.push_back(static_cast<int>(history.Moves().size()));
        calls.push_back(verdicts);
    }
    std::sort(micros.begin(), micros.end());
    std::sort(moves.begin(), moves.end());
    std::sort(calls.begin(), calls.end());
    std::printf("the move that lost the game: %d lost games of %d to %d moves\n", games, moves.front(), moves.back());
    std::printf("  time:      median %.3f ms, p99 %.3f ms, max %.3f ms\n", At(micros, 0.5) / 1000,
                At(micros, 0.99) / 1000, micros.back() / 1000);
    std::printf("  verdicts:  median %d, max %d\n", At(calls, 0.5), calls.back());
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    BoardState board;
    HeadlessTable table;
    SystemRandom random;
    SystemClock clock;
    std::mt19937 rng(std::random_device{}());

    Figures deals, midGame;
    for (int i = 0; i < count; ++i) {
        DealLevel2(board, table, random, clock);
        deals.Add(PositionFromBoard(board));
    }
    for (int i = 0; i < count; ++i) {
        DealLevel2(board, table, random, clock);
        // Between 1 and 20 random pairs, fewer when the game gets stuck first.
        const int pairs = 1 + int(rng() % 20);
        for (int k = 0; k < pairs && !board.Cgagne && RandomPair(board, table, rng); ++k) { }
        midGame.Add(PositionFromBoard(board));
    }
    const bool a = Report("fresh level-2 deals", std::move(deals));
    const bool b = Report("mid-game positions (1 to 20 random pairs)", std::move(midGame));
    LosingMoves(std::max(1, count / 10), board, table, random, clock, rng);
    return a && b ? 0 : 1;
}
