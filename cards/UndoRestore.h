// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One level of undo, and putting a whole board from the undo copy on the table.
#include "cards/BoardState.h"
#include "cards/TablePort.h"

// Puts the last removed pair back; does nothing when there is nothing to undo.
// The caller refuses it in a won game.
void UndoLastMove(BoardState &board, TablePort &table);

// Makes UndoCopy the board and draws every occupied slot. The caller has hidden the sprites.
// A code that has no picture (only a damaged file holds one) is taken as an empty slot:
// its sprite stays hidden and the slot neither counts nor can be clicked.
void RestoreBoard(BoardState &board, TablePort &table);
