// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard's focus goes on the table: moves from the columns' bottom
// cards, into emptied columns, down to the reserve and past its spent cells.
#include "cards/HeadlessTable.h"
#include "view/KeyboardFocus.h"
#include <doctest/doctest.h>
#include <string>
#include <vector>

namespace {

using Slots = std::vector<int>;

// A board as the player sees it: a full deal (codes 1..52 in slot order), then
// the cards of `removed` taken away and the reserve cells of `spent` played.
BoardState Lay(const Slots &removed, const Slots &spent)
{
    BoardState board;
    HeadlessTable port;
    for (int s = 1; s <= SlotCount; ++s) {
        board.nCardArray[s] = s;
        ShowSlot(board, port, s, true);
    }
    for (const int s : removed) {
        board.nCardArray[s] = NoCard;
        ShowSlot(board, port, s, false);
    }
    for (const int s : spent)
        board.nCardArray[s] = SpentReserveCard;
    return board;
}

Slots Range(int first, int last)
{
    Slots range;
    for (int s = first; s <= last; ++s)
        range.push_back(s);
    return range;
}

} // namespace

TEST_CASE("the arrow keys move the focus")
{
    struct Case {
        std::string name;
        Slots removed;
        Slots spent;
        int from;
        FocusMove move;
        int to;
    };
    const Slots none;
    const auto L = FocusMove::Left, R = FocusMove::Right, U = FocusMove::Up, D = FocusMove::Down;
    const Case cases[] = {
        // Along the columns' bottom cards.
        {"right from column 1's bottom card", none, none, 6, R, 12},
        {"left from column 3's bottom card", none, none, 18, L, 12},
        {"left from column 1 stays", none, none, 6, L, 6},
        {"right from column 8 stays", none, none, 48, R, 48},
        {"right from a covered card: the next bottom card", none, none, 3, R, 12},
        {"right to a shorter column: its last card", {11, 12}, none, 6, R, 10},
        {"right into an emptied column: passed over", Range(7, 12), none, 6, R, 18},
        {"left over two emptied columns", Range(7, 18), none, 24, L, 6},
        {"right with every column beyond emptied stays", Range(13, 48), none, 12, R, 12},
        // Within a column.
        {"up from the bottom card", none, none, 6, U, 5},
        {"up from the top card stays", none, none, 1, U, 1},
        {"down to the card below", none, none, 3, D, 4},
        {"up past a card that is not shown", {4}, none, 5, U, 3},
        // Into the reserve, under columns 3 to 6.
        {"down from column 3: reserve 1", none, none, 18, D, 49},
        {"down from column 4: reserve 2", none, none, 24, D, 50},
        {"down from column 6: reserve 4", none, none, 36, D, 52},
        {"down from column 1: the nearest cell", none, none, 6, D, 49},
        {"down from column 8: the nearest cell", none, none, 48, D, 52},
        {"down past two spent cells", none, {49, 50}, 18, D, 51},
        {"down on a tie: the left cell", none, {50}, 24, D, 49},
        {"down with the reserve all spent stays", none, Range(49, 52), 18, D, 18},
        // In the reserve.
        {"right in the reserve", none, none, 49, R, 50},
        {"left past a spent cell", none, {50}, 51, L, 49},
        {"right past two spent cells", none, {50, 51}, 49, R, 52},
        {"right from the last reserve card stays", none, {52}, 51, R, 51},
        {"left from reserve 1 stays", none, none, 49, L, 49},
        {"up from the reserve: the column above", none, none, 50, U, 24},
        {"up to an emptied column: the nearest with cards", Range(13, 18), none, 49, U, 12},
        {"down from the reserve stays", none, none, 50, D, 50},
        // From a card no longer there, the focus first settles.
        {"from a removed card: settled, then moved", {12}, none, 12, R, 18},
        {"nothing in sight: none", Range(1, 48), Range(49, 52), 6, R, 0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(MoveFocus(Lay(c.removed, c.spent), c.from, c.move) == c.to);
    }
}

TEST_CASE("a focus on no card settles on the nearest one")
{
    struct Case {
        std::string name;
        Slots removed;
        Slots spent;
        int slot;
        int settled;
    };
    const Slots none;
    const Case cases[] = {
        {"a card in sight stays", none, none, 5, 5},
        {"a removed bottom card: the card it uncovered", {12}, none, 12, 11},
        {"an emptied column: the nearest, left first", Range(7, 12), none, 12, 6},
        {"a spent cell: the nearest reserve card", none, {50}, 50, 49},
        {"the reserve all spent: the column above", none, Range(49, 52), 51, 30},
        {"the tableau cleared: the reserve", Range(1, 48), none, 30, 51},
        {"nothing in sight: none", Range(1, 48), Range(49, 52), 30, 0},
        {"no slot: the first card", none, none, 0, 6},
        {"past the last slot: the first card", none, none, 53, 6},
        {"a negative number: the first card", {6}, none, -7, 5},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(SettleFocus(Lay(c.removed, c.spent), c.slot) == c.settled);
    }
}

// After an undo the focus does not stay on a card it covered.
TEST_CASE("after a change the focus leaves a card that was covered")
{
    struct Case {
        std::string name;
        Slots removed;
        int slot;
        bool wasFree;
        int settled;
    };
    const Slots none;
    const Case cases[] = {
        {"free, then covered by an undo: the card put back", none, 11, true, 12},
        {"two cards put back over it: the lower one", none, 10, true, 12},
        {"covered before and after: it stays", none, 11, false, 11},
        {"still free: it stays", {12}, 11, true, 11},
        {"removed: as when it settles", {12}, 12, true, 11},
        {"a reserve card: it stays", none, 50, true, 50},
        {"no slot: the first card", none, 0, true, 6},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState board = Lay(c.removed, {});
        // The free cards: the bottom card in sight of each column, and the reserve.
        for (int s = 1; s <= SlotCount; ++s)
            board.sCarteLibre[s] =
                SlotShown(board, s) && (IsReserveSlot(s) || IsColumnBottom(s) || !SlotShown(board, s + 1));
        CHECK(SettleFocusAfterChange(board, c.slot, c.wasFree) == c.settled);
    }
}

TEST_CASE("the first card to take the focus")
{
    struct Case {
        std::string name;
        Slots removed;
        Slots spent;
        int first;
    };
    const Case cases[] = {
        {"a fresh deal: column 1's bottom", {}, {}, 6},
        {"column 1 emptied: column 2's bottom", Range(1, 6), {}, 12},
        {"a short first column", {5, 6}, {}, 4},
        {"the tableau cleared: the first reserve card", Range(1, 48), {49}, 50},
        {"nothing in sight", Range(1, 48), Range(49, 52), 0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(FirstFocusSlot(Lay(c.removed, c.spent)) == c.first);
    }
}

// Covered cards can take the focus; spent cells, empty slots and hidden sprites cannot.
TEST_CASE("which slots can take the focus")
{
    BoardState board = Lay({12}, {50});
    CHECK(IsFocusTarget(board, 1));
    CHECK(IsFocusTarget(board, 49));
    CHECK_FALSE(IsFocusTarget(board, 12));
    CHECK_FALSE(IsFocusTarget(board, 50));
    CHECK_FALSE(IsFocusTarget(board, 0));
    CHECK_FALSE(IsFocusTarget(board, 53));
    HeadlessTable port;
    ShowSlot(board, port, 3, false); // a card whose sprite is not shown is not in sight
    CHECK_FALSE(IsFocusTarget(board, 3));
    board.nCardArray[51] = 999; // a code from a damaged file
    CHECK_FALSE(IsFocusTarget(board, 51));
    CHECK(FocusColumn(49) == 3);
    CHECK(FocusColumn(52) == 6);
    CHECK(FocusColumn(48) == 8);
    CHECK(FocusColumn(0) == 0);
}
