// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RebuiltHistory.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include <array>
#include <optional>

namespace {

StoredMove ToStore(const MoveHistory &history, std::size_t index)
{
    const Move &move = history.Moves()[index];
    const SlotArrays &before = history.BeforeMove(index);
    StoredMove stored;
    stored.pair = {move.first, move.second};
    stored.firstCard = IsSlot(move.first) ? before.nCardArray[move.first] : NoCard;
    stored.secondCard = IsSlot(move.second) ? before.nCardArray[move.second] : NoCard;
    return stored;
}

// A card put back where a pair took it: a tableau slot left empty covers the card
// above it again; a spent reserve cell holds its card again.
bool PutBack(SlotArrays &slots, int slot, CardCode code)
{
    if (IsTableauSlot(slot)) {
        if (slots.nCardArray[slot] != NoCard)
            return false;
        slots.nCardArray[slot] = code;
        slots.sCVisible[slot] = 1;
        slots.sCarteLibre[slot] = 1;
        if (!IsColumnTop(slot))
            slots.sCarteLibre[slot - 1] = 0;
        return true;
    }
    if (slots.nCardArray[slot] != SpentReserveCard)
        return false;
    slots.nCardArray[slot] = code;
    slots.sCarteLibre[slot] = 1;
    return true;
}

// The slots as they were just before that pair left them as `after`; none when the
// pair could not have been removed there. The pair rules, played forward again, have
// the last word.
std::optional<SlotArrays> SlotsBeforePair(const SlotArrays &after, const StoredMove &move)
{
    const int first = move.pair.first;
    const int second = move.pair.second;
    if (!IsSlot(first) || !IsSlot(second) || first == second || (IsReserveSlot(first) && IsReserveSlot(second)))
        return std::nullopt;
    if (!IsPlayingCard(move.firstCard) || !IsPlayingCard(move.secondCard)
        || CardRank(move.firstCard) != CardRank(move.secondCard))
        return std::nullopt;
    SlotArrays before = after;
    if (!PutBack(before, second, move.secondCard) || !PutBack(before, first, move.firstCard))
        return std::nullopt;
    return before;
}

bool HoldsACardTwice(const SlotArrays &slots)
{
    std::array<bool, SlotCount + 1> seen{};
    for (int s = 1; s <= SlotCount; ++s) {
        const CardCode code = slots.nCardArray[s];
        if (!IsPlayingCard(code))
            continue;
        if (seen[static_cast<std::size_t>(code)])
            return true;
        seen[static_cast<std::size_t>(code)] = true;
    }
    return false;
}

// A column with an empty slot above a card: cards leave a column from its bottom only,
// so no start of a game has one.
bool HasAHole(const SlotArrays &slots)
{
    for (int column = 1; column <= ColumnCount; ++column) {
        bool emptyAbove = false;
        for (int row = 1; row <= ColumnHeight; ++row) {
            const bool empty = slots.nCardArray[ColumnSlot(column, row)] == NoCard;
            if (!empty && emptyAbove)
                return true;
            emptyAbove = emptyAbove || empty;
        }
    }
    return false;
}

// Whether the pair rules take that pair on the board, which they then change.
bool PlayPair(BoardState &board, TablePort &table, int first, int second)
{
    return ClickCard(board, table, first) == ClickResult::Selected
        && ClickCard(board, table, second) == ClickResult::PairRemoved;
}

std::optional<RebuiltHistory> Rebuild(const BoardState &board, const std::vector<StoredMove> &moves,
                                      const std::vector<StoredPair> &undone)
{
    SlotArrays slots = board.Slots();
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        const std::optional<SlotArrays> before = SlotsBeforePair(slots, *move);
        if (!before)
            return std::nullopt;
        slots = *before;
    }
    if (HoldsACardTwice(slots) || HasAHole(slots))
        return std::nullopt;
    BoardState start = board;
    start.nCardArray = slots.nCardArray;
    start.sCarteLibre = slots.sCarteLibre;
    start.sCVisible = slots.sCVisible;
    start.Cgagne = 0;
    for (int s = 1; s <= SlotCount; ++s)
        start.Shown[s] = slots.nCardArray[s] != NoCard && slots.sCVisible[s] ? 1 : 0;

    RebuiltHistory rebuilt;
    rebuilt.history.Begin(start);
    BoardState play = rebuilt.history.Start();
    HeadlessTable offScreen;
    for (const StoredMove &move : moves) {
        const SlotArrays before = play.Slots();
        if (!PlayPair(play, offScreen, move.pair.first, move.pair.second))
            return std::nullopt;
        rebuilt.history.Add(Move{move.pair.first, move.pair.second}, before);
    }
    if (!(play.Slots() == board.Slots()))
        return std::nullopt;
    // The pairs undone, played again in their order from the board, must all be taken.
    for (const StoredPair &pair : undone)
        if (!PlayPair(play, offScreen, pair.first, pair.second))
            return std::nullopt;
    for (auto pair = undone.rbegin(); pair != undone.rend(); ++pair)
        rebuilt.undone.push_back(Move{pair->first, pair->second});
    return rebuilt;
}

} // namespace

StoredHistory HistoryToStore(const MoveHistory &history, bool lastMoveUndoable, bool unlimited,
                             const std::vector<Move> &undone)
{
    StoredHistory stored;
    const std::size_t count = history.Moves().size();
    if (lastMoveUndoable && count > 0)
        stored.lastMove = ToStore(history, count - 1);
    if (!unlimited)
        return stored;
    for (std::size_t k = 0; k < count; ++k)
        stored.moves.push_back(ToStore(history, k));
    for (auto move = undone.rbegin(); move != undone.rend(); ++move)
        stored.undone.push_back(StoredPair{move->first, move->second});
    return stored;
}

RebuiltHistory RebuildHistory(const BoardState &board, const StoredHistory &stored)
{
    if (!stored.moves.empty() || !stored.undone.empty()) {
        if (std::optional<RebuiltHistory> whole = Rebuild(board, stored.moves, stored.undone)) {
            // The one level the undo had: the last pair, if it could still take it back.
            whole->lastMoveUndoable =
                stored.lastMove && !stored.moves.empty() && *stored.lastMove == stored.moves.back();
            return *whole;
        }
    }
    if (stored.lastMove) {
        if (std::optional<RebuiltHistory> last = Rebuild(board, {*stored.lastMove}, {})) {
            last->lastMoveUndoable = true;
            return *last;
        }
    }
    RebuiltHistory none;
    none.history.Begin(board);
    return none;
}
