// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-2 deal: a random deal in which no column holds two cards of the
// same rank. No solution is known for it.
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/TablePort.h"
#include "deals/DealStats.h"
#include "deals/Random.h"

// Inside the long-operation bracket, deals a new game onto the board and the sprites:
// fresh-deal pattern, PartieGG = 0, Cgagne = 0, no selection, no last move,
// UndoCopy equal to the board, the status face set. vSolution and nSolution
// keep their values. Dead ends restart silently with a new shuffle.
void DealLevel2(BoardState &board, TablePort &table, Random &random, Clock &clock, DealStats *stats = nullptr);
