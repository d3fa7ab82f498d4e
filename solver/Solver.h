// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core, solver (solver/: on the card rules, the standard library alone).
// Whether a position can still be won, and a winning sequence of pairs when it can.
//
// The search plays by the pair rules of the table: a card can be clicked when its
// slot is free, holds a card 1..52 and its sprite is shown; a pair is two such
// cards of one rank, never two reserve cards; removing a tableau card frees the
// slot above it in its column; the game is won when the 48 tableau slots are empty.
// It works on a copy of the position and never touches the live board.
#include "cards/BoardState.h"
#include <array>
#include <atomic>
#include <vector>

// What play can still change, copied out of a board.
struct SolverPosition {
    SlotArray<CardCode> codes{};
    SlotArray<bool> free{};
    SlotArray<bool> shown{}; // the slot's sprite is shown: only a shown card can be clicked
    bool won = false;        // Cgagne: a won game takes no more clicks
    bool operator==(const SolverPosition &) const = default;
};

// The position on the table, with the cards it shows.
SolverPosition PositionFromBoard(const BoardState &board);
// The position an undo would bring back: the slots as they were before the move (its
// two slots), with those two shown as the undo shows them and every other sprite as
// the board shows it now.
SolverPosition PositionBeforeMove(const BoardState &board, const SlotArrays &before, std::array<int, 2> move);

enum class Verdict { Winnable, Lost, Unknown };

// Two slots, in the order they are clicked.
struct SolverPair {
    int first = 0;
    int second = 0;
    bool operator==(const SolverPair &) const = default;
};

struct SolverResult {
    Verdict verdict = Verdict::Unknown;
    std::vector<SolverPair> pairs; // a winnable position: the pairs that win it, in playing order
    long positions = 0;            // positions searched
    bool cancelled = false;        // Unknown because the caller asked to stop
};

// Past this many positions the answer is Unknown: a damaged or odd board cannot hang
// the search. Real deals need a few hundred at most; memory stays below 64 MB.
constexpr long DefaultPositionBudget = 2'000'000;

// Positions searched on the user-interface thread, within a frame: a few
// milliseconds, where a real deal needs a few thousand at most. Past it a worker
// thread takes over, or the answer is left Unknown.
constexpr long ForegroundPositionBudget = 10'000;

struct SolverLimits {
    long maxPositions = DefaultPositionBudget;
    const std::atomic<bool> *cancel = nullptr; // looked at every few hundred positions
};

// Exact: Winnable comes with a sequence that wins through the pair rules, Lost means
// no sequence wins, Unknown that the budget ran out (or the search was cancelled).
SolverResult Solve(const SolverPosition &position, const SolverLimits &limits = {});
