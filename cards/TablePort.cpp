// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/TablePort.h"
#include "cards/BoardState.h"
#include <cassert>

void ShowSlot(BoardState &board, TablePort &table, int slot, bool shown)
{
    // The rules check their slots before they ask; outside 1..52 is a fault of ours.
    assert(IsSlot(slot));
    if (!IsSlot(slot))
        return;
    board.Shown[slot] = shown ? 1 : 0;
    table.ShowSprite(slot, shown);
}
