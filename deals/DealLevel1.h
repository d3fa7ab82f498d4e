// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-1 deal: built backwards from an empty table, pair by pair, so it
// is certain to be solvable; the order of construction is its solution.
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/TablePort.h"
#include "deals/DealStats.h"
#include "deals/Random.h"

// Inside the long-operation bracket, deals a new game: fresh-deal pattern, PartieGG = 1,
// Cgagne = 0, no selection, no last move; nSolution[1..2P] the slots in the
// order the cards were put down (pair k at 2k-1, 2k), the rest 0; vSolution
// and UndoCopy equal to the board; every sprite laid out, shown and drawn;
// the status face set. Failed attempts restart silently with a new shuffle.
void DealLevel1(BoardState &board, TablePort &table, Random &random, Clock &clock, DealStats *stats = nullptr);
