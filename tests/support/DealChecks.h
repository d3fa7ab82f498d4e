// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks both deals share (doctest).
#include "cards/BoardState.h"
#include "deals/DealStats.h"
#include "support/Boards.h"
#include "support/FakeSeams.h"
#include "support/RecordingPort.h"
#include <doctest/doctest.h>

using DealFunction = void (*)(BoardState &, TablePort &, Random &, Clock &, DealStats *);

// What every level-2 deal leaves: the fresh-deal flags, no selection and nothing
// to undo, PartieGG off, the solution of an earlier game kept, the undo copy
// equal to the board.
inline void CheckFreshLevel2(const BoardState &board, const BoardState &before)
{
    for (int s = 1; s <= 52; ++s) {
        CAPTURE(s);
        CHECK(int(board.sCarteLibre[s]) == ((s % 6 == 0 || s >= 49) ? 1 : 0));
        CHECK(int(board.sCVisible[s]) == 1);
    }
    CHECK(int(board.PartieGG) == 0);
    CHECK(int(board.Cgagne) == 0);
    CHECK(int(board.SelectionActive) == 0);
    CHECK(board.FirstSelectedSlot == 0);
    CHECK(board.HighlightedSlot == 0);
    CHECK(board.LastMove == std::array<std::int32_t, 2>{0, 0});
    CHECK(board.vSolution == before.vSolution);
    CHECK(board.nSolution == before.nSolution);
    CHECK(board.UndoCopy == board.Slots());
}
