// Where the keyboard's focus goes on the table: moves from the columns' bottom
// cards, into emptied columns, down to the reserve and past its spent cells.
#include "cards/HeadlessTable.h"
#include "view/KeyboardFocus.h"
#include <QtTest>

namespace {

// A board as the player sees it: a full deal (codes 1..52 in slot order), then
// the cards of `removed` taken away and the reserve cells of `spent` played.
struct Table {
    // Slots 1 to 48 are eight columns of six, top card first, so column c ends at slot 6 * c: 6,
    // 12, up to 48. Slots 49 to 52 are the reserve, under columns 3 to 6. The numbers in the rows
    // below are read this way.
    BoardState board;
    // ShowSlot() takes it together with the board, so the two stay paired for a whole test.
    HeadlessTable port;
};

// The order matters: the full deal comes first and would overwrite any slot emptied or spent
// before it.
void Lay(Table &t, const QList<int> &removed, const QList<int> &spent)
{
    for (int s = 1; s <= SlotCount; ++s) {
        t.board.nCardArray[s] = s;
        ShowSlot(t.board, t.port, s, true);
    }
    for (int s : removed) {
        // A removed card loses both its code and its sprite.
        t.board.nCardArray[s] = NoCard;
        ShowSlot(t.board, t.port, s, false);
    }
    // The sprite stays as the deal left it, so the code alone says that the cell is spent.
    for (int s : spent)
        t.board.nCardArray[s] = SpentReserveCard;
}

// Both ends are included: Range(7, 12) is the whole of column 2. The list is empty when last is
// below first.
QList<int> Range(int first, int last)
{
    QList<int> range;
    for (int s = first; s <= last; ++s)
        range << s;
    return range;
}

} // namespace

// Lets FocusMove be the type of a test column; the macro has to stand outside any namespace and
// before addColumn() uses the type.
Q_DECLARE_METATYPE(FocusMove)

class TestKeyboardFocus : public QObject {
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void settle_data();
    void settle();
    void afterChange_data();
    void afterChange();
    void firstCard_data();
    void firstCard();
    void targets();
};

void TestKeyboardFocus::moves_data()
{
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QList<int>>("spent");
    QTest::addColumn<int>("from");
    QTest::addColumn<FocusMove>("move");
    QTest::addColumn<int>("to");
    const QList<int> none;
    const auto L = FocusMove::Left, R = FocusMove::Right, U = FocusMove::Up, D = FocusMove::Down;
    // Along the columns' bottom cards.
    QTest::newRow("right from column 1's bottom card") << none << none << 6 << R << 12;
    QTest::newRow("left from column 3's bottom card") << none << none << 18 << L << 12;
    // No wrapping round: at either edge, here and in the next row, the answer is the slot the move
    // came from.
    QTest::newRow("left from column 1 stays") << none << none << 6 << L << 6;
    QTest::newRow("right from column 8 stays") << none << none << 48 << R << 48;
    // A sideways move does not keep the height: from slot 3 it goes to 12, not to 9, the card
    // level with it.
    QTest::newRow("right from a covered card: the next bottom card") << none << none << 3 << R << 12;
    QTest::newRow("right to a shorter column: its last card") << QList<int>{11, 12} << none << 6 << R << 10;
    QTest::newRow("right into an emptied column: passed over") << Range(7, 12) << none << 6 << R << 18;
    // From column 4, columns 3 and 2 have no card left, so the search runs on to column 1.
    QTest::newRow("left over two emptied columns") << Range(7, 18) << none << 24 << L << 6;
    QTest::newRow("right with every column beyond emptied stays") << Range(13, 48) << none << 12 << R << 12;
    // Within a column.
    QTest::newRow("up from the bottom card") << none << none << 6 << U << 5;
    QTest::newRow("up from the top card stays") << none << none << 1 << U << 1;
    // Down goes to the reserve only from the last card in sight; from a covered card it stays in
    // the column.
    QTest::newRow("down to the card below") << none << none << 3 << D << 4;
    // A gap in mid-column, with slot 5 still shown below it: the move steps over 4 to 3.
    QTest::newRow("up past a card that is not shown") << QList<int>{4} << none << 5 << U << 3;
    // Into the reserve, under columns 3 to 6.
    QTest::newRow("down from column 3: reserve 1") << none << none << 18 << D << 49;
    QTest::newRow("down from column 4: reserve 2") << none << none << 24 << D << 50;
    QTest::newRow("down from column 6: reserve 4") << none << none << 36 << D << 52;
    QTest::newRow("down from column 1: the nearest cell") << none << none << 6 << D << 49;
    QTest::newRow("down from column 8: the nearest cell") << none << none << 48 << D << 52;
    // Cell 51 lies under column 5, two columns from the start, and is still nearer than 52.
    QTest::newRow("down past two spent cells") << none << QList<int>{49, 50} << 18 << D << 51;
    // Cells 49 and 51 are each one column away from column 4, so the left one is taken.
    QTest::newRow("down on a tie: the left cell") << none << QList<int>{50} << 24 << D << 49;
    QTest::newRow("down with the reserve all spent stays") << none << Range(49, 52) << 18 << D << 18;
    // In the reserve.
    QTest::newRow("right in the reserve") << none << none << 49 << R << 50;
    QTest::newRow("left past a spent cell") << none << QList<int>{50} << 51 << L << 49;
    QTest::newRow("right past two spent cells") << none << QList<int>{50, 51} << 49 << R << 52;
    QTest::newRow("right from the last reserve card stays") << none << QList<int>{52} << 51 << R << 51;
    QTest::newRow("left from reserve 1 stays") << none << none << 49 << L << 49;
    QTest::newRow("up from the reserve: the column above") << none << none << 50 << U << 24;
    // Column 3, above cell 49, is empty; columns 2 and 4 are equally near, and the left one gives
    // 12 instead of 24.
    QTest::newRow("up to an emptied column: the nearest with cards") << Range(13, 18) << none << 49 << U << 12;
    QTest::newRow("down from the reserve stays") << none << none << 50 << D << 50;
    // From a card no longer there, the focus first settles.
    QTest::newRow("from a removed card: settled, then moved") << QList<int>{12} << none << 12 << R << 18;
    // 0 is the answer for no slot at all, unlike a blocked move, which returns its starting slot.
    QTest::newRow("nothing in sight: none") << Range(1, 48) << Range(49, 52) << 6 << R << 0;
}

void TestKeyboardFocus::moves()
{
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, spent);
    QFETCH(int, from);
    QFETCH(FocusMove, move);
    QFETCH(int, to);
    Table t;
    Lay(t, removed, spent);
    // The board is laid afresh for each row, so MoveFocus() depends on nothing from an earlier
    // move.
    QCOMPARE(MoveFocus(t.board, from, move), to);
}

void TestKeyboardFocus::settle_data()
{
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QList<int>>("spent");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("settled");
    const QList<int> none;
    QTest::newRow("a card in sight stays") << none << none << 5 << 5;
    QTest::newRow("a removed bottom card: the card it uncovered") << QList<int>{12} << none << 12 << 11;
    // Columns 1 and 3 are both one away from column 2; left first gives 6, not 18.
    QTest::newRow("an emptied column: the nearest, left first") << Range(7, 12) << none << 12 << 6;
    QTest::newRow("a spent cell: the nearest reserve card") << none << QList<int>{50} << 50 << 49;
    // Cell 51 lies under column 5, whose bottom card is slot 30. The next row goes the opposite
    // way, from 30 to 51.
    QTest::newRow("the reserve all spent: the column above") << none << Range(49, 52) << 51 << 30;
    QTest::newRow("the tableau cleared: the reserve") << Range(1, 48) << none << 30 << 51;
    QTest::newRow("nothing in sight: none") << Range(1, 48) << Range(49, 52) << 30 << 0;
    QTest::newRow("no slot: the first card") << none << none << 0 << 6;
    QTest::newRow("past the last slot: the first card") << none << none << 53 << 6;
    // Slot 6 is removed here to show that the first card is looked up on the board and is not a
    // fixed number.
    QTest::newRow("a negative number: the first card") << QList<int>{6} << none << -7 << 5;
}

void TestKeyboardFocus::settle()
{
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, spent);
    QFETCH(int, slot);
    QFETCH(int, settled);
    Table t;
    Lay(t, removed, spent);
    QCOMPARE(SettleFocus(t.board, slot), settled);
}

void TestKeyboardFocus::afterChange_data()
{
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("slot");
    // Whether the slot was free before the change. The board shows only the state after it, so the
    // caller has to remember this.
    QTest::addColumn<bool>("wasFree");
    QTest::addColumn<int>("settled");
    const QList<int> none;
    QTest::newRow("free, then covered by an undo: the card put back") << none << 11 << true << 12;
    // The focus goes right to the column's bottom card, not to 11, which is covered as well.
    QTest::newRow("two cards put back over it: the lower one") << none << 10 << true << 12;
    // The same board and slot as in the first row; only wasFree differs, and a card that was
    // already covered keeps the focus.
    QTest::newRow("covered before and after: it stays") << none << 11 << false << 11;
    QTest::newRow("still free: it stays") << QList<int>{12} << 11 << true << 11;
    QTest::newRow("removed: as when it settles") << QList<int>{12} << 12 << true << 11;
    // Nothing ever lies over a reserve cell, so its card is still free after the change.
    QTest::newRow("a reserve card: it stays") << none << 50 << true << 50;
    QTest::newRow("no slot: the first card") << none << 0 << true << 6;
}

// After an undo the focus does not stay on a card it covered.
void TestKeyboardFocus::afterChange()
{
    QFETCH(QList<int>, removed);
    QFETCH(int, slot);
    QFETCH(bool, wasFree);
    QFETCH(int, settled);
    Table t;
    Lay(t, removed, {});
    // The free cards: the bottom card in sight of each column, and the reserve.
    for (int s = 1; s <= SlotCount; ++s)
        t.board.sCarteLibre[s] =
            SlotShown(t.board, s) && (IsReserveSlot(s) || IsColumnBottom(s) || !SlotShown(t.board, s + 1));
    // The free flags have to be filled in by now, since Lay() does not set them.
    QCOMPARE(SettleFocusAfterChange(t.board, slot, wasFree), settled);
}

void TestKeyboardFocus::firstCard_data()
{
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QList<int>>("spent");
    QTest::addColumn<int>("first");
    QTest::newRow("a fresh deal: column 1's bottom") << QList<int>() << QList<int>() << 6;
    QTest::newRow("column 1 emptied: column 2's bottom") << Range(1, 6) << QList<int>() << 12;
    // With 5 and 6 gone, column 1 ends at slot 4, and a shorter column still comes before column
    // 2.
    QTest::newRow("a short first column") << QList<int>{5, 6} << QList<int>() << 4;
    // Cell 49 is spent, so the search passes on to 50.
    QTest::newRow("the tableau cleared: the first reserve card") << Range(1, 48) << QList<int>{49} << 50;
    QTest::newRow("nothing in sight") << Range(1, 48) << Range(49, 52) << 0;
}

void TestKeyboardFocus::firstCard()
{
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, spent);
    QFETCH(int, first);
    Table t;
    Lay(t, removed, spent);
    QCOMPARE(FirstFocusSlot(t.board), first);
}

// Covered cards can take the focus; spent cells, empty slots and hidden sprites cannot.
void TestKeyboardFocus::targets()
{
    Table t;
    Lay(t, {12}, {50});
    // Slot 1 has five cards over it and is still a target: being in sight is what counts, not
    // being playable.
    QVERIFY(IsFocusTarget(t.board, 1));
    QVERIFY(IsFocusTarget(t.board, 49));
    QVERIFY(!IsFocusTarget(t.board, 12));
    QVERIFY(!IsFocusTarget(t.board, 50));
    // 0 and 53 lie just outside the slots 1 to 52, and must be refused like an empty slot.
    QVERIFY(!IsFocusTarget(t.board, 0));
    QVERIFY(!IsFocusTarget(t.board, 53));
    ShowSlot(t.board, t.port, 3, false); // a card whose sprite is not shown is not in sight
    QVERIFY(!IsFocusTarget(t.board, 3));
    t.board.nCardArray[51] = 999; // a code from a damaged file
    // The sprite of 51 is still shown, so the refusal can only come from the code, which is no
    // card's.
    QVERIFY(!IsFocusTarget(t.board, 51));
    // A reserve cell counts as part of the column above it: 49 to 52 give 3 to 6. Slot 48 ends
    // column 8, and 0 has no column.
    QCOMPARE(FocusColumn(49), 3);
    QCOMPARE(FocusColumn(52), 6);
    QCOMPARE(FocusColumn(48), 8);
    QCOMPARE(FocusColumn(0), 0);
}

// No application object is created: these tests work on the board alone and need no event loop.
QTEST_APPLESS_MAIN(TestKeyboardFocus)
#include "tst_keyboard_focus.moc"
