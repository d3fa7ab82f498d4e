#pragma once
// The automatic replay of a level-1 solution, card by card, through the ordinary click.
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/TablePort.h"
#include "solution/ReplayDelay.h"
#include <functional>

enum class ReplayEnd {
    Refused,  // a replay already running, or no known solution: nothing done
    Finished, // every step played
    Stopped,  // stopped through StopReplay: back at the deal
};

// Plays nSolution from step 52 down to step 1, clicking each recorded slot
// through `click` (the ordinary ClickCard when empty). delaySeconds is asked
// before every wait but the first (the dialog's current position), clamped to
// 1..9. Does nothing during a replay or in a game without known solution. A
// replay stopped through StopReplay ends back at the deal.
ReplayEnd ReplaySolution(BoardState &board, TablePort &table, Clock &clock, const std::function<int()> &delaySeconds,
                         const std::function<void(int slot)> &click = {});

// The stop request of F2 and the face: clears ReplayRunning when it is set.
void StopReplay(BoardState &board);
