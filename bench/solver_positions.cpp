// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on fixed positions, the same in every build: built natively and with
// emscripten, so that the browser's WebAssembly is timed against the native program on
// the very same positions (make bench-web). The positions: level-2 deals by number 1..n,
// and each of them again after (number mod 21) pairs, always the first pair the table
// takes in slot order. Each position is solved again and again for a few milliseconds
// and its time is the mean of those runs: a browser's clock is too coarse for one run.
// Natively the time is the thread's CPU time; in WebAssembly, the page's clock. Each
// position is solved once before any is timed.
//   solver_positions [n, default 200]
// Prints one line of JSON: {"positions":..., "median":..., "p99":..., "max":...} (ms).
#include "cards/BoardState.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include "deals/DealNumber.h"
#include "solver/Solver.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double NowMs()
{
#ifdef __EMSCRIPTEN__
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
#else
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
#endif
}

// The first pair the table takes, in slot order; false when there is none.
bool FirstPair(BoardState &board, HeadlessTable &table)
{
    const auto clickable = [&](int s) {
        return SlotShown(board, s) && board.sCarteLibre[s] && IsPlayingCard(board.nCardArray[s]);
    };
    for (int a = 1; a <= TableauSlotCount; ++a)
        for (int b = a + 1; b <= SlotCount; ++b)
            if (clickable(a) && clickable(b) && CardRank(board.nCardArray[a]) == CardRank(board.nCardArray[b])) {
                ClickCard(board, table, a);
                ClickCard(board, table, b);
                return true;
            }
    return false;
}

// The time of one solve of the position, in milliseconds: the mean over at least 5 ms of runs.
double TimeOf(const SolverPosition &position)
{
    constexpr double Window = 5.0;
    int runs = 0;
    const double start = NowMs();
    double elapsed = 0;
    do {
        const SolverResult result = Solve(position);
        if (result.positions < 0)
            std::abort(); // never: keeps the call from being optimised away
        ++runs;
        elapsed = NowMs() - start;
    } while (elapsed < Window && runs < 100000);
    return elapsed / runs;
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    BoardState board;
    HeadlessTable table;
    std::vector<SolverPosition> positions;
    positions.reserve(2 * std::size_t(count));
    for (int number = 1; number <= count; ++number) {
        DealByNumber(board, table, std::uint32_t(number), 2);
        positions.push_back(PositionFromBoard(board));
        for (int pairs = number % 21; pairs > 0 && !board.Cgagne && FirstPair(board, table); --pairs) { }
        positions.push_back(PositionFromBoard(board));
    }
    // Every position once before the clock runs: the program as it runs after a while
    // (a browser compiles WebAssembly quickly first, then again better once it is hot).
    long searched = 0;
    for (const SolverPosition &p : positions)
        searched += Solve(p).positions;
    if (searched < 0)
        return 1;
    std::vector<double> times;
    times.reserve(positions.size());
    for (const SolverPosition &p : positions)
        times.push_back(TimeOf(p));
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) { return times[std::min(times.size() - 1, std::size_t(q * double(times.size())))]; };
    std::printf("{\"positions\":%zu,\"median\":%.4f,\"p99\":%.4f,\"max\":%.4f}\n", times.size(), at(0.5), at(0.99),
                times.back());
    return 0;
}
