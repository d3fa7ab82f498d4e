// Putting a level-1 game back to its deal.
#include "cards/GameStatus.h"
#include "solution/ResetToDeal.h"
#include "support/Boards.h"
#include "support/RecordingPort.h"
#include <QTest>

namespace {

// The table as the deal left it: every sprite shown.
void ShowAll(BoardState &b)
{
    // Slots count from 1, so the loop starts there and index 0 is left alone.
    for (int s = 1; s <= SlotCount; ++s)
        b.Shown[s] = 1;
}

// Plays a legal pair by hand, the way the pair moves leave the board.
void RemovePair(BoardState &b, RecordingPort &port, int first, int second)
{
    // The copy has to be taken before the slots change, so that it holds the position in front of
    // this pair and not the one after it.
    SaveUndoCopy(b);
    b.LastMove = {second, first};
    for (int s : {first, second}) {
        // A played reserve cell keeps a code of its own and stays shown, unlike a tableau slot,
        // which is emptied and hidden below.
        if (IsReserveSlot(s)) {
            b.nCardArray[s] = SpentReserveCard;
            b.sCarteLibre[s] = 0;
            // Written straight into the port's picture table, not through a port call, so nothing
            // is added to port.calls. The refusal test relies on this when it expects an empty
            // call list after two pairs were played.
            port.picture[s] = SpentReserveCard;
            continue;
        }
        b.nCardArray[s] = 0;
        b.sCVisible[s] = 0;
        b.sCarteLibre[s] = 0;
        // Removing a card frees the one above it in the same column, slot s - 1: taking 18 frees
        // 17. A column top has none above; without the test, taking 7 would free 6, which belongs
        // to the column before.
        if (!IsColumnTop(s))
            b.sCarteLibre[s - 1] = 1;
        b.Shown[s] = 0;
    }
    b.Cgagne = AllTableauCleared(b);
}

// Follows the stored solution from its end towards its start. Pair k sits in entries 2k and 2k -
// 1, so a count of 3 plays entries 48 down to 43. The count must stay within 0..24, since a 25th
// pair would read index -1.
void PlayPairs(BoardState &b, RecordingPort &port, int count)
{
    for (int k = 24; k > 24 - count; --k)
        RemovePair(b, port, b.nSolution[2 * k], b.nSolution[2 * k - 1]);
}
} // namespace

class TestResetToDeal : public QObject {
    Q_OBJECT
private slots:
    // The rows vary what the reset has to undo: nothing, some pairs, a pending selection, or a
    // finished game whose win flag is set.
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
        BoardState b = HandDealtLevel1Board();
        // Copied before anything is shown or played, so it is the reference for the deal in the
        // comparisons below.
        const BoardState dealt = b;
        RecordingPort port;
        ShowAll(b);
        PlayPairs(b, port, pairsPlayed);
        // Makes sure the win really happened; otherwise the later check that Cgagne is back to 0
        // would prove nothing for this row.
        if (pairsPlayed == 24)
            QCOMPARE(b.Cgagne, Flag(1));
        if (selection) {
            // The first card of the next pair still to play: after 3 pairs, entry 2 * 21 = 42.
            // With 24 pairs played the index would be 0, which holds no pair, so a selection needs
            // a smaller count.
            const int s = b.nSolution[2 * (24 - pairsPlayed)];
            b.SelectionActive = 1;
            b.FirstSelectedSlot = b.HighlightedSlot = s;
        }
        // Set so that the end of the test can tell that a reset keeps the game attached to its
        // file.
        b.CurrentGameFile = QStringLiteral("/tmp/partie.vlm");

        QVERIFY(ResetToDeal(b, port));

        QCOMPARE(b.Slots(), dealt.Slots());
        // The undo copy must match the deal as well, or an undo after the reset would bring back a
        // position from the abandoned game.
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
        // The slot number serves as the failure message, because a bare failure inside the loop
        // would not say which slot was wrong.
        for (int s = 1; s <= SlotCount; ++s) {
            QVERIFY2(b.Shown[s], qPrintable(QString::number(s)));
            QCOMPARE(port.picture[s], dealt.vSolution[s]);
            QVERIFY(!port.inverted[s]);
        }
        // The face reads the sprites, so it comes after them; the window comes last.
        QCOMPARE(port.face, HappyFacePicture);
        QCOMPARE(port.calls.last(), QStringLiteral("solution"));
        QCOMPARE(port.calls[port.calls.size() - 2], QStringLiteral("face 1001"));
        QCOMPARE(port.calls.count(QStringLiteral("solution")), 1);
        // Sound 7 goes with the sad face, as the test of a deal without pairs shows, so it must
        // not be heard here.
        QVERIFY(!port.calls.contains(QStringLiteral("sound 7")));
    }

    // Compares the whole call list, so an extra, missing or reordered call fails: 52 show and draw
    // pairs, then the face and the solution window, 106 calls in all. Each slot is shown just
    // before its own picture is drawn.
    void EverySlotShownThenDrawn()
    {
        BoardState b = HandDealtLevel1Board();
        RecordingPort port;
        QVERIFY(ResetToDeal(b, port));
        QStringList expected;
        for (int s = 1; s <= SlotCount; ++s)
            expected << QStringLiteral("show %1 1").arg(s) << QStringLiteral("draw %1 %2").arg(s).arg(b.vSolution[s]);
        expected << QStringLiteral("face 1001") << QStringLiteral("solution");
        QCOMPARE(port.calls, expected);
    }

    // Either condition alone must be enough to refuse, and so must both together.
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
        BoardState b = HandDealtLevel1Board();
        RecordingPort port;
        ShowAll(b);
        // Two pairs are played first so that the table differs from the deal; a reset wrongly
        // carried out would then show up in the slots.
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
        BoardState b = HandDealtLevel1Board();
        // Slots 6, 12, up to 48 are the column bottoms, the free cards of a fresh deal. They
        // receive codes 1 to 8, so no two of them match.
        for (int s = 6; s <= 48; s += 6)
            b.vSolution[s] = s / 6; // eight different ranks at the bottom
        // Code 13 is a king, a rank absent from the bottoms, so no reserve card can pair with a
        // column either.
        for (int s = 49; s <= 52; ++s)
            b.vSolution[s] = 13; // reserve cards never pair among themselves
        RecordingPort port;
        QVERIFY(ResetToDeal(b, port));
        QCOMPARE(port.face, SadFacePicture);
        // The filter drops the show and draw calls, leaving the order of the closing steps: face,
        // its sound, then the window.
        QCOMPARE(port.Only({"face", "sound", "solution"}), (QStringList{"face 1002", "sound 7", "solution"}));
    }

    // The bad codes lie below, just above and far above the playing cards 1..52, in both tableau
    // and reserve slots.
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
        BoardState b = HandDealtLevel1Board();
        b.vSolution[slot] = code;
        RecordingPort port;
        // Every sprite starts shown, so finding this one hidden afterwards proves that the reset
        // hid it.
        ShowAll(b);
        // One unusable code does not make the reset fail; only its slot is left empty.
        QVERIFY(ResetToDeal(b, port));
        // No picture is asked for a code that has none, and no stale picture stays shown.
        QVERIFY(!port.calls.contains(QStringLiteral("draw %1 %2").arg(slot).arg(code)));
        QVERIFY(port.calls.contains(QStringLiteral("show %1 0").arg(slot)));
        QVERIFY(!b.Shown[slot]);
        QCOMPARE(b.nCardArray[slot], NoCard);
        QCOMPARE(b.sCVisible[slot], Flag(0));
        // Slots 6 and 12 are column bottoms, which a sound deal would leave free, so the flag has
        // to follow the missing card and not the position alone.
        QCOMPARE(b.sCarteLibre[slot], Flag(0));
        QCOMPARE(b.UndoCopy, b.Slots());
        QCOMPARE(b.vSolution[slot], code); // the solution itself is never rewritten
    }

    void SpentCellCodeIsDrawn()
    {
        // 400 has a picture: a file that deals a spent cell shows it.
        BoardState b = HandDealtLevel1Board();
        // This code lies outside 1..52 like the damaged ones, yet it must be kept and drawn rather
        // than replaced by NoCard.
        b.vSolution[51] = SpentReserveCard;
        RecordingPort port;
        QVERIFY(ResetToDeal(b, port));
        QCOMPARE(port.picture[51], SpentReserveCard);
        QVERIFY(b.Shown[51]);
        QCOMPARE(b.nCardArray[51], SpentReserveCard);
    }
};

QTEST_APPLESS_MAIN(TestResetToDeal)
#include "tst_reset_to_deal.moc"
