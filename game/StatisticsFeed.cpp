// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StatisticsFeed.h"

void CountOutcome(GameStatistics &statistics, const Outcome &outcome)
{
    switch (outcome.event) {
    case GameEvent::Dealt:
    case GameEvent::Opened: statistics.NewGame(outcome.level); return;
    case GameEvent::PairRemoved:
        if (!outcome.byReplay)
            statistics.PairRemoved();
        break;
    case GameEvent::PairPutBack:
    case GameEvent::Restarted: statistics.TookBack(); return;
    case GameEvent::SteppedBack:
        statistics.TookBack();
        statistics.HintShown(); // the way back is help, as the hint is
        return;
    default: break;
    }
    if (!outcome.won)
        return;
    // A game the replay won counts from its last pair: played, then solved.
    if (outcome.byReplay)
        statistics.PairRemoved();
    statistics.GameWon(outcome.byReplay || outcome.duringReplay);
}
