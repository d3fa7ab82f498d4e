// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/StatusLine.h"
#include "cards/GameStatus.h"

// Reduces the solver's verdicts to one status and gives each status its line of text. StatusOf
// never yields Won or Analysing, so a caller that wants those lines passes them to StatusText
// itself.
bool GameOver(const BoardState &board) { return board.Cgagne || AllTableauCleared(board); }

SolutionStatus StatusOf(Verdict now, std::optional<Verdict> beforeLastMove)
{
    switch (now) {
    case Verdict::Winnable: return SolutionStatus::Winnable;
    case Verdict::Unknown: return SolutionStatus::Unknown;
    case Verdict::Lost: break;
    }
    // An empty optional never equals Winnable, so no undo, or one leading to a Lost or Unknown
    // board, gives NoSolution.
    return beforeLastMove == Verdict::Winnable ? SolutionStatus::UndoWins : SolutionStatus::NoSolution;
}

Text StatusText(SolutionStatus status)
{
    switch (status) {
    case SolutionStatus::Won: return TEXT_NOOP("StatusLine", "Partie gagnée.");
    case SolutionStatus::Winnable: return TEXT_NOOP("StatusLine", "Cette partie peut encore être gagnée.");
    case SolutionStatus::UndoWins: return TEXT_NOOP("StatusLine", "Plus de solution : annulez le dernier coup.");
    case SolutionStatus::NoSolution: return TEXT_NOOP("StatusLine", "Plus aucune solution.");
    case SolutionStatus::Unknown: return TEXT_NOOP("StatusLine", "Analyse trop longue : issue inconnue.");
    case SolutionStatus::Analysing: return TEXT_NOOP("StatusLine", "Analyse…");
    }
    return {};
}
