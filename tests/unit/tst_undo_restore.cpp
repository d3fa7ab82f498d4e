// One level of undo, and the restore of a whole board from the undo copy.
#include "cards/PairMoves.h"
#include "cards/UndoRestore.h"
#include "support/Boards.h"
#include <QtTest>

// Plays moves on a small board and checks what taking them back does, both to the board's state
// and to the calls it makes on a port that logs them as text. The undo tests build the same board,
// play a pair by clicks or set the last move by hand, empty the log and then undo, so only the
// undo's own calls are compared. The restore tests instead edit the undo copy directly before
// restoring, which lets them try boards that no play led to.
class TestUndoRestore : public QObject {
    Q_OBJECT
private slots:
    void nothingToUndo_data();
    void nothingToUndo();
    void undoTableauPair();
    void undoReservePair();
    void undoWithCardSelected();
    void restoreBoard();
    void restoreWonGame();
    void restoreDamagedCodes();
};

namespace {
// 6 (5 of clubs) and 12 (5 of diamonds) pair; 49 (5 of hearts) pairs with either.
BoardState PairBoard(RecordingPort &port) { return FreshBoard(port, {{6, 5}, {12, 18}, {49, 31}}); }
} // namespace

void TestUndoRestore::nothingToUndo_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // A move counts only when both slots are set, so each row leaves at least one of the two at 0.
    QTest::newRow("after a deal") << 0 << 0;
    QTest::newRow("one half only") << 6 << 0;
    QTest::newRow("other half only") << 0 << 12;
}

void TestUndoRestore::nothingToUndo()
{
    QFETCH(int, first);
    QFETCH(int, second);
    RecordingPort port;
    BoardState b = PairBoard(port);
    // Written by hand because a played pair would fill in both halves.
    b.LastMove = {first, second};
    ClickCard(b, port, 6); // a selection stays
    port.Clear();
    const BoardState before = b;
    UndoLastMove(b, port);
    QVERIFY(port.calls.isEmpty());
    QCOMPARE(b.Slots(), before.Slots());
    QCOMPARE(b.SelectionActive, Flag(1));
}

void TestUndoRestore::undoTableauPair()
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    // Taken before the clicks, so that the undone board can be compared with it slot by slot.
    const SlotArrays dealt = b.Slots();
    ClickCard(b, port, 6);
    ClickCard(b, port, 12);
    port.Clear();
    UndoLastMove(b, port);
    // The card clicked second flashes first; one sound after both flashes.
    QCOMPARE(
        port.calls,
        (QStringList{"begin", "show 12 1", "flash 12 18", "show 6 1", "flash 6 5", "sound 2", "face 1001", "end"}));
    QCOMPARE(b.Slots(), dealt);
    QVERIFY(!b.sCarteLibre[5]); // covered again
    // The first half alone is enough to check: a 0 there already means nothing to undo.
    QCOMPARE(b.LastMove[0], 0);
    port.Clear();
    UndoLastMove(b, port); // a second undo does nothing
    QVERIFY(port.calls.isEmpty());
}

void TestUndoRestore::undoReservePair()
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    ClickCard(b, port, 49);
    ClickCard(b, port, 6);
    // A reserve slot that has been played holds this marker and not 0, so undo has to put the real
    // code, 31, back over it.
    QCOMPARE(b.nCardArray[49], SpentReserveCard);
    port.Clear();
    UndoLastMove(b, port);
    // Slot 6 was clicked second, so it flashes before the reserve slot.
    QCOMPARE(port.Only({"flash"}), (QStringList{"flash 6 5", "flash 49 31"}));
    QCOMPARE(b.nCardArray[49], 31);
    QVERIFY(b.sCarteLibre[49] && b.sCarteLibre[6]);
    QCOMPARE(port.picture[49], 31);
}

void TestUndoRestore::undoWithCardSelected()
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    ClickCard(b, port, 6);
    ClickCard(b, port, 12);
    ClickCard(b, port, 52); // select another card
    port.Clear();
    UndoLastMove(b, port);
    // The selected card is redrawn plain before the pair comes back; only these first two calls
    // matter here.
    QCOMPARE(port.calls.mid(0, 2), (QStringList{"begin", "draw 52 52"}));
    QCOMPARE(b.SelectionActive, Flag(0));
    QCOMPARE(b.HighlightedSlot, 0);
    QVERIFY(!port.inverted[52]);
}

void TestUndoRestore::restoreBoard()
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    b.UndoCopy.nCardArray.fill(0);
    b.UndoCopy.nCardArray[3] = 40;
    b.UndoCopy.sCVisible[3] = 1;
    b.UndoCopy.nCardArray[4] = 41;
    b.UndoCopy.sCVisible[4] = 0; // a card present but not shown
    b.UndoCopy.nCardArray[50] = SpentReserveCard;
    b.SelectionActive = 1;
    // A selection and a last move left from the board being replaced; both refer to cards that may
    // be gone, so the restore must clear them.
    b.FirstSelectedSlot = b.HighlightedSlot = 6;
    b.LastMove = {1, 2};
    b.Cgagne = 1;
    port.Clear();
    RestoreBoard(b, port);
    // Empty slots make no calls. Slot 4 is drawn although hidden, and the spent slot 50 is shown
    // with picture 400.
    QCOMPARE(port.calls,
             (QStringList{"begin", "show 3 1", "draw 3 40", "show 4 0", "draw 4 41", "show 50 1", "draw 50 400",
                          "face 1002", "sound 7", "end"}));
    QCOMPARE(b.Slots(), b.UndoCopy);
    QCOMPARE(b.SelectionActive, Flag(0));
    QCOMPARE(b.LastMove[0], 0);
    QCOMPARE(b.Cgagne, Flag(1)); // the caller's business
}

void TestUndoRestore::restoreWonGame()
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    for (int s = 1; s <= 48; ++s)
        b.UndoCopy.nCardArray[s] = 0;
    // Restoring leaves this flag as it is, which is why the click on slot 49 below does nothing.
    b.Cgagne = 1;
    RestoreBoard(b, port);
    QCOMPARE(port.Only({"face", "sound"}), (QStringList{"face 1002", "sound 7"}));
    port.Clear();
    ClickCard(b, port, 49);
    QVERIFY(port.calls.isEmpty()); // a won game ignores clicks
}

void TestUndoRestore::restoreDamagedCodes()
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    // One code too high and one negative: each must become an empty slot and not reach the
    // drawing.
    b.UndoCopy.nCardArray[6] = 999;
    b.UndoCopy.nCardArray[7] = -4;
    b.UndoCopy.nCardArray[49] = 53; // a joker is never on the table
    RestoreBoard(b, port);
    for (int s : {6, 7, 49}) {
        QCOMPARE(b.nCardArray[s], 0);
        QCOMPARE(b.sCarteLibre[s], Flag(0));
        QVERIFY(!port.calls.contains(QStringLiteral("show %1 1").arg(s)));
    }
    ClickCard(b, port, 6);
    QCOMPARE(port.calls.last(), QStringLiteral("sound 2"));
}

QTEST_APPLESS_MAIN(TestUndoRestore)
#include "tst_undo_restore.moc"
