// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the real table paints, at the design size and larger: a region painted one
// rectangle at a time (as a frame of the motion is) shows exactly what the whole table
// shows there, cards in flight, pile and stack included; no frame of a deal, a pair or
// an undo paints the whole table again, and the cards in flight stay above every card;
// and the picture each sprite keeps at the table's scale is painted again after a
// change of scale, look, four colours or language. Time is the fake clock's.
#include "art/ModernCardArt.h"
#include "art/PictureSet.h"
#include "persistence/SettingsFile.h"
#include "support/Boards.h"
#include "support/SettingsFiles.h"
#include "support/TableClicks.h"
#include "support/TableWindows.h"
#include "table/CardSprite.h"
#include "table/ScaledTable.h"
#include "table/TableMotion.h"
#include "windows/TForm1.h"
#include <QAction>
#include <QPaintEvent>
#include <QtTest>
#include <functional>

Q_DECLARE_METATYPE(Look)

namespace {

// What a table paints, frame by frame: the region of each paint event it receives.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget *table) : table_(table) { table->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == table_ && event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    QWidget *table_;
};

// A region of many small rectangles over the whole table: a checkerboard.
QRegion Checkerboard(QSize size, int cell)
{
    QRegion region;
    for (int y = 0; y < size.height(); y += cell)
        for (int x = (y / cell) % 2 * cell; x < size.width(); x += 2 * cell)
            region += QRect(x, y, cell, cell);
    return region;
}

// The index of a child among its siblings: the later, the higher it stands.
qsizetype StackIndex(const QWidget *w) { return w->parentWidget()->children().indexOf(w); }

} // namespace

class TestTablePainting : public QObject {
    Q_OBJECT
private slots:
    void init() { t_.Init(); }
    void cleanup() { t_.Cleanup(); }

    void piecesShowTheWhole_data();
    void piecesShowTheWhole();
    void noFrameRepaintsTheWholeTable_data();
    void noFrameRepaintsTheWholeTable();
    void picturesFollowEveryChange_data();
    void picturesFollowEveryChange();

private:
    void Start(Look look, QSize size, bool four = false);
    TForm1 &Form() { return t_.w->form1; }
    // The motion moved on by one 60 Hz frame, and the frame painted.
    void Frame();

    TableWindows t_{29};
};

void TestTablePainting::Start(Look look, QSize size, bool four)
{
    MainWindowSettings s;
    s.sauvAuto = true;
    s.look = look;
    s.quatreCouleurs = four;
    s.indicateurSolution = false; // no solver thread between the frames
    QVERIFY(SaveMainSettings(t_.SettingsFile(), s, AcesPairBoard(), nullptr));
    t_.Open();
    Form().resize(size);
    QTRY_COMPARE(Form().size(), size);
    QCoreApplication::processEvents();
}

void TestTablePainting::Frame()
{
    t_.clock.now += TableMotion::FrameMs;
    if (TableMotion *motion = Form().Motion())
        motion->Tick();
    QCoreApplication::processEvents();
}

void TestTablePainting::piecesShowTheWhole_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("moment");
    for (const QSize size : {QSize(DesignWindowWidth, DesignWindowHeight), QSize(1500, 1000)}) {
        const QByteArray at = size.width() == DesignWindowWidth ? " at the design size" : " at 1500 x 1000";
        QTest::newRow("Classique, still" + at) << Look::Classic << size << "still";
        QTest::newRow("Moderne, a deal in the air" + at) << Look::Modern << size << "deal";
        QTest::newRow("Sombre, a deal in the air" + at) << Look::Dark << size << "deal";
        QTest::newRow("Moderne, a pair on its way to the pile" + at) << Look::Modern << size << "pair";
        QTest::newRow("Moderne, a pair coming back" + at) << Look::Modern << size << "undo";
    }
}

void TestTablePainting::piecesShowTheWhole()
{
    QFETCH(Look, look);
    QFETCH(QSize, size);
    QFETCH(QString, moment);
    Start(look, size);
    TForm1 &f = Form();
    // An emptied column and a pile of two: the felt has something of its own to show.
    Click(f, 6);
    Click(f, 12);
    for (int i = 0; i < 20; ++i)
        Frame();
    if (moment == QLatin1String("deal")) {
        f.DealLevel2();
        for (int i = 0; i < 8; ++i)
            Frame();
        QVERIFY(f.Motion()->CardsInFlight() > 0);
    } else if (moment == QLatin1String("pair")) {
        Click(f, 24);
        Click(f, 50);
        Frame();
        Frame();
        QCOMPARE(f.Motion()->FlyingToPile(), 2);
    }
    ScaledTable *table = f.TableArea();
    const QRegion pieces = Checkerboard(table->size(), 23);
    QVERIFY(pieces.rectCount() > 100);
    const auto compare = [&] {
        QImage whole(table->size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::magenta);
        table->render(&whole);
        QImage piecewise(table->size(), QImage::Format_ARGB32_Premultiplied);
        piecewise.fill(Qt::magenta);
        table->render(&piecewise, QPoint(), pieces);
        int differ = 0;
        for (const QRect &r : pieces)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    differ += whole.pixel(x, y) != piecewise.pixel(x, y) ? 1 : 0;
        return differ;
    };
    if (moment != QLatin1String("undo")) {
        QCOMPARE(compare(), 0);
        return;
    }
    // The first card comes back while the undo waits: looked at half-way, during that wait.
    int differ = -1;
    t_.clock.onWait = [&](int) {
        if (differ >= 0)
            return;
        f.Motion()->Tick();
        QCOMPARE(f.Motion()->CardsInFlight(), 1);
        differ = compare();
    };
    f.UndoLastMove();
    QCOMPARE(differ, 0);
}

void TestTablePainting::noFrameRepaintsTheWholeTable_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("command");
    for (const QSize size : {QSize(DesignWindowWidth, DesignWindowHeight), QSize(1600, 1100)}) {
        const QByteArray at = size.width() == DesignWindowWidth ? ", at the design size" : ", at 1600 x 1100";
        QTest::newRow("the first deal" + at) << size << "deal";
        QTest::newRow("a deal after a deal" + at) << size << "deal twice";
        QTest::newRow("a pair" + at) << size << "pair";
        QTest::newRow("an undo" + at) << size << "undo";
        QTest::newRow("a restart of the deal" + at) << size << "restart";
    }
}

void TestTablePainting::noFrameRepaintsTheWholeTable()
{
    QFETCH(QSize, size);
    QFETCH(QString, command);
    Start(Look::Modern, size);
    TForm1 &f = Form();
    ScaledTable *table = f.TableArea();
    const auto play = [&](const std::function<void()> &what) {
        what();
        for (int i = 0; i < 60 && f.Motion()->Busy(); ++i)
            Frame();
        QVERIFY(!f.Motion()->Busy());
    };
    if (command == QLatin1String("deal twice"))
        play([&f] { f.DealLevel2(); });
    if (command == QLatin1String("undo") || command == QLatin1String("restart"))
        play([&f] {
            Click(f, 6);
            Click(f, 12);
        });
    QCoreApplication::processEvents();

    PaintedRegions painted(table);
    if (command.startsWith(QLatin1String("deal")))
        play([&f] { f.DealLevel2(); });
    else if (command == QLatin1String("pair"))
        play([&f] {
            Click(f, 6);
            Click(f, 12);
        });
    else if (command == QLatin1String("undo"))
        play([&f] { f.UndoLastMove(); });
    else
        play([&f] { f.MnuRecommencer->trigger(); });
    QVERIFY(!painted.regions.isEmpty());
    for (const QRegion &region : painted.regions)
        QVERIFY2(!(QRegion(table->rect()) - region).isEmpty(),
                 qPrintable(QStringLiteral("a frame painted the whole table (%1 frames)").arg(painted.regions.size())));
    // The cards in flight pass over every card: no sprite stands above the motion.
    for (int slot = 1; slot <= SlotCount; ++slot)
        QVERIFY2(StackIndex(f.Sprite(slot)) < StackIndex(f.Motion()), qPrintable(QString::number(slot)));
    // And the tableau's cards still lie each over the one above it.
    for (int slot = 2; slot <= TableauSlotCount; ++slot)
        QVERIFY(StackIndex(f.Sprite(slot - 1)) < StackIndex(f.Sprite(slot)));
}

void TestTablePainting::picturesFollowEveryChange_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<QString>("change");
    QTest::newRow("Classique, the window grows") << Look::Classic << "scale";
    QTest::newRow("Moderne, the window grows") << Look::Modern << "scale";
    QTest::newRow("Classique to Moderne") << Look::Classic << "Moderne";
    QTest::newRow("Moderne to Sombre") << Look::Modern << "Sombre";
    QTest::newRow("Sombre to Classique") << Look::Dark << "Classique";
    QTest::newRow("Moderne, four colours") << Look::Modern << "four colours";
    QTest::newRow("Classique, English") << Look::Classic << "English";
    QTest::newRow("Moderne, English") << Look::Modern << "English";
}

void TestTablePainting::picturesFollowEveryChange()
{
    QFETCH(Look, look);
    QFETCH(QString, change);
    Start(look, QSize(DesignWindowWidth, DesignWindowHeight));
    TForm1 &f = Form();
    Click(f, 6); // one card carries its mark through the change
    if (change == QLatin1String("scale"))
        f.resize(1700, 1200);
    else if (change == QLatin1String("Moderne"))
        f.MnuModerne->trigger();
    else if (change == QLatin1String("Sombre"))
        f.MnuSombre->trigger();
    else if (change == QLatin1String("Classique"))
        f.MnuClassique->trigger();
    else if (change == QLatin1String("four colours"))
        f.MnuQuatreCouleurs->trigger();
    else
        f.MnuEnglish->trigger();
    f.grab(); // every sprite painted, at the table's scale as it is now
    const qreal ratio = f.TableArea()->Scale().scale * f.devicePixelRatioF();
    if (change == QLatin1String("scale"))
        QVERIFY(ratio > 1.5);
    const IndexLetters letters = change == QLatin1String("English") ? IndexLetters::English : IndexLetters::French;
    const std::optional<ModernDeck> deck = ModernDeckOf(f.TableLookNow(), letters);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const CardSprite *s = f.Sprite(slot);
        if (s->isHidden())
            continue;
        const CardCode code = f.Board().nCardArray[slot];
        QCOMPARE(s->PictureId(), code);
        QImage expected;
        if (deck) {
            expected = ModernPicture(code, ratio, *deck, s->Mark());
        } else {
            expected = PicturePixmap(code, ratio, letters).toImage();
            if (s->Mark() != CardMark::None) {
                expected = expected.convertToFormat(QImage::Format_ARGB32);
                expected.invertPixels(QImage::InvertRgb);
            }
        }
        QVERIFY2(qFuzzyCompare(s->Picture().devicePixelRatio(), ratio), qPrintable(QString::number(slot)));
        QVERIFY2(s->Picture() == expected, qPrintable(QString::number(slot)));
    }
    QCOMPARE(f.Sprite(6)->Mark(), CardMark::Selected);
    if (change == QLatin1String("English"))
        f.MnuFrancais->trigger();
}

QTEST_MAIN(TestTablePainting)
#include "tst_table_painting.moc"
