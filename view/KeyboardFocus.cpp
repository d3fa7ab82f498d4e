// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/KeyboardFocus.h"
#include "view/TableLayout.h"
#include <cstdlib>

namespace {

// The lowest card still in sight in a column; 0 when it is empty.
int ColumnBottom(const BoardState &board, int column)
{
    // NearestColumnBottom asks for columns past both edges, so a number outside the table has to
    // read as an empty column: from column 2 at distance 3 it tries -1 and then 5.
    if (column < 1 || column > ColumnCount)
        return 0;
    // The search climbs from the last row, so the first target met is the lowest card, whatever
    // gaps lie below it.
    for (int row = ColumnHeight; row >= 1; --row)
        if (IsFocusTarget(board, ColumnSlot(column, row)))
            return ColumnSlot(column, row);
    return 0;
}

// The bottom card of the column nearest `column` that has cards, the left one on a tie.
int NearestColumnBottom(const BoardState &board, int column)
{
    // Distance 0 is the column itself, and the largest distance, ColumnCount - 1, still reaches
    // from one edge column to the other. The left column stands first in the list, which settles a
    // tie.
    for (int distance = 0; distance < ColumnCount; ++distance)
        for (int c : {column - distance, column + distance})
            if (const int s = ColumnBottom(board, c))
                return s;
    return 0;
}

// The reserve card nearest `column` (reserve cells lie under columns 3 to 6), the left one on a tie.
int NearestReserveCard(const BoardState &board, int column)
{
    int best = 0;
    int bestDistance = 0;
    for (int s = FirstReserveSlot; s <= SlotCount; ++s) {
        if (!IsFocusTarget(board, s))
            continue;
        const int distance = std::abs(FocusColumn(s) - column);
        // Cells are walked from left to right and only a strictly smaller distance replaces the
        // best, so the left card keeps a tie: for column 4 with cards under 3 and 5, the one under
        // 3 stays.
        if (!best || distance < bestDistance) {
            best = s;
            bestDistance = distance;
        }
    }
    return best;
}

// The next card along the column from `slot`, one row at a time in `step` (-1 up, +1 down).
int AlongColumn(const BoardState &board, int slot, int step)
{
    const int column = SlotColumn(slot);
    // Rows without a target are stepped over rather than ending the walk, and a covered card
    // counts as a stop like a free one.
    for (int row = SlotRow(slot) + step; row >= 1 && row <= ColumnHeight; row += step)
        if (IsFocusTarget(board, ColumnSlot(column, row)))
            return ColumnSlot(column, row);
    return 0;
}

// Gives 0 when nothing lies that way, which MoveFocus turns into staying put. The two areas never
// mix here: a reserve card leads only to reserve cards, a tableau card only to the bottom of
// another column, whatever row the focus left.
int Sideways(const BoardState &board, int slot, int step)
{
    if (IsReserveSlot(slot)) {
        for (int s = slot + step; IsReserveSlot(s); s += step)
            if (IsFocusTarget(board, s))
                return s;
        return 0;
    }
    for (int c = SlotColumn(slot) + step; c >= 1 && c <= ColumnCount; c += step)
        if (const int s = ColumnBottom(board, c))
            return s;
    return 0;
}

} // namespace

int FocusColumn(int slot)
{
    if (IsTableauSlot(slot))
        return SlotColumn(slot);
    // The column comes from the slot's number alone, so it is known even for a cell whose card has
    // gone. The first cell gives 3, the next one 4.
    if (IsReserveSlot(slot))
        return slot - FirstReserveSlot + FirstReserveColumn;
    return 0;
}

bool IsFocusTarget(const BoardState &board, int slot)
{
    // The slot number is tested first because it indexes the board's array below.
    if (!IsSlot(slot) || !SlotShown(board, slot))
        return false;
    const CardCode code = board.nCardArray[slot];
    return IsReserveSlot(slot) ? IsPlayingCard(code) : IsDrawableCode(code);
}

int FirstFocusSlot(const BoardState &board)
{
    for (int c = 1; c <= ColumnCount; ++c)
        if (const int s = ColumnBottom(board, c))
            return s;
    for (int s = FirstReserveSlot; s <= SlotCount; ++s)
        if (IsFocusTarget(board, s))
            return s;
    return 0;
}

int SettleFocus(const BoardState &board, int slot)
{
    if (!IsSlot(slot))
        return FirstFocusSlot(board);
    if (IsFocusTarget(board, slot))
        return slot;
    // The card is gone but its column still tells where the focus was, and the search for a
    // neighbour starts there.
    const int column = FocusColumn(slot);
    if (IsReserveSlot(slot)) {
        if (const int s = NearestReserveCard(board, column))
            return s;
        return NearestColumnBottom(board, column);
    }
    if (const int s = NearestColumnBottom(board, column))
        return s;
    return NearestReserveCard(board, column);
}

int SettleFocusAfterChange(const BoardState &board, int slot, bool wasFree)
{
    const int settled = SettleFocus(board, slot);
    // Only a tableau card that kept the focus and went from free to covered is handed on.
    // `wasFree` must therefore be read before the board changes, while sCarteLibre is read after.
    if (settled != slot || !wasFree || board.sCarteLibre[slot] || !IsTableauSlot(slot))
        return settled;
    const int bottom = ColumnBottom(board, SlotColumn(slot));
    return bottom ? bottom : settled;
}

int MoveFocus(const BoardState &board, int slot, FocusMove move)
{
    // The move starts from the settled slot, so a focus left on an emptied slot first goes to its
    // neighbour and then one step on from there.
    const int from = SettleFocus(board, slot);
    if (!from)
        return 0;
    int to = 0;
    switch (move) {
    case FocusMove::Left: to = Sideways(board, from, -1); break;
    case FocusMove::Right: to = Sideways(board, from, +1); break;
    case FocusMove::Up:
        to = IsReserveSlot(from) ? NearestColumnBottom(board, FocusColumn(from)) : AlongColumn(board, from, -1);
        break;
    case FocusMove::Down:
        // From the reserve nothing lies below, so `to` stays 0 and the focus does not move.
        if (IsTableauSlot(from)) {
            to = AlongColumn(board, from, +1);
            if (!to)
                to = NearestReserveCard(board, FocusColumn(from));
        }
        break;
    }
    return to ? to : from;
}
