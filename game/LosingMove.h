// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (game/: the standard library alone).
// The move that lost a game: the first of its history after which no sequence of
// pairs wins any more. Once lost a game stays lost, so the boards along the history
// are halved down to the first lost one: a few verdicts for a whole game.
#include "cards/BoardState.h"
#include "game/MoveHistory.h"
#include "solver/Solver.h"
#include <functional>
#include <optional>

struct LosingMove {
    int number = 0; // 1 for the first move of the history
    Move move;
    CardCode first = NoCard, second = NoCard;
};

// The solver's verdict on a board, from wherever the caller keeps them.
using VerdictOf = std::function<Verdict(const BoardState &board)>;

// None while the last board can be won (or the verdict is not known), when the game
// could not be won from the start of its history either, or for a history that does
// not play. An Unknown verdict along the way counts as not lost.
std::optional<LosingMove> FindLosingMove(const MoveHistory &history, const VerdictOf &verdict);

// "La partie est perdue depuis le coup 7 (Roi de Pique et Roi de Coeur)."
Text LosingMoveText(const LosingMove &losing);
