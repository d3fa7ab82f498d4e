#include "view/KeyboardFocus.h"
#include "view/TableLayout.h"
#include <cstdlib>

namespace {

// The lowest card still in sight in a column; 0 when it is empty.
int ColumnBottom(const BoardState &board, const TablePort &table, int column)
{
    if (column < 1 || column > ColumnCount)
        return 0;
    for (int row = ColumnHeight; row >= 1; --row)
        if (IsFocusTarget(board, table, ColumnSlot(column, row)))
            return ColumnSlot(column, row);
    return 0;
}

// The bottom card of the column nearest `column` that has cards, the left one on a tie.
int NearestColumnBottom(const BoardState &board, const TablePort &table, int column)
{
    for (int distance = 0; distance < ColumnCount; ++distance)
        for (int c : {column - distance, column + distance})
            if (const int s = ColumnBottom(board, table, c))
                return s;
    return 0;
}

// The reserve card nearest `column` (reserve cells lie under columns 3 to 6), the left one on a tie.
int NearestReserveCard(const BoardState &board, const TablePort &table, int column)
{
    int best = 0;
    int bestDistance = 0;
    for (int s = FirstReserveSlot; s <= SlotCount; ++s) {
        if (!IsFocusTarget(board, table, s))
            continue;
        const int distance = std::abs(FocusColumn(s) - column);
        if (!best || distance < bestDistance) {
            best = s;
            bestDistance = distance;
        }
    }
    return best;
}

// The next card along the column from `slot`, one row at a time in `step` (-1 up, +1 down).
int AlongColumn(const BoardState &board, const TablePort &table, int slot, int step)
{
    const int column = SlotColumn(slot);
    for (int row = SlotRow(slot) + step; row >= 1 && row <= ColumnHeight; row += step)
        if (IsFocusTarget(board, table, ColumnSlot(column, row)))
            return ColumnSlot(column, row);
    return 0;
}

int Sideways(const BoardState &board, const TablePort &table, int slot, int step)
{
    if (IsReserveSlot(slot)) {
        for (int s = slot + step; IsReserveSlot(s); s += step)
            if (IsFocusTarget(board, table, s))
                return s;
        return 0;
    }
    for (int c = SlotColumn(slot) + step; c >= 1 && c <= ColumnCount; c += step)
        if (const int s = ColumnBottom(board, table, c))
            return s;
    return 0;
}

} // namespace

int FocusColumn(int slot)
{
    if (IsTableauSlot(slot))
        return SlotColumn(slot);
    if (IsReserveSlot(slot))
        return slot - FirstReserveSlot + FirstReserveColumn;
    return 0;
}

bool IsFocusTarget(const BoardState &board, const TablePort &table, int slot)
{
    if (!IsSlot(slot) || !table.SpriteVisible(slot))
        return false;
    const CardCode code = board.nCardArray[slot];
    return IsReserveSlot(slot) ? IsPlayingCard(code) : IsDrawableCode(code);
}

int FirstFocusSlot(const BoardState &board, const TablePort &table)
{
    for (int c = 1; c <= ColumnCount; ++c)
        if (const int s = ColumnBottom(board, table, c))
            return s;
    for (int s = FirstReserveSlot; s <= SlotCount; ++s)
        if (IsFocusTarget(board, table, s))
            return s;
    return 0;
}

int SettleFocus(const BoardState &board, const TablePort &table, int slot)
{
    if (!IsSlot(slot))
        return FirstFocusSlot(board, table);
    if (IsFocusTarget(board, table, slot))
        return slot;
    const int column = FocusColumn(slot);
    if (IsReserveSlot(slot)) {
        if (const int s = NearestReserveCard(board, table, column))
            return s;
        return NearestColumnBottom(board, table, column);
    }
    if (const int s = NearestColumnBottom(board, table, column))
        return s;
    return NearestReserveCard(board, table, column);
}

int SettleFocusAfterChange(const BoardState &board, const TablePort &table, int slot, bool wasFree)
{
    const int settled = SettleFocus(board, table, slot);
    if (settled != slot || !wasFree || board.sCarteLibre[slot] || !IsTableauSlot(slot))
        return settled;
    const int bottom = ColumnBottom(board, table, SlotColumn(slot));
    return bottom ? bottom : settled;
}

int MoveFocus(const BoardState &board, const TablePort &table, int slot, FocusMove move)
{
    const int from = SettleFocus(board, table, slot);
    if (!from)
        return 0;
    int to = 0;
    switch (move) {
    case FocusMove::Left: to = Sideways(board, table, from, -1); break;
    case FocusMove::Right: to = Sideways(board, table, from, +1); break;
    case FocusMove::Up:
        to = IsReserveSlot(from) ? NearestColumnBottom(board, table, FocusColumn(from))
                                 : AlongColumn(board, table, from, -1);
        break;
    case FocusMove::Down:
        if (IsTableauSlot(from)) {
            to = AlongColumn(board, table, from, +1);
            if (!to)
                to = NearestReserveCard(board, table, FocusColumn(from));
        }
        break;
    }
    return to ? to : from;
}
