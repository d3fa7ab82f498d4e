#pragma once
// What a deal cost, for the benchmark and the tests; the game itself ignores it.

struct DealStats {
    int attempts = 0; // shuffles made: 1 when the first deck was dealt through
};
