#include "cli/SolveCommand.h"
#include "cards/HeadlessTable.h"
#include "cards/UndoRestore.h"
#include "deals/DealNumber.h"
#include "game/DealNumberInput.h"
#include "persistence/FileNotices.h"
#include "persistence/GameFile.h"
#include "persistence/SettingsFile.h"
#include "solver/Solver.h"
#include <QCoreApplication>

namespace {

QString Said(const char *source) { return QCoreApplication::translate("SolveCommand", source); }

bool IsSettingsFile(const QString &path) { return path.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive); }

QString VerdictWord(Verdict v)
{
    switch (v) {
    case Verdict::Winnable: return QStringLiteral("gagnable");
    case Verdict::Lost: return QStringLiteral("perdue");
    case Verdict::Unknown: break;
    }
    return QStringLiteral("inconnue");
}

int PrintVerdict(const BoardState &board, QTextStream &out);

} // namespace

int RunSolveCommand(const QString &path, QTextStream &out, QTextStream &err)
{
    if (path.isEmpty()) {
        err << Said(QT_TRANSLATE_NOOP("SolveCommand",
                                      "vellomar : --solve attend un fichier de partie (vellomar --solve FICHIER)"))
            << "\n";
        err.flush();
        return SolveUnreadable;
    }
    // Refused as the game refuses it: nothing there or no regular file, too large, no board.
    BoardState board;
    const GameFileContent content = ReadGameFile(path, board);
    if (content != GameFileContent::Game) {
        err << Said(QT_TRANSLATE_NOOP("SolveCommand", "vellomar : %1")).arg(GameFileRefusal(path, content)) << "\n";
        err.flush();
        return SolveUnreadable;
    }
    if (IsSettingsFile(path)) {
        // As at start-up: the board is there only when the automatic save was on.
        board = BoardState();
        if (!LoadMainSettings(path, board, MainWindowSettings{}).sauvAuto) {
            err << Said(
                       QT_TRANSLATE_NOOP("SolveCommand",
                                         "vellomar : %1 ne contient pas de partie (sauvegarde automatique désactivée)"))
                       .arg(path)
                << "\n";
            err.flush();
            return SolveUnreadable;
        }
    }
    // As when the game opens it: every sprite hidden, then the board restored onto the table.
    HeadlessTable table;
    RestoreBoard(board, table);
    return PrintVerdict(board, out);
}

int RunSolveDeal(std::uint32_t number, int level, QTextStream &out, QTextStream &err)
{
    if (number < FirstDealNumber) {
        err << Said(QT_TRANSLATE_NOOP("SolveCommand", "vellomar : %1"))
                   .arg(DealNumberProblemText(DealNumberProblem::OutOfRange))
            << "\n";
        err.flush();
        return SolveUnreadable;
    }
    BoardState board;
    board.SpriteCount = SlotCount;
    HeadlessTable table;
    DealByNumber(board, table, number, level);
    return PrintVerdict(board, out);
}

namespace {

int PrintVerdict(const BoardState &board, QTextStream &out)
{
    const SolverResult result = Solve(PositionFromBoard(board));
    // The verdict is a word scripts read: it never changes with the language; the pairs' names follow it.
    out << VerdictWord(result.verdict) << "\n";
    const QString between = u' ' + Said(QT_TRANSLATE_NOOP("SolveCommand", "et")) + u' ';
    for (const SolverPair &pair : result.pairs)
        out << pair.first << " " << pair.second << " " << CardName(board.nCardArray[pair.first]) << between
            << CardName(board.nCardArray[pair.second]) << "\n";
    out.flush();
    switch (result.verdict) {
    case Verdict::Winnable: return SolveWinnable;
    case Verdict::Lost: return SolveLost;
    case Verdict::Unknown: break;
    }
    return SolveUnknown;
}

} // namespace
