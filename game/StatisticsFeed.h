// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics counted from what the commands did: a deal or an opened game is
// a new game, a pair removed starts it, a win ends it. The automatic replay's own
// pairs do not count as play: only its win does, as a game solved. A pair put back,
// a restart or a way back spoil a clean win; the way back is help, as the hint is.
#include "game/Outcome.h"
#include "stats/GameStatistics.h"

void CountOutcome(GameStatistics &statistics, const Outcome &outcome);
