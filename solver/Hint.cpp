// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Hint.h"
#include "solver/StatusLine.h"

// Turns a solver result that is already computed into calls on the table port; no search runs
// here. The refusal test comes first, then a Winnable verdict flashes the first pair of the
// sequence, and the other verdicts go through StatusOf to choose one notice.
bool HintRefused(const BoardState &board) { return board.ReplayRunning || GameOver(board); }

void ShowHint(const BoardState &board, TablePort &table, const SolverResult &now, std::optional<Verdict> beforeLastMove)
{
    if (HintRefused(board))
        return;
    if (now.verdict == Verdict::Winnable) {
        if (now.pairs.empty())
            return; // nothing left to pair: the tableau is clear
        const SolverPair pair = now.pairs.front();
        const int pairSlots[] = {pair.first, pair.second};
        for (const int s : pairSlots)
            table.DrawCardInverted(s, board.nCardArray[s]);
        table.Pause(HintShowMs);
        for (const int s : pairSlots) {
            // HighlightedSlot counts only while SelectionActive is set; drawing that card plain
            // would lose the mark of a live selection.
            if (board.SelectionActive && board.HighlightedSlot == s)
                table.DrawCardInverted(s, board.nCardArray[s]);
            else
                table.DrawCard(s, board.nCardArray[s]);
        }
        return;
    }
    switch (StatusOf(now.verdict, beforeLastMove)) {
    case SolutionStatus::UndoWins:
        table.ShowNotice(TEXT_NOOP("Hint", "Aucune paire ne permet plus de gagner.\r\nAnnulez le dernier coup."));
        break;
    case SolutionStatus::Unknown:
        table.ShowNotice(TEXT_NOOP("Hint", "Analyse trop longue : pas d'indice cette fois."));
        break;
    // NoSolution lands here: Winnable returned earlier, and StatusOf never gives Won or Analysing.
    default: table.ShowNotice(TEXT_NOOP("Hint", "Aucune paire ne permet plus de gagner cette partie.")); break;
    }
}
