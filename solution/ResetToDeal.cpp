// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/ResetToDeal.h"
#include "cards/GameStatus.h"

bool ResetToDeal(BoardState &board, TablePort &table)
{
    if (board.ReplayRunning || !board.PartieGG)
        return false;

    // Fresh-deal flags, Cgagne, the selection and LastMove.
    ApplyFreshDealPattern(board);

    for (int s = 1; s <= SlotCount; ++s) {
        const CardCode code = board.vSolution[s];
        if (IsDrawableCode(code)) {
            ShowSlot(board, table, s, board.sCVisible[s] != 0);
            table.DrawCard(s, code);
            board.nCardArray[s] = code;
        } else {
            // Every dealt slot holds a card; only a damaged file leaves 0 or a code
            // without a picture here. Such a slot is laid out as an empty one, so no
            // sprite keeps a stale picture and no rule ever sees the bad code.
            ShowSlot(board, table, s, false);
            board.nCardArray[s] = NoCard;
            board.sCVisible[s] = 0;
            board.sCarteLibre[s] = 0;
        }
    }
    board.nCardArray[0] = board.vSolution[0];

    SaveUndoCopy(board);
    UpdateStatusFace(board, table);
    table.ShowSolutionWindow();
    return true;
}
