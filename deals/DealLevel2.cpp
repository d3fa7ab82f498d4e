// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deals/DealLevel2.h"
#include "cards/GameStatus.h"
#include "deals/Shuffle.h"
#include "deals/Watchdog.h"
#include "view/TableLayout.h"
#include <algorithm>
#include <array>

namespace {

int DistinctRanksLeft(const SlotArray<CardCode> &deck)
{
    std::array<bool, RankCount + 1> seen{};
    int distinct = 0;
    for (int p = 1; p <= SlotCount; ++p) {
        const int rank = CardRank(deck[p]);
        if (rank != 0 && !seen[rank]) {
            seen[rank] = true;
            ++distinct;
        }
    }
    return distinct;
}

// One try at the tableau and the reserve. False on a dead end: the caller
// shuffles again and starts over.
bool TryDeal(BoardState &board, TablePort &table, Random &random, Clock &clock)
{
    board.PartieGG = 0;
    ShuffleDeck(board, random);
    SlotArray<CardCode> deck = board.UndoCopy.nCardArray;
    ApplyFreshDealPattern(board);
    for (int s = 1; s <= SlotCount; ++s)
        board.nCardArray[s] = NoCard;

    int cursor = 1;
    std::array<int, ColumnHeight + 1> columnRanks{}; // by row 1..6; 0 = not dealt yet
    for (int s = 1; s <= TableauSlotCount; ++s) {
        const int column = SlotColumn(s);
        const int row = SlotRow(s);
        if (row == 1)
            columnRanks.fill(0);

        const SlotPlace place = SlotGeometry(s);
        table.PlaceSprite(s, place.left, place.top, CardPixelWidth, CardPixelHeight);

        // With six distinct ranks among the ten cards left, every slot of the
        // last column finds a card; with fewer the column could not be completed.
        if (column == ColumnCount && row == 1 && DistinctRanksLeft(deck) < ColumnHeight)
            return false;

        SearchWatchdog watchdog(clock.TimeOfDayMs());
        for (;;) {
            const CardCode card = deck[cursor];
            const bool rejected = card == NoCard
                || std::find(columnRanks.begin() + 1, columnRanks.end(), CardRank(card)) != columnRanks.end();
            if (!rejected)
                break;
            cursor = NextDeckPosition(cursor);
            // A dead end before the last column shows only as a search that never ends.
            if (watchdog.Expired(clock.TimeOfDayMs()))
                return false;
        }

        const CardCode card = deck[cursor];
        columnRanks[row] = CardRank(card);
        board.nCardArray[s] = card;
        table.LoadCardPicture(s, card);
        deck[cursor] = NoCard;
        // Not reset between slots: the next search starts after the card just taken.
        cursor = NextDeckPosition(cursor);

        table.BringToFront(s);
        if (!SlotShown(board, s))
            ShowSlot(board, table, s, true);
    }

    // The reserve takes the cards left in deck order, whatever the cursor says.
    for (int s = FirstReserveSlot; s <= SlotCount; ++s) {
        const SlotPlace place = SlotGeometry(s);
        table.PlaceSprite(s, place.left, place.top, CardPixelWidth, CardPixelHeight);
        int position = 1;
        while (position <= SlotCount && deck[position] == NoCard)
            ++position;
        if (position > SlotCount)
            return false; // cannot happen: four cards are left for four cells
        cursor = position;
        board.nCardArray[s] = deck[cursor];
        table.LoadCardPicture(s, deck[cursor]);
        deck[cursor] = NoCard;
        if (!SlotShown(board, s))
            ShowSlot(board, table, s, true);
    }
    return true;
}

} // namespace

void DealLevel2(BoardState &board, TablePort &table, Random &random, Clock &clock, DealStats *stats)
{
    board.DealNumber = 0; // DealByNumber gives it the number it was made from
    table.BeginLongOperation();
    RepeatUntilDealt(stats, [&] { return TryDeal(board, table, random, clock); });
    SaveUndoCopy(board);
    UpdateStatusFace(board, table);
    // Re-enables the controls; the Solution button stays off since PartieGG is 0.
    table.EndLongOperation();
}
