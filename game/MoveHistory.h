#pragma once
// The history of the game in progress: the position it started from (a deal, the
// reset to the deal, a stored game brought back or opened) and every pair removed
// since, in order. The undo takes the last one back.
#include "cards/BoardState.h"
#include "game/Outcome.h"
#include <optional>
#include <vector>

class MoveHistory {
public:
    // A new start: the board as it stands, with no move yet.
    void Begin(const BoardState &board);
    void Add(const Move &move);
    // Takes the last move back; false when there was none.
    bool TakeBack();

    const std::vector<Move> &Moves() const { return moves_; }
    // The start: its slots, what the table showed, its flags; nothing selected.
    const BoardState &Start() const { return start_; }

private:
    BoardState start_;
    std::vector<Move> moves_;
};

// The board the history leads to: its start with every move played through the
// pair rules, off screen. None when a move is not taken as a pair there.
std::optional<BoardState> ReplayHistory(const MoveHistory &history);
