// Putting a level-1 game back to its deal.
#include "cards/GameStatus.h"
#include "solution/ResetToDeal.h"
#include "support/RecordingPort.h"
#include <QTest>

namespace {
// A level-1 deal of 24 pairs laid out by hand: in row i, pair j puts its first card
// in column 2j-1 and its partner in column 2j, so each row is played before the one
// above it. Columns 1, 3 hold ranks 1..6, columns 2, 4 ranks 7..12 (then 5..8 the same),
// and the four kings are the reserve's leftovers.
BoardState DealtBoard()
{
    BoardState b;
    int step = 0;
    for (int row = 1; row <= 6; ++row)
        for (int j = 1; j <= 4; ++j) {
            const int rank = (j % 2 == 1 ? 0 : 6) + row;
            const CardCode first = rank + (j <= 2 ? 0 : 26);
            const int firstSlot = 6 * (2 * j - 2) + row;
            const int partnerSlot = 6 * (2 * j - 1) + row;
            b.nCardArray[firstSlot] = first;
            b.nCardArray[partnerSlot] = first + 13;
            b.nSolution[++step] = firstSlot;
            b.nSolution[++step] = partnerSlot;
        }
    for (int s = 49; s <= 52; ++s)
        b.nCardArray[s] = 13 * (s - 48);
    ApplyFreshDealPattern(b);
    b.vSolution = b.nCardArray;
    b.PartieGG = 1;
    SaveUndoCopy(b);
    return b;
}

// The table as the deal left it: every sprite shown.
void ShowAll(RecordingPort &port)
{
    for (int s = 1; s <= SlotCount; ++s)
        port.visible[s] = true;
}

// Plays a legal pair by hand, the way the pair moves leave the board.
void RemovePair(BoardState &b, RecordingPort &port, int first, int second)
{
    SaveUndoCopy(b);
    b.LastMove = {second, first};
    for (int s : {first, second}) {
        if (IsReserveSlot(s)) {
            b.nCardArray[s] = SpentReserveCard;
            b.sCarteLibre[s] = 0;
            port.picture[s] = SpentReserveCard;
            continue;
        }
        b.nCardArray[s] = 0;
        b.sCVisible[s] = 0;
        b.sCarteLibre[s] = 0;
        if (!IsColumnTop(s))
            b.sCarteLibre[s - 1] = 1;
        port.visible[s] = false;
    }
    b.Cgagne = AllTableauCleared(b);
}

void PlayPairs(BoardState &b, RecordingPort &port, int count)
{
    for (int k = 24; k > 24 - count; --k)
        RemovePair(b, port, b.nSolution[2 * k], b.nSolution[2 * k - 1]);
}
}

class TestResetToDeal : public QObject {
    Q_OBJECT
private slots:
    void PutsTheDealBack_data()
    {
        QTest::addColumn<int>("pairsPlayed");
        QTest::addColumn<bool>("selection");
        QTest::newRow("fresh deal") << 0 << false;
        QTest::newRow("after removals") << 5 << false;
        QTest::newRow("card selected") << 3 << true;
        QTest::newRow("after a win") << 24 << false;
    }

    void PutsTheDealBack()
    {
        QFETCH(int, pairsPlayed);
        QFETCH(bool, selection);
        BoardState b = DealtBoard();
        const BoardState dealt = b;
        RecordingPort port;
        ShowAll(port);
        PlayPairs(b, port, pairsPlayed);
        if (pairsPlayed == 24)
            QCOMPARE(b.Cgagne, Flag(1));
        if (selection) {
            const int s = b.nSolution[2 * (24 - pairsPlayed)];
            b.SelectionActive = 1;
            b.FirstSelectedSlot = b.HighlightedSlot = s;
        }
        b.CurrentGameFile = QStringLiteral("/tmp/partie.vlm");

        QVERIFY(ResetToDeal(b, port));

        QCOMPARE(b.Slots(), dealt.Slots());
        QCOMPARE(b.UndoCopy, b.Slots());
        QCOMPARE(b.Cgagne, Flag(0));
        QCOMPARE(b.SelectionActive, Flag(0));
        QCOMPARE(b.FirstSelectedSlot, 0);
        QCOMPARE(b.HighlightedSlot, 0);
        QCOMPARE(b.LastMove, (std::array<std::int32_t, 2>{0, 0}));
        QCOMPARE(b.vSolution, dealt.vSolution);
        QCOMPARE(b.nSolution, dealt.nSolution);
        QCOMPARE(b.PartieGG, Flag(1));
        QCOMPARE(b.CurrentGameFile, QStringLiteral("/tmp/partie.vlm"));
        for (int s = 1; s <= SlotCount; ++s) {
            QVERIFY2(port.visible[s], qPrintable(QString::number(s)));
            QCOMPARE(port.picture[s], dealt.vSolution[s]);
            QVERIFY(!port.inverted[s]);
        }
        // The face reads the sprites, so it comes after them; the window comes last.
        QCOMPARE(port.face, HappyFacePicture);
        QCOMPARE(port.calls.last(), QStringLiteral("solution"));
        QCOMPARE(port.calls[port.calls.size() - 2], QStringLiteral("face 1001"));
        QCOMPARE(port.calls.count(QStringLiteral("solution")), 1);
        QVERIFY(!port.calls.contains(QStringLiteral("sound 7")));
    }

    void EverySlotShownThenDrawn()
    {
        BoardState b = DealtBoard();
        RecordingPort port;
        QVERIFY(ResetToDeal(b, port));
        QStringList expected;
        for (int s = 1; s <= SlotCount; ++s)
            expected << QStringLiteral("show %1 1").arg(s) << QStringLiteral("draw %1 %2").arg(s).arg(b.vSolution[s]);
        expected << QStringLiteral("face 1001") << QStringLiteral("solution");
        QCOMPARE(port.calls, expected);
    }

    void RefusedDuringReplayOrWithoutSolution_data()
    {
        QTest::addColumn<int>("replayRunning");
        QTest::addColumn<int>("partieGG");
        QTest::newRow("replay running") << 1 << 1;
        QTest::newRow("level-2 game") << 0 << 0;
        QTest::newRow("both") << 1 << 0;
    }

    void RefusedDuringReplayOrWithoutSolution()
    {
        QFETCH(int, replayRunning);
        QFETCH(int, partieGG);
        BoardState b = DealtBoard();
        RecordingPort port;
        ShowAll(port);
        PlayPairs(b, port, 2);
        b.ReplayRunning = Flag(replayRunning);
        b.PartieGG = Flag(partieGG);
        const BoardState before = b;

        QVERIFY(!ResetToDeal(b, port));

        QVERIFY(port.calls.isEmpty());
        QCOMPARE(b.Slots(), before.Slots());
        QCOMPARE(b.UndoCopy, before.UndoCopy);
        QCOMPARE(b.LastMove, before.LastMove);
        QCOMPARE(b.ReplayRunning, before.ReplayRunning);
        QCOMPARE(b.PartieGG, before.PartieGG);
    }

    void SadFaceWhenTheDealOffersNoPair()
    {
        // Only a damaged file can hold such a deal: the face still tells the truth.
        BoardState b = DealtBoard();
        for (int s = 6; s <= 48; s += 6)
            b.vSolution[s] = s / 6;   // eight different ranks at the bottom
        for (int s = 49; s <= 52; ++s)
            b.vSolution[s] = 13;      // reserve cards never pair among themselves
        RecordingPort port;
        QVERIFY(ResetToDeal(b, port));
        QCOMPARE(port.face, SadFacePicture);
        QCOMPARE(port.Only({"face", "sound", "solution"}),
                 (QStringList{"face 1002", "sound 7", "solution"}));
    }

    void DamagedCodesLeaveTheirSlotEmpty_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("code");
        QTest::newRow("0 in the tableau") << 6 << 0;
        QTest::newRow("joker") << 12 << 53;
        QTest::newRow("55") << 1 << 55;
        QTest::newRow("negative") << 50 << -4;
        QTest::newRow("huge") << 49 << 1000000;
    }

    void DamagedCodesLeaveTheirSlotEmpty()
    {
        QFETCH(int, slot);
        QFETCH(int, code);
        BoardState b = DealtBoard();
        b.vSolution[slot] = code;
        RecordingPort port;
        ShowAll(port);
        QVERIFY(ResetToDeal(b, port));
        // No picture is asked for a code that has none, and no stale picture stays shown.
        QVERIFY(!port.calls.contains(QStringLiteral("draw %1 %2").arg(slot).arg(code)));
        QVERIFY(port.calls.contains(QStringLiteral("show %1 0").arg(slot)));
        QVERIFY(!port.visible[slot]);
        QCOMPARE(b.nCardArray[slot], NoCard);
        QCOMPARE(b.sCVisible[slot], Flag(0));
        QCOMPARE(b.sCarteLibre[slot], Flag(0));
        QCOMPARE(b.UndoCopy, b.Slots());
        QCOMPARE(b.vSolution[slot], code);   // the solution itself is never rewritten
    }

    void SpentCellCodeIsDrawn()
    {
        // 400 has a picture: a file that deals a spent cell shows it.
        BoardState b = DealtBoard();
        b.vSolution[51] = SpentReserveCard;
        RecordingPort port;
        QVERIFY(ResetToDeal(b, port));
        QCOMPARE(port.picture[51], SpentReserveCard);
        QVERIFY(port.visible[51]);
        QCOMPARE(b.nCardArray[51], SpentReserveCard);
    }
};

QTEST_APPLESS_MAIN(TestResetToDeal)
#include "tst_reset_to_deal.moc"
