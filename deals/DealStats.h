// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a deal cost, for the benchmark and the tests; the game itself ignores it.

struct DealStats {
    int attempts = 0; // shuffles made: 1 when the first deck was dealt through
};

// Runs one try after another until one deals the whole table; a try that hits a
// dead end starts over with a new shuffle. The count goes into stats when given.
template <typename Try>
void RepeatUntilDealt(DealStats *stats, Try &&tryOnce)
{
    int attempts = 1;
    while (!tryOnce())
        ++attempts;
    if (stats)
        stats->attempts = attempts;
}
