// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard on the real table: the focus at open and in the Tab
// order, the ring the arrow keys move, Space and Enter doing exactly what a click
// does, and the keys the game already had.
#include "persistence/SettingsFile.h"
#include "support/Boards.h"
#include "support/SettingsFiles.h"
#include "support/TableClicks.h"
#include "support/TableWindows.h"
#include "table/CardSprite.h"
#include "table/FocusRing.h"
#include "table/ScaledTable.h"
#include "table/TableKeyboard.h"
#include "view/TableLayout.h"
#include "windows/TForm1.h"
#include <QAction>
#include <QPushButton>
#include <QtTest>

namespace {

// Everything a click may change, to compare a keyboard game with a mouse game.
struct Played {
    SlotArrays board;
    Flag selection;
    int firstSelected;
    std::array<std::int32_t, 2> lastMove;
    Flag won;
    QStringList log;
    std::vector<int> waits;
    bool operator==(const Played &) const = default;
};

} // namespace

class TestTableKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init() { t_.Init(); }
    void cleanup() { t_.Cleanup(); }

    void focusAtOpen_data();
    void focusAtOpen();
    void tableBeforeTheButtons();
    void arrowsMoveTheRing();
    void ringOnlyWhileTheKeyboardIsUsed();
    void sameAsAClick_data();
    void sameAsAClick();
    void pairByKeyboardAlone();
    void ctrlZUndoes();
    void undoLeavesTheFocusOnAFreeCard_data();
    void undoLeavesTheFocusOnAFreeCard();
    void f11FullScreenAndBack();
    void keysOfTheGameKeepTheirMeaning();

private:
    void Start(const BoardState &board);
    Played Play(const QList<int> &cards, int key, bool keyboard, bool won);
    TForm1 &Form() { return t_.w->form1; }
    QWidget *Table() { return Form().TableArea(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents(); // the focus settles once the operation is over
    }

    TableWindows t_{11};
};

void TestTableKeyboard::Start(const BoardState &board)
{
    MainWindowSettings s;
    s.sauvAuto = true;
    QVERIFY(SaveMainSettings(t_.SettingsFile(), s, board, nullptr));
    t_.Open();
    QCoreApplication::processEvents();
}

void TestTableKeyboard::focusAtOpen_data()
{
    QTest::addColumn<QList<int>>("emptied");
    QTest::addColumn<int>("focus");
    QTest::newRow("a full table: column 1's bottom card") << QList<int>() << 6;
    QTest::newRow("column 1 emptied: column 2's bottom card") << QList<int>{1, 2, 3, 4, 5, 6} << 12;
    QTest::newRow("a short first column: its last card") << QList<int>{5, 6} << 4;
}

void TestTableKeyboard::focusAtOpen()
{
    QFETCH(QList<int>, emptied);
    QFETCH(int, focus);
    BoardState b = AcesPairBoard();
    for (int s : emptied) {
        b.nCardArray[s] = NoCard;
        b.sCVisible[s] = b.sCarteLibre[s] = 0;
    }
    if (!emptied.isEmpty() && !IsColumnTop(emptied.first()))
        b.sCarteLibre[emptied.first() - 1] = 1;
    SaveUndoCopy(b);
    Start(b);
    QCOMPARE(QApplication::focusWidget(), Table());
    QCOMPARE(Form().Keyboard()->FocusSlot(), focus);
    QVERIFY(!Form().Keyboard()->Ring()->isVisible()); // nobody has pressed a key yet
}

void TestTableKeyboard::tableBeforeTheButtons()
{
    Start(AcesPairBoard());
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form().BTQuitter);
    QVERIFY(!Form().Keyboard()->Ring()->isVisible());
    Key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Table());
    // Reached by the keyboard: the ring shows where the focus rests.
    QVERIFY(Form().Keyboard()->Ring()->isVisible());
    QCOMPARE(Form().Keyboard()->FocusSlot(), 6);
}

void TestTableKeyboard::arrowsMoveTheRing()
{
    Start(AcesPairBoard());
    TForm1 &f = Form();
    FocusRing *ring = f.Keyboard()->Ring();
    QList<QImage> pictures;
    for (int s = 1; s <= SlotCount; ++s)
        pictures << f.Sprite(s)->Picture();
    const BoardState before = f.Board();

    Key(Qt::Key_Right);
    QCOMPARE(f.Keyboard()->FocusSlot(), 12);
    QVERIFY(ring->isVisible());
    const int m = FocusRing::Margin;
    // Around the whole bottom card, around the band that shows of a covered one.
    QCOMPARE(ring->geometry(), f.Sprite(12)->geometry().adjusted(-m, -m, m, m));
    Key(Qt::Key_Up);
    QCOMPARE(f.Keyboard()->FocusSlot(), 11);
    QCOMPARE(ring->geometry(), QRect(f.Sprite(11)->pos(), QSize(CardPixelWidth, RowStep)).adjusted(-m, -m, m, m));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    QCOMPARE(f.Keyboard()->FocusSlot(), 49);
    Key(Qt::Key_Right);
    QCOMPARE(f.Keyboard()->FocusSlot(), 50);
    QCOMPARE(ring->geometry(), f.Sprite(50)->geometry().adjusted(-m, -m, m, m));
    // Above every card, and drawn beside them: no picture has changed, nothing is selected.
    QCOMPARE(Table()->children().last(), ring);
    for (int s = 1; s <= SlotCount; ++s) {
        QCOMPARE(f.Sprite(s)->Picture(), pictures[s - 1]);
        QVERIFY(!f.Sprite(s)->Inverted());
    }
    QVERIFY(SameSlots(f.Board().Slots(), before.Slots()));
    QCOMPARE(f.Board().SelectionActive, Flag(0));
    QCOMPARE(Log, QStringList()); // moving makes no sound
    // Keys with Shift, Ctrl or Alt are not the table's.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(f.Keyboard()->FocusSlot(), 50);
}

void TestTableKeyboard::ringOnlyWhileTheKeyboardIsUsed()
{
    Start(AcesPairBoard());
    TForm1 &f = Form();
    FocusRing *ring = f.Keyboard()->Ring();
    Key(Qt::Key_Right);
    QVERIFY(ring->isVisible());
    Click(f, 18); // the mouse: the ring goes, the focus follows the click
    QVERIFY(!ring->isVisible());
    QCOMPARE(f.Keyboard()->FocusSlot(), 18);
    QCOMPARE(QApplication::focusWidget(), Table());
    Key(Qt::Key_Left);
    QVERIFY(ring->isVisible());
    QCOMPARE(f.Keyboard()->FocusSlot(), 12);
    // Away from the table (a button), no ring; back by Tab, the ring again.
    Key(Qt::Key_Tab);
    QVERIFY(!ring->isVisible());
    Key(Qt::Key_Backtab);
    QVERIFY(ring->isVisible());
}

void TestTableKeyboard::sameAsAClick_data()
{
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("won");
    QTest::newRow("a pair, Space") << QList<int>{6, 12} << int(Qt::Key_Space) << false;
    QTest::newRow("a pair, Return") << QList<int>{6, 12} << int(Qt::Key_Return) << false;
    QTest::newRow("a pair, the keypad's Enter") << QList<int>{6, 12} << int(Qt::Key_Enter) << false;
    QTest::newRow("a refused pair") << QList<int>{6, 18} << int(Qt::Key_Space) << false;
    QTest::newRow("a covered card") << QList<int>{5} << int(Qt::Key_Space) << false;
    QTest::newRow("a covered card, then the pair") << QList<int>{6, 5, 12} << int(Qt::Key_Space) << false;
    QTest::newRow("the selected card again") << QList<int>{6, 6} << int(Qt::Key_Space) << false;
    QTest::newRow("two reserve cards") << QList<int>{49, 50} << int(Qt::Key_Space) << false;
    QTest::newRow("a reserve card and a column card") << QList<int>{49, 36} << int(Qt::Key_Space) << false;
    QTest::newRow("a won game refuses") << QList<int>{49, 50} << int(Qt::Key_Space) << true;
}

Played TestTableKeyboard::Play(const QList<int> &cards, int key, bool keyboard, bool won)
{
    BoardState b = AcesPairBoard();
    b.Cgagne = won;
    Start(b);
    TForm1 &f = Form();
    for (int s : cards) {
        if (keyboard) {
            f.Keyboard()->FocusOn(s);
            Key(key);
        } else {
            Click(f, s);
            QCoreApplication::processEvents();
        }
    }
    return {f.Board().Slots(),  f.Board().SelectionActive, f.Board().FirstSelectedSlot,
            f.Board().LastMove, f.Board().Cgagne,          Log,
            t_.clock.waits};
}

// Space or Enter on a card is a click on it, refusals included: the same board, the
// same sounds and flashes.
void TestTableKeyboard::sameAsAClick()
{
    QFETCH(QList<int>, cards);
    QFETCH(int, key);
    QFETCH(bool, won);
    const Played byKeyboard = Play(cards, key, true, won);
    cleanup();
    init();
    const Played byMouse = Play(cards, key, false, won);
    QCOMPARE(byKeyboard.log, byMouse.log);
    QCOMPARE(byKeyboard.waits, byMouse.waits);
    QVERIFY(byKeyboard == byMouse);
}

// The arrows and Space alone: a pair removed, and the focus on the card it uncovered.
void TestTableKeyboard::pairByKeyboardAlone()
{
    Start(AcesPairBoard());
    TForm1 &f = Form();
    Key(Qt::Key_Space); // the ace of clubs, where the focus rests at open
    QVERIFY(f.Sprite(6)->Inverted());
    Key(Qt::Key_Right);
    Key(Qt::Key_Space); // the ace of diamonds
    QCOMPARE(f.Board().nCardArray[6], NoCard);
    QCOMPARE(f.Board().nCardArray[12], NoCard);
    QVERIFY(!f.SpriteVisible(6) && !f.SpriteVisible(12));
    QCOMPARE(f.Board().LastMove, (std::array<std::int32_t, 2>{12, 6}));
    QCOMPARE(f.Keyboard()->FocusSlot(), 11);
    QVERIFY(f.Keyboard()->Ring()->isVisible());
}

void TestTableKeyboard::ctrlZUndoes()
{
    Start(AcesPairBoard());
    TForm1 &f = Form();
    QVERIFY(f.Annulerderniercoup1->shortcut().isEmpty()); // the menu item looks as it did
    const SlotArrays dealt = f.Board().Slots();
    Click(f, 6);
    Click(f, 12);
    f.DisableGameControls(); // during a long operation the shortcut is silent
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Board().nCardArray[6], NoCard);
    f.EnableGameControls();
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(SameSlots(f.Board().Slots(), dealt));
    QCOMPARE(f.Board().LastMove, (std::array<std::int32_t, 2>{0, 0}));
    // In a won game the undo refuses, as the button does: the two aces are the last pair.
    BoardState last = AcesPairBoard();
    for (int s = 1; s <= TableauSlotCount; ++s) {
        if (s == 6 || s == 12)
            continue;
        last.nCardArray[s] = NoCard;
        last.sCarteLibre[s] = last.sCVisible[s] = 0;
    }
    SaveUndoCopy(last);
    Start(last);
    t_.answerer->Expect([](QWidget *w) { w->close(); }); // "Bravo, vous avez gagné !"
    Click(Form(), 6);
    Click(Form(), 12);
    QVERIFY(Form().Played().Won());
    t_.Settle();
    Form().activateWindow(); // as a window manager gives the window back its keyboard
    QTRY_VERIFY(QApplication::focusWidget());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form().Board().nCardArray[6], NoCard);
}

void TestTableKeyboard::undoLeavesTheFocusOnAFreeCard_data()
{
    QTest::addColumn<bool>("byKeyboard"); // the pair played with the keyboard or the mouse
    QTest::addColumn<int>("undoKey");     // Ctrl+Z, or the undo button
    QTest::newRow("keyboard, Ctrl+Z") << true << int(Qt::Key_Z);
    QTest::newRow("mouse, Ctrl+Z") << false << int(Qt::Key_Z);
    QTest::newRow("keyboard, the button") << true << 0;
}

// The pair's removal leaves the focus on the card it uncovered; the undo lays the
// pair back over that card, and the focus goes to the free card put back.
void TestTableKeyboard::undoLeavesTheFocusOnAFreeCard()
{
    QFETCH(bool, byKeyboard);
    QFETCH(int, undoKey);
    Start(AcesPairBoard());
    TForm1 &f = Form();
    if (byKeyboard) {
        Key(Qt::Key_Space);
        Key(Qt::Key_Right);
        Key(Qt::Key_Space);
    } else {
        Click(f, 6);
        Click(f, 12);
        QCoreApplication::processEvents();
    }
    QCOMPARE(f.Board().nCardArray[12], NoCard);
    QCOMPARE(f.Keyboard()->FocusSlot(), 11);
    QVERIFY(f.Board().sCarteLibre[11]);
    if (undoKey)
        Key(undoKey, Qt::ControlModifier);
    else
        f.BTannul->click();
    QCoreApplication::processEvents();
    QCOMPARE(f.Board().nCardArray[12], CardCode(14));
    QCOMPARE(f.Keyboard()->FocusSlot(), 12);
    QVERIFY(f.Board().sCarteLibre[12]);
    // The ring, where the keyboard shows it, is around the whole card put back.
    if (byKeyboard && undoKey) {
        const int m = FocusRing::Margin;
        QVERIFY(f.Keyboard()->Ring()->isVisible());
        QCOMPARE(f.Keyboard()->Ring()->geometry(), f.Sprite(12)->geometry().adjusted(-m, -m, m, m));
    }
}

void TestTableKeyboard::f11FullScreenAndBack()
{
    Start(AcesPairBoard());
    TForm1 &f = Form();
    const QRect normal = f.OuterBounds();
    Key(Qt::Key_F11);
    QTRY_VERIFY(f.isFullScreen());
    // The settings keep the window's own place and size.
    QCOMPARE(f.OuterBounds(), normal);
    Key(Qt::Key_F11);
    QTRY_VERIFY(!f.isFullScreen());
    // The window system puts the window back; the settings never saw the full screen.
    QTRY_VERIFY(f.frameGeometry().height() < f.screen()->geometry().height());
    QCOMPARE(f.OuterBounds().topLeft(), normal.topLeft());
}

void TestTableKeyboard::keysOfTheGameKeepTheirMeaning()
{
    Start(AcesPairBoard());
    TForm1 &f = Form();
    int level2Deals = 0;
    connect(f.Nouvellepartie1, &QAction::triggered, this, [&] { ++level2Deals; });
    Key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(level2Deals, 1);
    QCOMPARE(QApplication::focusWidget(), Table());
    // F2 stops the replay whatever has the focus.
    f.DealLevel1();
    t_.clock.deferred = true;
    f.ReplaySolution();
    QVERIFY(f.Board().ReplayRunning);
    Key(Qt::Key_F2);
    QCOMPARE(f.Board().ReplayRunning, Flag(0));
    t_.clock.RunPending(); // the replay ends back at the deal
    QVERIFY(!f.Played().ReplayRunning());
    // Esc is still the Quitter button.
    Key(Qt::Key_Escape);
    QTRY_VERIFY(!f.isVisible());
}

QTEST_MAIN(TestTableKeyboard)
#include "tst_table_keyboard.moc"
