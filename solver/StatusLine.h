// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (solver/: the standard library alone).
// The one-line status under the buttons: what the solver says about the game in progress.
#include "base/Text.h"
#include "cards/BoardState.h"
#include "solver/Solver.h"
#include <optional>

enum class SolutionStatus { Won, Winnable, UndoWins, NoSolution, Unknown, Analysing };

// The game is over: won (Cgagne), or its tableau already clear.
bool GameOver(const BoardState &board);

// now: the verdict on the table; beforeLastMove: on the board the undo would bring
// back, when there is one to bring back.
SolutionStatus StatusOf(Verdict now, std::optional<Verdict> beforeLastMove);

// "Partie gagnée.", "Cette partie peut encore être gagnée.", ...
Text StatusText(SolutionStatus status);
