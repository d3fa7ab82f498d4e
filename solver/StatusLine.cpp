#include "solver/StatusLine.h"
#include "cards/GameStatus.h"
#include <QCoreApplication>

namespace {
QString Said(const char *source) { return QCoreApplication::translate("StatusLine", source); }
} // namespace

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
    case SolutionStatus::Won: return Said(QT_TRANSLATE_NOOP("StatusLine", "Partie gagnée."));
    case SolutionStatus::Winnable:
        return Said(QT_TRANSLATE_NOOP("StatusLine", "Cette partie peut encore être gagnée."));
    case SolutionStatus::UndoWins:
        return Said(QT_TRANSLATE_NOOP("StatusLine", "Plus de solution : annulez le dernier coup."));
    case SolutionStatus::NoSolution: return Said(QT_TRANSLATE_NOOP("StatusLine", "Plus aucune solution."));
    case SolutionStatus::Unknown: return Said(QT_TRANSLATE_NOOP("StatusLine", "Analyse trop longue : issue inconnue."));
    case SolutionStatus::Analysing: return Said(QT_TRANSLATE_NOOP("StatusLine", "Analyse…"));
    }
    return {};
}
