// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (game/: the standard library alone).
// The undo of a game across a restart or a saved file: what the files keep of the
// history (formats/StoredGame.h, StoredHistory), and the history rebuilt from that and
// the board read back, so that the undo goes on as it was before the game was stored.
#include "cards/BoardState.h"
#include "formats/StoredGame.h"
#include "game/MoveHistory.h"
#include <vector>

// What the files keep: the last pair while the one-level undo may still take it back
// (`lastMoveUndoable`), and with unlimited undo every pair of the history and the
// pairs undone (`undone`, the last one undone at the back, as the game keeps them).
StoredHistory HistoryToStore(const MoveHistory &history, bool lastMoveUndoable, bool unlimited,
                             const std::vector<Move> &undone);

struct RebuiltHistory {
    MoveHistory history;
    bool lastMoveUndoable = false;
    std::vector<Move> undone; // the last one undone at the back
};

// The history of a stored game whose board is now `board` (brought onto the table:
// no selection, nothing to undo yet). The pairs are taken back from the board, one by
// one, to the history's start; they are kept only when, played again from that start
// by the pair rules, they lead to the board itself, the start holds no card twice nor
// an empty slot above a card, and the pairs undone can all be played again from the
// board. The whole history is tried first, then the last pair alone; what fails is
// dropped whole, and with nothing kept the history starts at the board with nothing
// to undo, as it always did. Any slot or code, however damaged, is checked before it
// is used.
RebuiltHistory RebuildHistory(const BoardState &board, const StoredHistory &stored);
