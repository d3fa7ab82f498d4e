#include "cards/TablePort.h"
#include "cards/BoardState.h"

void ShowSlot(BoardState &board, TablePort &table, int slot, bool shown)
{
    // The rules check their slots before they ask; outside 1..52 is a fault of ours.
    Q_ASSERT(IsSlot(slot));
    if (!IsSlot(slot))
        return;
    board.Shown[slot] = shown ? 1 : 0;
    table.ShowSprite(slot, shown);
}
