// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small boards for tests: a freshly dealt table with chosen cards.
#include "cards/BoardState.h"
#include "support/RecordingPort.h"
#include <algorithm>
#include <initializer_list>
#include <utility>

// A full table in code order (slot s holds card s), fresh-deal flags, every
// sprite shown, undo copy taken, then the given slots overridden: {slot, code}.
BoardState FreshBoard(RecordingPort &port, std::initializer_list<std::pair<int, CardCode>> cards = {});

// FreshBoard but for the aces of clubs and diamonds, at the bottom of columns 1 and 2
// (slots 6 and 12): a pair of free cards. The other column bottoms are 18 (5 of
// diamonds), 24 (jack of diamonds), 30 (4 of hearts), 36 (10 of hearts), 42 (3 of
// spades) and 48 (9 of spades); the reserve 49..52 holds the 10, jack, queen and
// king of spades, so 24 and 50, 36 and 49 are pairs too.
BoardState AcesPairBoard();

// A level-1 deal laid out by hand, with its solution: 24 pairs, the kings left
// over in the reserve; with reservePartners the last two pairs send their
// partners to reserve cells 49 and 50, as a real deal does (25 pairs).
BoardState HandDealtLevel1Board(bool reservePartners = false);

// A board in the middle of a game, with a selection, a last move, a won flag and
// a solution that no deal made, so a test sees what a deal clears and what it keeps.
BoardState MidGameBoard(bool knownSolution);

// The number of pairs recorded in nSolution.
int PairCount(const BoardState &board);

enum class SavedGame { Level1, Level2, Won };

// A game in progress as a save finds it: two pairs gone (slot 12, the bottom card
// of column 2, uncovering slot 11, and reserve cell 52 spent). Level 1 carries its
// solution (PartieGG on); level 2 other cards and a stale solution; Won is the
// level-1 game with its tableau cleared. The undo copy holds an older board: a
// game file gets the live one, the automatic save what the exit handler copies.
BoardState GameInProgress(SavedGame kind);

// Index 0 is never stored, so only slots 1..52 travel through a file.
bool SameSlots(const SlotArrays &a, const SlotArrays &b);

template <typename T>
bool SameFrom1(const SlotArray<T> &a, const SlotArray<T> &b)
{
    return std::equal(a.begin() + 1, a.end(), b.begin() + 1);
}
