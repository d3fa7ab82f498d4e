// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TableLayout.h"

// Computes each slot's place from its column and row, then has the table port put the sprites
// there. A reserve cell shares its left edge with the tableau column above it; row 3 of a column
// stands at 10 + 30 * 2 = 70.
SlotPlace SlotGeometry(int slot)
{
    if (IsTableauSlot(slot))
        return {TableauLeft + ColumnStep * (SlotColumn(slot) - 1), TableauTop + RowStep * (SlotRow(slot) - 1)};
    if (IsReserveSlot(slot)) {
        const int column = slot - FirstReserveSlot + FirstReserveColumn;
        return {TableauLeft + ColumnStep * (column - 1), ReserveTop};
    }
    return {};
}

void LayoutCardSprites(BoardState &board, TablePort &table)
{
    for (int s = 1; s <= SlotCount; ++s) {
        ShowSlot(board, table, s, false);
        const SlotPlace p = SlotGeometry(s);
        table.PlaceSprite(s, p.left, p.top, CardPixelWidth, CardPixelHeight);
    }
    // Each sprite raised goes over those raised before, so the rising order makes the stacking.
    for (int s = 1; s <= TableauSlotCount; ++s)
        table.BringToFront(s);
}
