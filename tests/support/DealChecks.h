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
