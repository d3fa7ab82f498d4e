// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SolveCommand.h"
#include "deals/DealNumber.h"
#include "formats/FileNotices.h"
#include "formats/GameFile.h"
#include "game/DealNumberInput.h"
#include "game/Game.h"
#include "game/SystemClock.h"
#include "language/Translated.h"
#include "persistence/IniFile.h"
#include "persistence/LocalPath.h"
#include "persistence/RegularFile.h"
#include "persistence/SettingsFile.h"
#include "solver/Solver.h"
#include <QCoreApplication>

namespace {

// Answers whether a game can be won, for a file or for a numbered deal. Each entry point refuses
// bad input on err with SolveUnreadable, or else sets up a Game and hands its board to
// PrintVerdict, which runs the solver, writes the result to out and turns the verdict into the
// exit status.
QString Said(const char *source) { return QCoreApplication::translate("SolveCommand", source); }

// Goes by the name alone, ignoring case: "GAME.INI" counts, "game.ini.bak" does not.
bool IsSettingsFile(const QString &path) { return path.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive); }

QString VerdictWord(Verdict v)
{
    // There is no default, so a compiler can warn about a verdict added later. Unknown leaves the
    // switch for the last return.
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
    StoredGame stored;
    // Fills stored as well as classifying the file. For a file that is not a settings file, this
    // is the game restored below.
    const GameFileContent content = ReadGame(LoadGameFile(path), &stored);
    if (content != GameFileContent::Game) {
        err << Said(QT_TRANSLATE_NOOP("SolveCommand", "vellomar : %1"))
                   .arg(Translated(GameFileRefusal(PathString(path), content)))
            << "\n";
        err.flush();
        return SolveUnreadable;
    }
    if (IsSettingsFile(path)) {
        // As at start-up: the board is there only when the automatic save was on.
        stored = StoredGame();
        if (!LoadMainSettings(IniFile(path), MainWindowSettings{}, &stored).sauvAuto) {
            err << Said(
                       QT_TRANSLATE_NOOP("SolveCommand",
                                         "vellomar : %1 ne contient pas de partie (sauvegarde automatique désactivée)"))
                       .arg(path)
                << "\n";
            err.flush();
            return SolveUnreadable;
        }
    }
    // As the game brings it onto its table.
    SystemRandom random;
    // Both are declared before the game, so they outlive it: locals are destroyed in reverse
    // order.
    SystemClock clock;
    Game game(random, clock);
    game.Restore(stored);
    return PrintVerdict(game.Board(), out);
}

// The level is passed on unchecked. ParseCommandLine lets only 1 or 2 through, and gives 2 when
// the option is absent.
int RunSolveDeal(std::uint32_t number, int level, QTextStream &out, QTextStream &err)
{
    if (number < FirstDealNumber) {
        err << Said(QT_TRANSLATE_NOOP("SolveCommand", "vellomar : %1"))
                   .arg(Translated(DealNumberProblemText(DealNumberProblem::OutOfRange)))
            << "\n";
        err.flush();
        return SolveUnreadable;
    }
    SystemRandom random;
    SystemClock clock;
    Game game(random, clock);
    game.DealNumbered(number, level);
    return PrintVerdict(game.Board(), out);
}

namespace {

int PrintVerdict(const BoardState &board, QTextStream &out)
{
    const SolverResult result = Solve(PositionFromBoard(board));
    // The verdict is a word scripts read: it never changes with the language; the pairs' names follow it.
    out << VerdictWord(result.verdict) << "\n";
    const QString between = u' ' + Said(QT_TRANSLATE_NOOP("SolveCommand", "et")) + u' ';
    // Names are looked up on the starting board, which does not change here, so a late pair's
    // slots still hold their cards.
    for (const SolverPair &pair : result.pairs)
        out << pair.first << " " << pair.second << " " << Translated(CardName(board.nCardArray[pair.first])) << between
            << Translated(CardName(board.nCardArray[pair.second])) << "\n";
    out.flush();
    // Winnable gives 0, lost 1 and unknown 3; 2 is left to the refusals, so a script can tell an
    // unreadable file from an undecided game.
    switch (result.verdict) {
    case Verdict::Winnable: return SolveWinnable;
    case Verdict::Lost: return SolveLost;
    case Verdict::Unknown: break;
    }
    return SolveUnknown;
}

} // namespace
