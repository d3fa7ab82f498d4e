// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Level-2 deals, one after the other, until one is taken.
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/TablePort.h"
#include "deals/Random.h"
#include <functional>

using DealTest = std::function<bool(const BoardState &board)>;

// Deals level-2 games until `accept` takes one or maxTries have been dealt; the last
// one dealt stays. Every try is a whole DealLevel2 with its own rules; only the deal
// that stays reaches the table, its face and sound after its cards, so the player
// sees and hears one deal. Returns the number of deals made.
int DealLevel2Until(BoardState &board, TablePort &table, Random &random, Clock &clock, const DealTest &accept,
                    int maxTries);

// The same with the deal of each try made by dealOnce (a level-2 deal onto the board,
// through the table it is given): a deal by number, say.
using DealOnce = std::function<void(BoardState &board, TablePort &table)>;
int DealLevel2Until(BoardState &board, TablePort &table, const DealOnce &dealOnce, const DealTest &accept,
                    int maxTries);
