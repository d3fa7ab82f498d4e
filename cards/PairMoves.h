#pragma once
// The play: clicks on cards become selections, refused pairs and removed pairs.
#include "cards/BoardState.h"
#include "cards/TablePort.h"

// A click on the sprite of slot T (its tag). Anything outside 1..52 is ignored.
// Returns after all drawing and flashing, and on a win after the notice was closed.
void ClickCard(BoardState &board, TablePort &table, int slot);
