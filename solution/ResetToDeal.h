// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a level-1 game back to its deal and opens the solution window.
#include "cards/BoardState.h"
#include "cards/TablePort.h"

// Does nothing and returns false during a replay or in a game without known
// solution; otherwise the table shows the deal again (vSolution), with the
// fresh-deal flags, no selection, no last move, the undo copy equal to the
// board, the face set, and the solution window shown. Returns true then.
// vSolution and nSolution are left as they are.
bool ResetToDeal(BoardState &board, TablePort &table);
