// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (game/: the standard library alone).
// The history of the game in progress: the position it started from (a deal, the
// reset to the deal, a stored game brought back or opened) and every pair removed
// since, in order, each with the slots as they were just before it. It is the one
// record the undo takes moves back from, however deep the undo may go.
#include "cards/BoardState.h"
#include "game/Outcome.h"
#include <optional>
#include <vector>

class MoveHistory {
public:
    // A new start: the board as it stands, with no move yet.
    void Begin(const BoardState &board);
    // A pair removed; `before`: the slots just before it.
    void Add(const Move &move, const SlotArrays &before);
    // Takes the last move back; false when there was none.
    bool TakeBack();

    const std::vector<Move> &Moves() const { return moves_; }
    bool Empty() const { return moves_.empty(); }
    // The slots just before the last move; the start's when there is none.
    const SlotArrays &BeforeLast() const;
    // The slots just before move `index` (0 for the first; below Moves().size()).
    const SlotArrays &BeforeMove(std::size_t index) const { return before_.at(index); }
    // The start: its slots, what the table showed, its flags; nothing selected.
    const BoardState &Start() const { return start_; }

private:
    BoardState start_;
    SlotArrays startSlots_;
    std::vector<Move> moves_;
    std::vector<SlotArrays> before_; // one for each move
};

// The board the history leads to: its start with every move played through the
// pair rules, off screen. None when a move is not taken as a pair there.
std::optional<BoardState> ReplayHistory(const MoveHistory &history);
