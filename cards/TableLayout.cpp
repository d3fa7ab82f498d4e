/*
 * Works out the place of each slot from its number and sends the sprites there, hidden.
 */
#include "cards/TableLayout.h"

SlotPlace SlotGeometry(int slot)
{
    const int step = CardPixelWidth + ColumnGap;
    if (IsTableauSlot(slot)) {
        // Slots run down each column: slot 8 gives column 2, row 2.
        const int column = (slot - 1) / 6 + 1;
        const int row = (slot - 1) % 6 + 1;
        return {50 + step * (column - 1), 10 + RowStep * (row - 1)};
    }
    if (IsReserveSlot(slot)) {
        const int column = slot - FirstReserveSlot + 3; // under columns 3 to 6
        return {50 + step * (column - 1), CardPixelHeight + 180};
    }
    return {};
}

void LayoutCardSprites(BoardState &board, TablePort &table)
{
    board.CardWidth = CardPixelWidth;
    board.CardHeight = CardPixelHeight;
    for (int s = 1; s <= SlotCount; ++s) {
        table.ShowSprite(s, false);
        const SlotPlace p = SlotGeometry(s);
        table.PlaceSprite(s, p.left, p.top, board.CardWidth, board.CardHeight);
    }
    // Raised in rising order, so each card lies over the one above it in its column.
    for (int s = 1; s <= TableauSlotCount; ++s)
        table.BringToFront(s);
}
