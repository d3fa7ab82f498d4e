// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (solution/: the standard library alone).
// The automatic replay of a level-1 solution, card by card, through the ordinary
// click. It is a machine of steps: each step is done at once, and the front end
// waits the delay dialog's seconds between them, so nothing in the core waits.
//
// From step 52 down to step 1 of nSolution, each step is announced (the second card
// of a pair is drawn inverted, with the click sound), then, after the delay (none
// before the first), clicked. A stop asked for (StopReplay, from F2 or the face)
// is looked at after each click, once the input that waited meanwhile has been
// handled, as it always has been: the replay then ends back at the deal.
#include "cards/BoardState.h"
#include "cards/TablePort.h"
#include "solution/ReplayDelay.h"
#include <functional>

enum class ReplayEnd {
    Refused,  // a replay already running, or no known solution: nothing done
    Finished, // every step played
    Stopped,  // stopped through StopReplay: back at the deal
};

// What the front end does after a step.
enum class ReplayNext {
    None,       // no replay under way: nothing
    AtOnce,     // the next step, once the input waiting meanwhile has been handled
    AfterDelay, // the next step after the delay dialog's seconds
    Ended,      // the replay is over: nothing more
};

class ReplaySteps {
public:
    // Back to the deal (ResetToDeal), the table takes the keyboard, ReplayRunning set,
    // controls off and the solution window disabled; then the first step's announcement.
    // Refused without a known solution: nothing done, Ended. During a replay this one
    // goes on as it was: nothing done, None.
    ReplayNext Start(BoardState &board, TablePort &table);
    // The next step: the click of the step announced, or else the end (a stop was
    // asked for, or no step is left) or the announcement of the next step. `click`
    // makes the click, exactly as a player's (ClickCard when empty).
    ReplayNext Step(BoardState &board, TablePort &table, const std::function<void(int slot)> &click = {});

    bool Active() const { return active_; }
    // How the last replay ended; Refused before any.
    ReplayEnd End() const { return end_; }

private:
    // The next step at or below `from` that names a slot; 0 when none is left.
    static int NextStep(const BoardState &board, int from);
    ReplayNext Announce(BoardState &board, TablePort &table);
    ReplayNext Finish(BoardState &board, TablePort &table, ReplayEnd end);

    bool active_ = false;
    bool first_ = true;
    bool clickDue_ = false; // the step announced waits for its click
    int step_ = 0;          // the step under way, 1..52
    ReplayEnd end_ = ReplayEnd::Refused;
};

// The stop request of F2 and the face: clears ReplayRunning when it is set.
void StopReplay(BoardState &board);
