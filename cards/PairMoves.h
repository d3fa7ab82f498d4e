// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play: clicks on cards become selections, refused pairs and removed pairs.
#include "cards/BoardState.h"
#include "cards/TablePort.h"

// What a click did.
enum class ClickResult {
    Ignored,     // a slot outside 1..52, or a won game
    NotFree,     // a card that cannot be taken (or no card): the click sound
    Selected,    // the first card of a pair, drawn inverted
    Deselected,  // the selected card clicked again
    PairRefused, // two cards that do not pair: both flashed, sound 1
    PairRemoved, // LastMove names the pair; Cgagne tells whether it won
};

// A click on the sprite of slot T (its tag). Anything outside 1..52 is ignored; a
// card that cannot be taken (CanTakeCard) gives the click sound. What the table is
// to show goes through `table`, in order; nothing waits.
ClickResult ClickCard(BoardState &board, TablePort &table, int slot);

// The notice of a won game, shown once the last pair has left the table.
Text WonNoticeText();
