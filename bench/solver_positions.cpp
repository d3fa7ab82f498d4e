// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on fixed positions, the same in every build: built natively and with
// emscripten, so that the browser's WebAssembly is timed against the native program on
// the very same positions (make bench-web). The positions: level-2 deals by number 1..n,
// and each of them again after (number mod 21) pairs, always the first pair the table
// takes in slot order. Each position is solved again and again for a few milliseconds
// and its time is the mean of those runs: a browser's clock is too coarse for one run.
// Natively the time is the thread's CPU time.
//   solver_positions [n, default 200]
// Prints one line of JSON (ms): {"positions":..., "cold":..., "median":..., "p99":..., "max":...}:
// cold, every position solved once, the first time (a program just started); then each
// position's time, once every position was solved once.
// In WebAssembly main() only makes the positions, and the page (bench/web.mjs) calls the
// same steps, SolveAllOnce and TimePosition, reading the CPU time of the page's thread
// around each from the system: the page has no clock of CPU time.
#include "cards/BoardState.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include "deals/DealNumber.h"
#include "solver/Solver.h"
#include <algorithm>
#include <chrono>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define BENCH_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define BENCH_EXPORT extern "C"
#endif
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

std::vector<SolverPosition> &Positions()
{
    static std::vector<SolverPosition> positions;
    return positions;
}

void MakePositions(int count)
{
    BoardState board;
    HeadlessTable table;
    std::vector<SolverPosition> &positions = Positions();
    positions.clear();
    positions.reserve(2 * std::size_t(count));
    for (int number = 1; number <= count; ++number) {
        DealByNumber(board, table, std::uint32_t(number), 2);
        positions.push_back(PositionFromBoard(board));
        for (int pairs = number % 21; pairs > 0 && !board.Cgagne && FirstPair(board, table); --pairs) { }
        positions.push_back(PositionFromBoard(board));
    }
}

} // namespace

BENCH_EXPORT int PositionCount() { return int(Positions().size()); }

// Every position solved once; the time it took (the thread's CPU time natively, the page's clock in WebAssembly).
BENCH_EXPORT double SolveAllOnce()
{
    const double start = NowMs();
    long searched = 0;
    for (const SolverPosition &p : Positions())
        searched += Solve(p).positions;
    if (searched < 0)
        std::abort(); // never: keeps the calls from being optimised away
    return NowMs() - start;
}

// Position i solved again and again for at least windowMs (by the page's clock in
// WebAssembly); the number of runs. Natively *ms is the mean time of one.
BENCH_EXPORT int TimePosition(int i, double windowMs)
{
    if (i < 0 || i >= PositionCount())
        return 0;
    const SolverPosition &position = Positions()[std::size_t(i)];
    int runs = 0;
    const double start = NowMs();
    do {
        if (Solve(position).positions < 0)
            std::abort();
        ++runs;
    } while (NowMs() - start < windowMs && runs < 100000);
    return runs;
}

int main(int argc, char **argv)
{
    MakePositions(argc > 1 ? std::max(1, std::atoi(argv[1])) : 200);
#ifdef __EMSCRIPTEN__
    return 0; // the page times the steps
#else
    const double cold = SolveAllOnce();
    std::vector<double> times;
    times.reserve(Positions().size());
    for (int i = 0; i < PositionCount(); ++i) {
        const double start = NowMs();
        const int runs = TimePosition(i, 5.0);
        times.push_back((NowMs() - start) / runs);
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) { return times[std::min(times.size() - 1, std::size_t(q * double(times.size())))]; };
    std::printf("{\"positions\":%zu,\"cold\":%.3f,\"median\":%.4f,\"p99\":%.4f,\"max\":%.4f}\n", times.size(), cold,
                at(0.5), at(0.99), times.back());
    return 0;
#endif
}
