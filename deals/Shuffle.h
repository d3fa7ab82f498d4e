// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shuffle both deals start from.
#include "cards/BoardState.h"
#include "deals/Random.h"

// Reseeds the generator, writes the codes 1..52 into positions 1..52 of
// UndoCopy.nCardArray (the deck buffer) and mixes them: 10 passes, each
// exchanging every position i with a position drawn among all 52.
// Entry 0 and the other UndoCopy arrays are left alone.
void ShuffleDeck(BoardState &board, Random &random);

// The deck position after `position`, going round from 52 back to 1.
inline int NextDeckPosition(int position) { return position >= SlotCount ? 1 : position + 1; }
