#include "cards/TablePort.h"
#include "cards/BoardState.h"

void ShowSlot(BoardState &board, TablePort &table, int slot, bool shown)
{
    if (!IsSlot(slot))
        return;
    board.Shown[slot] = shown ? 1 : 0;
    table.ShowSprite(slot, shown);
}
