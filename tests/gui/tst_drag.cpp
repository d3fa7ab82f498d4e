// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging a card onto its pair on the real table, in the classic look and a modern
// one: a drop on a free card plays exactly what two clicks play, refusals included;
// a drop anywhere else changes nothing; a press and release without moving is still
// a click; and no card is picked up during the replay.
#include "persistence/SettingsFile.h"
#include "support/Boards.h"
#include "support/SettingsFiles.h"
#include "support/TableClicks.h"
#include "support/TableWindows.h"
#include "table/CardSprite.h"
#include "table/ScaledTable.h"
#include "table/TableMotion.h"
#include "view/TableLayout.h"
#include "windows/TForm1.h"
#include <QtTest>

Q_DECLARE_METATYPE(Look)

namespace {

// Everything a click may change.
struct Played {
    SlotArrays board;
    Flag selection;
    int firstSelected;
    std::array<std::int32_t, 2> lastMove;
    QStringList log;
    std::vector<int> waits;
    bool operator==(const Played &) const = default;
};

// A point on the part of a slot's card that shows, in the table's coordinates.
QPoint OnCard(int slot)
{
    const SlotPlace p = SlotGeometry(slot);
    return QPoint(p.left + 35, p.top + (IsTableauSlot(slot) && !IsColumnBottom(slot) ? 15 : 48));
}

} // namespace

class TestDrag : public QObject {
    Q_OBJECT
private slots:
    void init() { t_.Init(); }
    void cleanup() { t_.Cleanup(); }

    void dropPlaysTwoClicks_data();
    void dropPlaysTwoClicks();
    void dropElsewhereChangesNothing_data();
    void dropElsewhereChangesNothing();
    void plainClickStaysAClick();
    void cardSelectedBeforeIsLetGo();
    void refusedDuringTheReplay();

private:
    void Start(Look look, const BoardState &board = AcesPairBoard());
    Played Now();
    // Presses on the card of `from`, moves past the drag distance, then to `to` (a point
    // of the table) and lets go there. The moves go to the card pressed, as the mouse's
    // grab sends them.
    void Drag(int from, QPoint to);
    TForm1 &Form() { return t_.w->form1; }

    TableWindows t_{5};
};

void TestDrag::Start(Look look, const BoardState &board)
{
    MainWindowSettings s;
    s.sauvAuto = true;
    s.look = look;
    QVERIFY(SaveMainSettings(t_.SettingsFile(), s, board, nullptr));
    t_.Open();
    Form().MnuSon->setChecked(true);
    QCoreApplication::processEvents();
}

Played TestDrag::Now()
{
    const BoardState &b = Form().Board();
    return {b.Slots(), b.SelectionActive, b.FirstSelectedSlot, b.LastMove, Log, t_.clock.waits};
}

void TestDrag::Drag(int from, QPoint to)
{
    CardSprite *s = Form().Sprite(from);
    const QPoint start = s->mapFromParent(OnCard(from));
    QTest::mousePress(s, Qt::LeftButton, {}, start);
    QTest::mouseMove(s, start + QPoint(QApplication::startDragDistance() + 2, 0));
    QTest::mouseMove(s, s->mapFromParent(to));
    QTest::mouseRelease(s, Qt::LeftButton, {}, s->mapFromParent(to));
    QCoreApplication::processEvents();
}

void TestDrag::dropPlaysTwoClicks_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("removed");
    for (const Look look : {Look::Classic, Look::Modern}) {
        const QByteArray name = QByteArray::fromStdString(LookKey(look));
        QTest::newRow(name + ": two aces") << look << 6 << 12 << true;
        QTest::newRow(name + ": a column card onto a reserve card") << look << 24 << 50 << true;
        QTest::newRow(name + ": a reserve card onto a column card") << look << 49 << 36 << true;
        QTest::newRow(name + ": another rank, refused") << look << 6 << 18 << false;
        QTest::newRow(name + ": two reserve cards, refused") << look << 49 << 52 << false;
    }
}

void TestDrag::dropPlaysTwoClicks()
{
    QFETCH(Look, look);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, removed);
    Start(look);
    Click(Form(), from);
    Click(Form(), to);
    const Played clicked = Now();
    QCOMPARE(Form().Board().LastMove[0] == to, removed);
    QVERIFY(removed || clicked.waits.size() == 4); // a refused pair flashes both cards
    t_.w.reset();
    t_.clock.waits.clear();

    Start(look);
    Drag(from, OnCard(to));
    QCOMPARE(Now(), clicked);
    QVERIFY(!Form().Sprite(from)->Concealed());
}

void TestDrag::dropElsewhereChangesNothing_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<int>("from");
    QTest::addColumn<QPoint>("to");
    for (const Look look : {Look::Classic, Look::Dark}) {
        const QByteArray name = QByteArray::fromStdString(LookKey(look));
        QTest::newRow(name + ": the felt") << look << 6 << QPoint(20, 380);
        QTest::newRow(name + ": a covered card of its rank") << look << 12 << OnCard(27); // the ace of hearts
        QTest::newRow(name + ": a covered card") << look << 6 << OnCard(17);
        QTest::newRow(name + ": the card itself") << look << 6 << OnCard(6) + QPoint(0, 20);
        QTest::newRow(name + ": a button") << look << 6 << QPoint(160, 430);
        QTest::newRow(name + ": from a covered card") << look << 5 << OnCard(12);
    }
}

void TestDrag::dropElsewhereChangesNothing()
{
    QFETCH(Look, look);
    QFETCH(int, from);
    QFETCH(QPoint, to);
    Start(look);
    Click(Form(), 18); // a card selected before stays selected
    Log.clear();
    const Played before = Now();
    Drag(from, to);
    QCOMPARE(Now(), before);
    QCOMPARE(Form().Sprite(from)->Concealed(), false);
    QVERIFY(!Form().Motion() || !Form().Motion()->Dragging());
}

void TestDrag::plainClickStaysAClick()
{
    Start(Look::Classic);
    CardSprite *s = Form().Sprite(6);
    // A hand that shakes a little while clicking: less than the drag distance.
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(30, 40));
    QTest::mouseMove(s, QPoint(31, 41));
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(31, 41));
    QCOMPARE(Form().Board().SelectionActive, Flag(1));
    QCOMPARE(Form().Board().FirstSelectedSlot, 6);
    QVERIFY(!Form().Motion() || !Form().Motion()->Dragging());
}

void TestDrag::cardSelectedBeforeIsLetGo()
{
    Start(Look::Modern);
    Click(Form(), 18);
    Drag(6, OnCard(12));
    QCOMPARE(Form().Board().LastMove[0], 12);
    QCOMPARE(Form().Board().LastMove[1], 6);
    QCOMPARE(Form().Board().SelectionActive, Flag(0));
    QCOMPARE(Form().Sprite(18)->Mark(), CardMark::None);
    QCOMPARE(Form().Board().nCardArray[18], CardCode(18));
}

void TestDrag::refusedDuringTheReplay()
{
    Start(Look::Classic, HandDealtLevel1Board());
    TForm1 &f = Form();
    f.MnuSon->setChecked(false);
    const int pairs = PairCount(f.Board());
    // At the first wait of the replay: its first card is shown selected, its pair is free.
    const int first = f.Board().nSolution[2 * pairs], second = f.Board().nSolution[2 * pairs - 1];
    std::optional<Played> before, after;
    t_.clock.onWait = [&](int) {
        if (before)
            return;
        before = Now();
        Drag(second, OnCard(first));
        after = Now();
        f.teteClick(); // the replay stops at the next step
    };
    f.ReplaySolution();
    QVERIFY(before && after);
    QCOMPARE(*after, *before);
}

QTEST_MAIN(TestDrag)
#include "tst_drag.moc"
