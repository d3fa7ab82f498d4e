// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's commands on the core alone, with no window, table or timers: the same
// commands bench_table times through the desktop, so the two side by side show what
// the desktop's adapters (widgets, pictures, the outcome played) add to each.
//   bench_game [runs, default 2000]
#include "bench/CommandTimes.h"
#include "deals/Random.h"
#include "game/Game.h"
#include "game/SystemClock.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    SystemRandom random;
    SystemClock clock;
    Game game(random, clock);
    Report("deal level 2", Time(runs, [&] { game.DealLevel2(); }));
    Report("deal level 1", Time(runs, [&] { game.DealLevel1(); }));
    Report("reset to the deal", Time(runs, [&] { game.ResetToDeal(); }));
    // The first pair of the level-1 solution: two clicks that remove it.
    const auto firstPair = [&game] {
        int n = SlotCount;
        while (game.Board().nSolution[n] == 0)
            --n;
        return std::pair{game.Board().nSolution[n], game.Board().nSolution[n - 1]};
    };
    Report("a pair removed (two clicks)", Time(runs, [&] {
               game.ResetToDeal();
               const auto [a, b] = firstPair();
               game.Click(a);
               game.Click(b);
           }));
    game.ResetToDeal();
    Report("a pair removed and taken back", Time(runs, [&] {
               const auto [a, b] = firstPair();
               game.Click(a);
               game.Click(b);
               game.Undo();
           }));
    return 0;
}
