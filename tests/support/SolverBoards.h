// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Boards for the solver's tests, and the real clicks that check its answers.
#include "cards/BoardState.h"
#include "cards/HeadlessTable.h"
#include "solver/Solver.h"
#include "support/RecordingPort.h"
#include <string>
#include <vector>

// A board written as text: columns top card first, separated by "|"; after ";" the
// four reserve cells (a code, 400 for a spent cell, 0 for none); after a second ";"
// changes that no play makes: "+s" frees slot s, "~s" takes its free flag away,
// "-s" hides its sprite, "!" sets the won flag. Missing columns are empty.
// Example: "40 1 | 14 | 27 ; 13 0 0 400 ; +1".
// The flags are those play gives: the lowest card of each column and the reserve
// cards free, every card shown; the table shows exactly the shown cards.
BoardState BoardFromText(const std::string &text);

// Plays the pairs through the real click handler, as the player would: each card
// clicked must have its sprite shown, and each pair must be removed. Returns an
// empty string when the pairs empty the tableau, otherwise what went wrong.
std::string PlayPairs(BoardState board, RecordingPort port, const std::vector<SolverPair> &pairs);

// Everything the hint must leave alone: the slots, the undo copy, the selection,
// the last move and the won flag.
bool SameGame(const BoardState &a, const BoardState &b);

// The plain search: every pair the click handler takes, in every order, with no
// memory of positions already seen and no shortcut. For small boards only.
bool BruteForceWins(const BoardState &board);
