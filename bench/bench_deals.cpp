// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time per deal of both levels through the real deal code, with the program's
// own generator and a real clock. Usage: bench_deals [deals per level, default 2000]
#include "cards/BoardState.h"
#include "cards/HeadlessTable.h"
#include "deals/DealLevel1.h"
#include "deals/DealLevel2.h"
#include "deals/Random.h"
#include "game/SystemClock.h"
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Times two deal routines in turn and prints a line for each. Run keeps one board, table and
// generator from deal to deal and gathers the times and attempts in a Figures; Report sorts the
// times and reads its figures off by position. Report needs at least one time, which main sees to.
struct Figures {
    std::vector<double> micros;
    long attempts = 0;
};

template <typename Deal>
Figures Run(int count, Deal deal)
{
    BoardState board;
    HeadlessTable table;
    SystemRandom random;
    SystemClock clock;
    Figures figures;
    figures.micros.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Fresh for each deal, so the sum takes each deal's attempts once.
        DealStats stats;
        const auto start = std::chrono::steady_clock::now();
        deal(board, table, random, clock, &stats);
        const auto end = std::chrono::steady_clock::now();
        figures.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        figures.attempts += stats.attempts;
    }
    return figures;
}

void Report(const char *level, Figures figures)
{
    auto &t = figures.micros;
    std::sort(t.begin(), t.end());
    // With 2000 times, q = 0.5 reads index 1000, the upper of the two middle values.
    const auto at = [&t](double q) { return t[std::min(t.size() - 1, std::size_t(q * double(t.size())))]; };
    std::printf("%s: %zu deals, median %.1f us, p99 %.1f us, max %.1f us, mean attempts %.3f\n", level, t.size(),
                at(0.5), at(0.99), t.back(), double(figures.attempts) / double(t.size()));
}

} // namespace

int main(int argc, char **argv)
{
    // atoi gives 0 for text that is no number, and that becomes one deal.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    Report("level 1", Run(count, DealLevel1));
    Report("level 2", Run(count, DealLevel2));
    return 0;
}
