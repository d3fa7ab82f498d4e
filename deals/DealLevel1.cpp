// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deals/DealLevel1.h"
#include "cards/GameStatus.h"
#include "deals/Shuffle.h"
#include "deals/Watchdog.h"
#include "view/TableLayout.h"
#include <array>

namespace {

// At most one slot per column, in column order.
struct Candidates {
    std::array<int, ColumnCount> slot{};
    int count = 0;
};

// Each column offers its topmost empty slot, unless a card of that rank lies above it.
Candidates ScanColumns(const BoardState &board, int rank)
{
    Candidates list;
    for (int c = 1; c <= ColumnCount; ++c) {
        for (int s = ColumnSlot(c, 1); s <= ColumnSlot(c, ColumnHeight); ++s) {
            const CardCode card = board.nCardArray[s];
            if (card == NoCard) {
                list.slot[list.count++] = s;
                break;
            }
            if (CardRank(card) == rank)
                break;
        }
    }
    return list;
}

bool TableauFull(const BoardState &board)
{
    for (int s = 1; s <= TableauSlotCount; ++s)
        if (board.nCardArray[s] == NoCard)
            return false;
    return true;
}

class Attempt {
public:
    Attempt(BoardState &board, Random &random) : board_(board), random_(random) { }

    // Builds one table; false on a dead end or when the watchdog fires.
    bool Run(Clock &clock)
    {
        board_.PartieGG = 1;
        ShuffleDeck(board_, random_);
        for (int p = 1; p <= SlotCount; ++p)
            deck_[p] = board_.UndoCopy.nCardArray[p];
        ApplyFreshDealPattern(board_);
        for (int s = 1; s <= SlotCount; ++s) {
            board_.nCardArray[s] = NoCard;
            board_.nSolution[s] = 0;
            board_.vSolution[s] = NoCard;
        }

        SearchWatchdog watchdog(clock.TimeOfDayMs());
        do {
            if (watchdog.Expired(clock.TimeOfDayMs()))
                return false;
            if (!PlacePair())
                return false;
        } while (!TableauFull(board_));

        // The cells no partner went to take what is left, unrecorded: these
        // cards come in pairs of equal rank, since every pass took two.
        for (int s = FirstReserveSlot; s <= SlotCount; ++s) {
            if (board_.nCardArray[s] != NoCard)
                continue;
            const int position = NextCard(0, 0);
            if (position == 0)
                return false; // cannot happen: as many cards are left as empty cells
            board_.nCardArray[s] = TakeCard(position);
        }
        return true;
    }

private:
    // The first non-empty deck position after `from`, going round once; with a
    // rank, the first one holding that rank. 0 when there is none.
    int NextCard(int from, int rank) const
    {
        int position = from;
        for (int i = 0; i < SlotCount; ++i) {
            position = NextDeckPosition(position);
            const CardCode card = deck_[position];
            if (card != NoCard && (rank == 0 || CardRank(card) == rank))
                return position;
        }
        return 0;
    }

    CardCode TakeCard(int position)
    {
        const CardCode card = deck_[position];
        deck_[position] = NoCard;
        return card;
    }

    void Record(int slot, CardCode card)
    {
        board_.nCardArray[slot] = card;
        if (step_ < SlotCount)
            board_.nSolution[++step_] = slot;
    }

    bool PlacePair()
    {
        // The first card is the remaining card with the lowest deck position.
        const int first = NextCard(0, 0);
        if (first == 0)
            return false;
        const int rank = CardRank(deck_[first]);
        const Candidates forFirst = ScanColumns(board_, rank);
        if (forFirst.count == 0)
            return false;
        const int firstSlot = forFirst.slot[random_.Next(forFirst.count)];
        Record(firstSlot, TakeCard(first));

        // Every rank had an even count left before the first card was taken,
        // so a partner is always there.
        const int partner = NextCard(first, rank);
        if (partner == 0)
            return false;

        // Drawn for every partner, even with the reserve full, so the draws
        // keep their order whatever the table holds.
        const bool wantsReserve = random_.Next(6) == 0;
        if (!wantsReserve || EmptyReserveCells() == 0) {
            const Candidates forPartner = ScanColumns(board_, rank);
            if (forPartner.count > 0) {
                Record(forPartner.slot[random_.Next(forPartner.count)], TakeCard(partner));
                return true;
            }
        }

        const int empty = EmptyReserveCells();
        if (empty == 0)
            return false;
        int k = random_.Next(empty) + 1;
        for (int s = FirstReserveSlot; s <= SlotCount; ++s) {
            if (board_.nCardArray[s] == NoCard && --k == 0) {
                Record(s, TakeCard(partner));
                break;
            }
        }
        return true;
    }

    int EmptyReserveCells() const
    {
        int empty = 0;
        for (int s = FirstReserveSlot; s <= SlotCount; ++s)
            if (board_.nCardArray[s] == NoCard)
                ++empty;
        return empty;
    }

    BoardState &board_;
    Random &random_;
    SlotArray<CardCode> deck_{};
    int step_ = 0;
};

} // namespace

void DealLevel1(BoardState &board, TablePort &table, Random &random, Clock &clock, DealStats *stats)
{
    board.DealNumber = 0; // DealByNumber gives it the number it was made from
    table.BeginLongOperation();
    RepeatUntilDealt(stats, [&] { return Attempt(board, random).Run(clock); });

    LayoutCardSprites(board, table);
    for (int s = 1; s <= SlotCount; ++s) {
        if (board.nCardArray[s] == NoCard)
            continue;
        ShowSlot(board, table, s, board.sCVisible[s] != 0);
        table.DrawCard(s, board.nCardArray[s]);
    }
    board.vSolution = board.nCardArray;
    SaveUndoCopy(board);
    UpdateStatusFace(board, table);
    // PartieGG is 1: the window turns the Solution button on with the other controls.
    table.EndLongOperation();
}
