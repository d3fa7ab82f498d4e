// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each slot's sprite stands on the table.
#include "cards/BoardState.h"
#include "cards/TablePort.h"

constexpr int ColumnGap = 16;
constexpr int ColumnStep = CardPixelWidth + ColumnGap;
constexpr int RowStep = 30;
constexpr int TableauLeft = 50;
constexpr int TableauTop = 10;
constexpr int ReserveTop = CardPixelHeight + 180;
constexpr int FirstReserveColumn = 3; // the reserve lies under columns 3 to 6

struct SlotPlace {
    int left = 0;
    int top = 0;
};

// The place of slot 1..52; {0, 0} for anything else.
SlotPlace SlotGeometry(int slot);

// Hides every sprite and puts it in its place, at the card's size, then stacks the
// tableau sprites in slot order (slot s + 1 over slot s). Draws nothing.
void LayoutCardSprites(BoardState &board, TablePort &table);
