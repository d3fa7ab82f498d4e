// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Won and stuck tests, and the status face that shows the second.
#include "cards/BoardState.h"
#include "cards/TablePort.h"

// True when the 48 tableau slots all hold code 0; the reserve is not looked at.
bool AllTableauCleared(const BoardState &board);
// True when some pair could be removed. Reads what the table shows (Shown), not sCVisible.
bool HasPairAvailable(const BoardState &board);
// The happy face when a pair can be removed; otherwise the sad face, then sound 7.
void UpdateStatusFace(const BoardState &board, TablePort &table);
