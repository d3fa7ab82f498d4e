#include "cards/UndoRestore.h"
#include "cards/GameStatus.h"

bool IsDrawableCode(CardCode code) { return IsPlayingCard(code) || code == SpentReserveCard; }

void UndoLastMove(BoardState &board, TablePort &table)
{
    if (board.LastMove[0] == 0 || board.LastMove[1] == 0)
        return;
    table.BeginLongOperation();
    if (board.SelectionActive && IsSlot(board.HighlightedSlot))
        table.DrawCard(board.HighlightedSlot, board.nCardArray[board.HighlightedSlot]);
    CopyUndoIntoBoard(board);
    board.SelectionActive = 0;
    board.FirstSelectedSlot = 0;
    board.HighlightedSlot = 0;
    for (int i = 0; i < 2; ++i) {
        const int s = board.LastMove[i];
        if (!IsSlot(s) || board.nCardArray[s] == 0)
            continue;
        table.ShowSprite(s, board.sCVisible[s] != 0);
        table.FlashCard(s, board.nCardArray[s]);
    }
    table.PlaySoundIfEnabled(2);
    board.LastMove = {0, 0};
    UpdateStatusFace(board, table);
    table.EndLongOperation();
}

void RestoreBoard(BoardState &board, TablePort &table)
{
    table.BeginLongOperation();
    CopyUndoIntoBoard(board);
    board.SelectionActive = 0;
    board.HighlightedSlot = 0;
    board.FirstSelectedSlot = 0;
    for (int s = 1; s <= SlotCount; ++s) {
        CardCode &code = board.nCardArray[s];
        if (code == 0)
            continue;
        if (!IsDrawableCode(code)) {
            // Damaged file: nothing to show. The slot reads as empty and stays hidden.
            code = 0;
            board.sCarteLibre[s] = 0;
            board.sCVisible[s] = 0;
            continue;
        }
        table.ShowSprite(s, board.sCVisible[s] != 0);
        table.DrawCard(s, code);
    }
    board.LastMove = {0, 0};
    UpdateStatusFace(board, table);
    table.EndLongOperation();
}
