#pragma once
// Checks both deals share.
#include "cards/BoardState.h"
#include "deals/DealStats.h"
#include "support/Boards.h"
#include "support/FakeSeams.h"
#include "support/RecordingPort.h"
#include <QtTest>

using DealFunction = void (*)(BoardState &, TablePort &, Random &, Clock &, DealStats *);

// Before the sprites exist a deal does nothing at all: no call on the table, no
// shuffle, and the board, its flags and its solution as they were.
inline void CheckDealDoesNothingWithoutSprites(DealFunction deal)
{
    for (const bool knownSolution : {false, true}) {
        BoardState board = MidGameBoard(knownSolution);
        board.SpriteCount = 0;
        const BoardState before = board;
        RecordingPort port;
        ScriptedRandom random;
        FakeClock clock;
        deal(board, port, random, clock, nullptr);

        QCOMPARE(port.calls, QStringList());
        QCOMPARE(random.reseeds, 0);
        QCOMPARE(random.draws, 0L);
        QVERIFY(board.Slots() == before.Slots());
        QVERIFY(board.UndoCopy == before.UndoCopy);
        QCOMPARE(board.vSolution, before.vSolution);
        QCOMPARE(board.nSolution, before.nSolution);
        QCOMPARE(board.PartieGG, before.PartieGG);
        QCOMPARE(board.Cgagne, before.Cgagne);
        QCOMPARE(board.SelectionActive, before.SelectionActive);
        QCOMPARE(board.LastMove, before.LastMove);
    }
}

// What every level-2 deal leaves: the fresh-deal flags, no selection and nothing
// to undo, PartieGG off, the solution of an earlier game kept, the undo copy
// equal to the board.
inline void CheckFreshLevel2(const BoardState &board, const BoardState &before)
{
    for (int s = 1; s <= 52; ++s) {
        QCOMPARE(int(board.sCarteLibre[s]), (s % 6 == 0 || s >= 49) ? 1 : 0);
        QCOMPARE(int(board.sCVisible[s]), 1);
    }
    QCOMPARE(int(board.PartieGG), 0);
    QCOMPARE(int(board.Cgagne), 0);
    QCOMPARE(int(board.SelectionActive), 0);
    QCOMPARE(board.FirstSelectedSlot, 0);
    QCOMPARE(board.HighlightedSlot, 0);
    QCOMPARE(board.LastMove, (std::array<std::int32_t, 2>{0, 0}));
    QCOMPARE(board.vSolution, before.vSolution);
    QCOMPARE(board.nSolution, before.nSolution);
    QVERIFY(board.UndoCopy == board.Slots());
}
