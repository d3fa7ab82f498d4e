// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (solver/: the standard library alone).
// The hint: a pair that keeps the game winnable, shown for about a second.
#include "cards/BoardState.h"
#include "cards/TablePort.h"
#include "solver/Solver.h"
#include <optional>

constexpr int HintShowMs = 1000;

// Like the other commands, the hint does nothing during the replay or once the game is over.
bool HintRefused(const BoardState &board);

// now: the solver's answer for the table; beforeLastMove: its verdict on the board
// the undo would bring back, when there is one. A winning pair is drawn inverted,
// held HintShowMs, then drawn as it was (a selected card stays inverted); otherwise
// a notice says that no pair wins any more, suggesting the undo when it would help.
// Changes nothing in the board, the selection or the undo copy.
void ShowHint(const BoardState &board, TablePort &table, const SolverResult &now,
              std::optional<Verdict> beforeLastMove);
