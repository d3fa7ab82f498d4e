// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board as the stored files keep it (formats/StoredGame.h). Standard C++ alone:
// the core's tests and the file tests use it.
#include "cards/BoardState.h"
#include "formats/StoredGame.h"

// The game as a saved game file keeps it: the live board.
inline StoredGame LiveGame(const BoardState &board)
{
    return StoredGame{board.Cgagne, board.PartieGG, board.DealNumber, board.Slots(), board.vSolution, board.nSolution};
}

// The game as the automatic save keeps it at exit: the board the exit handler
// copied into UndoCopy.
inline StoredGame ExitGame(const BoardState &board)
{
    return StoredGame{board.Cgagne, board.PartieGG, board.DealNumber, board.UndoCopy, board.vSolution, board.nSolution};
}

// A game whose every value differs from anything a read could produce, to see what a read leaves alone.
inline StoredGame SentinelGame()
{
    StoredGame g;
    g.Cgagne = 5;
    g.PartieGG = 5;
    g.DealNumber = 77;
    g.board.nCardArray.fill(99);
    g.board.sCarteLibre.fill(9);
    g.board.sCVisible.fill(9);
    g.vSolution.fill(88);
    g.nSolution.fill(88);
    return g;
}
