#include "solver/StatusLine.h"
#include "cards/GameStatus.h"

bool GameOver(const BoardState &board) { return board.Cgagne || AllTableauCleared(board); }

SolutionStatus StatusOf(Verdict now, std::optional<Verdict> beforeLastMove)
{
    switch (now) {
    case Verdict::Winnable: return SolutionStatus::Winnable;
    case Verdict::Unknown: return SolutionStatus::Unknown;
    case Verdict::Lost: break;
    }
    return beforeLastMove == Verdict::Winnable ? SolutionStatus::UndoWins : SolutionStatus::NoSolution;
}

QString StatusText(SolutionStatus status)
{
    switch (status) {
    case SolutionStatus::Won: return QStringLiteral("Partie gagnée.");
    case SolutionStatus::Winnable: return QStringLiteral("Cette partie peut encore être gagnée.");
    case SolutionStatus::UndoWins: return QStringLiteral("Plus de solution : annulez le dernier coup.");
    case SolutionStatus::NoSolution: return QStringLiteral("Plus aucune solution.");
    case SolutionStatus::Unknown: return QStringLiteral("Analyse trop longue : issue inconnue.");
    case SolutionStatus::Analysing: return QStringLiteral("Analyse…");
    }
    return {};
}
