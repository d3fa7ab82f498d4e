// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Boards.h"

BoardState FreshBoard(RecordingPort &port, std::initializer_list<std::pair<int, CardCode>> cards)
{
    BoardState b;
    for (int s = 1; s <= SlotCount; ++s) {
        b.nCardArray[s] = s;
        b.Shown[s] = 1;
        port.picture[s] = s;
    }
    for (const auto &[slot, code] : cards)
        b.nCardArray[slot] = code;
    ApplyFreshDealPattern(b);
    SaveUndoCopy(b);
    return b;
}

// A level-1 deal laid out by hand. In row i, pair j puts its first card in column
// 2j-1 and its partner in column 2j, so each row is played before the one above it.
// Columns 1, 5 hold ranks 1..6 and columns 3, 7 ranks 7..12 (their partners beside
// them); the kings are left over in the reserve: 24 pairs.
// With reservePartners, the last two pairs send their partners to the reserve, as
// a real deal does: the queen of spades goes to cell 49 and a king, put down on
// slot 48 in its place, gets its partner in cell 50: 25 pairs.
BoardState AcesPairBoard()
{
    RecordingPort port;
    return FreshBoard(port, {{1, 6}, {6, 1}, {12, 14}, {14, 12}});
}

BoardState HandDealtLevel1Board(bool reservePartners)
{
    BoardState b;
    int step = 0;
    for (int row = 1; row <= 6; ++row)
        for (int j = 1; j <= 4; ++j) {
            const int rank = (j % 2 == 1 ? 0 : 6) + row;
            const CardCode first = rank + (j <= 2 ? 0 : 26);
            const int firstSlot = 6 * (2 * j - 2) + row;
            const int partnerSlot = 6 * (2 * j - 1) + row;
            b.nCardArray[firstSlot] = first;
            b.nCardArray[partnerSlot] = first + 13;
            b.nSolution[++step] = firstSlot;
            b.nSolution[++step] = partnerSlot;
        }
    for (int s = 49; s <= 52; ++s)
        b.nCardArray[s] = 13 * (s - 48);
    if (reservePartners) {
        b.nCardArray[49] = 51; // queen of spades, partner of slot 42
        b.nSolution[48] = 49;
        b.nCardArray[48] = 13; // king of clubs
        b.nCardArray[50] = 26; // king of diamonds, its partner
        b.nSolution[49] = 48;
        b.nSolution[50] = 50;
        b.nCardArray[51] = 39;
        b.nCardArray[52] = 52;
    }
    ApplyFreshDealPattern(b);
    b.vSolution = b.nCardArray;
    b.PartieGG = 1;
    SaveUndoCopy(b);
    return b;
}

BoardState MidGameBoard(bool knownSolution)
{
    BoardState board;
    for (int s = 0; s <= SlotCount; ++s) {
        board.vSolution[s] = 1000 + s;
        board.nSolution[s] = 2000 + s;
        board.nCardArray[s] = s % 7;
        board.sCarteLibre[s] = 1;
        board.sCVisible[s] = 0;
    }
    board.PartieGG = knownSolution ? 1 : 0;
    board.Cgagne = 1;
    board.SelectionActive = 1;
    board.FirstSelectedSlot = 12;
    board.HighlightedSlot = 12;
    board.LastMove = {30, 6};
    return board;
}

int PairCount(const BoardState &board)
{
    int steps = 0;
    for (int n = 1; n <= SlotCount; ++n)
        steps += board.nSolution[n] != 0;
    return steps / 2;
}

BoardState GameInProgress(SavedGame kind)
{
    const bool level2 = kind == SavedGame::Level2;
    BoardState b;
    for (int s = 1; s <= SlotCount; ++s) {
        b.nCardArray[s] = level2 ? 53 - s : s;
        b.vSolution[s] = level2 ? 1 : 53 - s;
        b.nSolution[s] = level2 ? 2 : (s * 7) % 52 + 1;
    }
    ApplyFreshDealPattern(b);
    b.nCardArray[12] = NoCard;
    b.sCVisible[12] = 0;
    b.sCarteLibre[12] = 0;
    b.sCarteLibre[11] = 1;
    b.nCardArray[52] = SpentReserveCard;
    b.sCarteLibre[52] = 0;
    b.PartieGG = level2 ? 0 : 1;
    if (kind == SavedGame::Won) {
        for (int s = 1; s <= TableauSlotCount; ++s) {
            b.nCardArray[s] = NoCard;
            b.sCVisible[s] = 0;
            b.sCarteLibre[s] = 0;
        }
        b.Cgagne = 1;
    }
    b.UndoCopy.nCardArray.fill(3);
    return b;
}

bool SameSlots(const SlotArrays &a, const SlotArrays &b)
{
    return SameFrom1(a.nCardArray, b.nCardArray) && SameFrom1(a.sCarteLibre, b.sCarteLibre)
        && SameFrom1(a.sCVisible, b.sCVisible);
}
