// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MoveHistory.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"

// Holds a starting board and two parallel lists, the moves and the slots before each, which grow
// and shrink together so that one index serves both. ReplayHistory plays the moves again on a copy
// of the start.
void MoveHistory::Begin(const BoardState &board)
{
    start_ = board;
    ClearSelectionAndLastMove(start_);
    start_.ReplayRunning = 0;
    // Kept as a member because BeforeLast returns a reference, which must outlive the call.
    startSlots_ = start_.Slots();
    moves_.clear();
    before_.clear();
}

void MoveHistory::Add(const Move &move, const SlotArrays &before)
{
    moves_.push_back(move);
    before_.push_back(before);
}

bool MoveHistory::TakeBack()
{
    if (moves_.empty())
        return false;
    moves_.pop_back();
    before_.pop_back();
    return true;
}

const SlotArrays &MoveHistory::BeforeLast() const { return before_.empty() ? startSlots_ : before_.back(); }

std::optional<BoardState> ReplayHistory(const MoveHistory &history)
{
    BoardState board = history.Start();
    HeadlessTable table;
    for (const Move &move : history.Moves()) {
        ClickCard(board, table, move.first);
        // The second click completes the pair, so its result alone decides.
        if (ClickCard(board, table, move.second) != ClickResult::PairRemoved)
            return std::nullopt;
    }
    return board;
}
