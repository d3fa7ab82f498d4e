// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/BoardState.h"

void SaveUndoCopy(BoardState &board)
{
    board.UndoCopy.sCarteLibre = board.sCarteLibre;
    board.UndoCopy.sCVisible = board.sCVisible;
    board.UndoCopy.nCardArray = board.nCardArray;
}

void CopyUndoIntoBoard(BoardState &board)
{
    // Brings back the three arrays alone: Shown, Cgagne, LastMove and the selection keep their
    // present values, so the caller has to bring the sprites and flags into line itself.
    board.sCarteLibre = board.UndoCopy.sCarteLibre;
    board.sCVisible = board.UndoCopy.sCVisible;
    board.nCardArray = board.UndoCopy.nCardArray;
}

void ApplyFreshDealPattern(BoardState &board)
{
    for (int s = 1; s <= SlotCount; ++s) {
        // The other tableau cards start covered; RemoveTableauCard frees each one when the card
        // below it goes.
        board.sCarteLibre[s] = (IsColumnBottom(s) || IsReserveSlot(s)) ? 1 : 0;
        // This is the stored flag only. A slot counts as in sight once ShowSlot has set Shown.
        board.sCVisible[s] = 1;
    }
    board.Cgagne = 0;
    ClearSelectionAndLastMove(board);
}

void ClearSelection(BoardState &board)
{
    board.SelectionActive = 0;
    board.HighlightedSlot = 0;
    board.FirstSelectedSlot = 0;
}

void ClearSelectionAndLastMove(BoardState &board)
{
    ClearSelection(board);
    board.LastMove = {0, 0};
}

bool SlotShown(const BoardState &board, int slot) { return IsSlot(slot) && board.Shown[slot] != 0; }

bool CanTakeCard(const BoardState &board, int slot)
{
    // IsSlot must stay first: it stops the && before a number out of range indexes the arrays.
    return IsSlot(slot) && CardTakeable(board.nCardArray[slot], board.sCarteLibre[slot] != 0, board.Shown[slot] != 0);
}
