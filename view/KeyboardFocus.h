// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the keyboard's focus goes on the table. It rests on a card in sight: a
// tableau card still on the table (free or covered), or a reserve card not yet
// played; spent reserve cells and emptied columns are passed over.
#include "cards/BoardState.h"

enum class FocusMove { Left, Right, Up, Down };

bool IsFocusTarget(const BoardState &board, int slot);
// The bottom card of the first column that still has cards, else the first reserve
// card; 0 when no card is in sight.
int FirstFocusSlot(const BoardState &board);
// The slot itself while it is a target; otherwise the nearest one: the card now at
// the bottom of its column, then the nearest column with cards, then the reserve
// (for a reserve cell: the nearest reserve card first). 0 when no card is in sight;
// FirstFocusSlot for a number outside 1..52.
int SettleFocus(const BoardState &board, int slot);
// After the board changed under the focus: as SettleFocus, except that a card that
// was free and is covered now (an undo laid a card back over it) hands the focus
// on to the card at the bottom of its column, the free one.
int SettleFocusAfterChange(const BoardState &board, int slot, bool wasFree);
// Left and right go to the bottom card of the next column that has cards (in the
// reserve: the next reserve card); up and down go along the column, down from its
// last card into the reserve (the reserve card nearest the column) and up from the
// reserve to the column above it (or the nearest with cards). Where nothing lies
// that way the focus stays. Starts from SettleFocus(slot).
int MoveFocus(const BoardState &board, int slot, FocusMove move);
// The column a slot lies in or under: 1..8 for the tableau, 3..6 for the reserve, 0 otherwise.
int FocusColumn(int slot);
