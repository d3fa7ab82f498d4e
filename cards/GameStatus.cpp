// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/GameStatus.h"
#include <array>

namespace {

void HappyFace(TablePort &table) { table.SetFace(HappyFacePicture); }

void SadFace(TablePort &table)
{
    table.SetFace(SadFacePicture);
    table.PlaySoundIfEnabled(SoundId::Stuck);
}

} // namespace

bool AllTableauCleared(const BoardState &board)
{
    for (int s = 1; s <= TableauSlotCount; ++s)
        if (board.nCardArray[s] != NoCard)
            return false;
    return true;
}

// Counts the takeable cards of each rank, whatever their suit; a rank that reaches 2 is a pair.
// One 7 in the tableau and two in the reserve count 1 + 1 = 2, but two 7s in the reserve alone
// count 1.
bool HasPairAvailable(const BoardState &board)
{
    // Indexed by rank, 1 to RankCount. Entry 0 stays unused, because a takeable card has a rank.
    std::array<int, RankCount + 1> count{};
    std::array<bool, RankCount + 1> reserveCounted{};
    auto playable = [&](int s) { return CanTakeCard(board, s); };
    for (int s = 1; s <= TableauSlotCount; ++s)
        if (playable(s))
            ++count[CardRank(board.nCardArray[s])];
    // Two reserve cards never pair: a rank counts once from the reserve.
    for (int s = FirstReserveSlot; s <= SlotCount; ++s) {
        if (!playable(s))
            continue;
        const int r = CardRank(board.nCardArray[s]);
        if (!reserveCounted[r])
            ++count[r];
        reserveCounted[r] = true;
    }
    for (int r = 1; r <= RankCount; ++r)
        if (count[r] >= 2)
            return true;
    return false;
}

// Call it once per finished move: each call on a stuck board asks for the sound again.
void UpdateStatusFace(const BoardState &board, TablePort &table)
{
    if (HasPairAvailable(board))
        HappyFace(table);
    else
        SadFace(table);
}
