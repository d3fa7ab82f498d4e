// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/UndoRestore.h"
#include "cards/GameStatus.h"

// Both functions put the undo copy back on the board, then bring the table's pictures into line
// with it between BeginLongOperation and EndLongOperation. UndoLastMove touches only the slots
// named in LastMove, while RestoreBoard walks the whole table.
void UndoLastMove(BoardState &board, TablePort &table)
{
    if (board.LastMove[0] == 0 || board.LastMove[1] == 0)
        return;
    table.BeginLongOperation();
    // Comes before the copy and ClearSelection, while the board still tells which slot is
    // highlighted.
    if (board.SelectionActive && IsSlot(board.HighlightedSlot))
        table.DrawCard(board.HighlightedSlot, board.nCardArray[board.HighlightedSlot]);
    CopyUndoIntoBoard(board);
    ClearSelection(board);
    for (int i = 0; i < 2; ++i) {
        const int s = board.LastMove[i];
        if (!IsSlot(s) || board.nCardArray[s] == NoCard)
            continue;
        ShowSlot(board, table, s, board.sCVisible[s] != 0);
        table.PutBackCard(s, board.nCardArray[s]);
    }
    table.PlaySoundIfEnabled(SoundId::Click);
    // Zeros make a second call return at once, which keeps undo to one level.
    board.LastMove = {0, 0};
    UpdateStatusFace(board, table);
    table.EndLongOperation();
}

void RestoreBoard(BoardState &board, TablePort &table)
{
    table.BeginLongOperation();
    CopyUndoIntoBoard(board);
    ClearSelection(board);
    for (int s = 1; s <= SlotCount; ++s) {
        // A reference, so clearing it below changes the board itself. Code 53, a joker, is
        // cleared, while 400, a spent reserve cell, is drawn.
        CardCode &code = board.nCardArray[s];
        if (code == NoCard)
            continue;
        if (!IsDrawableCode(code)) {
            // Damaged file: nothing to show. The slot reads as empty and stays hidden.
            code = NoCard;
            board.sCarteLibre[s] = 0;
            board.sCVisible[s] = 0;
            continue;
        }
        ShowSlot(board, table, s, board.sCVisible[s] != 0);
        table.DrawCard(s, code);
    }
    board.LastMove = {0, 0};
    UpdateStatusFace(board, table);
    table.EndLongOperation();
}
