// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Notices over the card table, the won notice of a real game, and the About box
// reached from the menu.
#include "base/TextTools.h"
#include "support/TestClock.h"
#include "table/CardSprite.h"
#include "table/ScaledTable.h"
#include "view/TableScale.h"
#include "windows/BoitDial.h"
#include "windows/ChooseDealDialog.h"
#include "windows/TForm1.h"
#include "windows/Uson.h"
#include "windows/dial.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "support/Boards.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/ModalSettle.h"
#include "support/TableClicks.h"

namespace {

} // namespace

// Drives a real TForm1 through its notices, the end of a game, the About box and the deal dialog,
// and compares positions, texts, fonts and sounds with fixed numbers. Each test gets a fresh
// window and settings folder from init, and cleanup takes them down. To meet a dialog, a test
// first gives the answerer a callback, then triggers the dialog, then calls Settle; the callback
// reads the open box and closes it, and the checks run afterwards on the copied values. Boxes,
// dialogs and sounds leave lines in the shared Log, so one comparison shows what happened and in
// which order.
class TestNoticesAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noticePosition_data();
    void noticePosition();
    void lowerAsciiLetters_data();
    void lowerAsciiLetters();
    void noticeOverTheTable_data();
    void noticeOverTheTable();
    void keysCloseTheNotice_data();
    void keysCloseTheNotice();
    void wonNoticeAfterTheLastPair_data();
    void wonNoticeAfterTheLastPair();
    void aboutFromTheMenu_data();
    void aboutFromTheMenu();
    void noticeFollowsTheTable_data();
    void noticeFollowsTheTable();
    void dialogsFollowTheTable();

private:
    SilentSounds sounds_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ModalAnswerer> answerer_;
    std::unique_ptr<TForm1> form_;
    // The window's seams hold the addresses of the clock and of the random source, so both must
    // live as long as form_ does. init does not make them anew: the same objects serve one test
    // after another.
    TestClock clock_;
    ScriptedRandom random_{{}, 5};
};

// The answerer exists before the window does, and the window is built on seams that point into the
// temporary folder. Waiting for exposure matters because the tests read real frame positions. Log
// is cleared last, so that lines written during start-up don't count in a test's comparison.
void TestNoticesAbout::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    answerer_ = std::make_unique<ModalAnswerer>();
    TableSeams seams = SeamsFor(&clock_, &random_, dir_->filePath("vellomar.ini"));
    sounds_.Into(seams);
    form_ = std::make_unique<TForm1>(seams);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    Log.clear();
}

// The window goes first, while the answerer and the settings folder still exist. The comparison
// then catches a test that announced an answer for a dialog which never came.
void TestNoticesAbout::cleanup()
{
    form_.reset();
    QCOMPARE(answerer_->Pending(), 0);
    answerer_.reset();
    dir_.reset();
}

void TestNoticesAbout::noticePosition_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("expected");
    // The box's corner is the window's corner plus 300 across and 200 down: 100 + 300 = 400, 50 +
    // 200 = 250.
    QTest::newRow("main at 100,50") << QRect(100, 50, 800, 570) << QPoint(400, 250);
    // -350 + 300 = -50 is below zero, so this axis takes the middle of the screen instead: (800 -
    // 200) / 2 = 300. The other axis is decided by itself and keeps 50 + 200 = 250.
    QTest::newRow("left -350: centred across") << QRect(-350, 50, 800, 570) << QPoint(300, 250);
    QTest::newRow("top -250: centred down") << QRect(100, -250, 800, 570) << QPoint(400, 250);
    QTest::newRow("both below zero") << QRect(-400, -300, 800, 570) << QPoint(300, 250);
    // -300 + 300 and -200 + 200 are both 0, and 0 is kept: centring starts below zero, not at it.
    QTest::newRow("offset exactly zero stays") << QRect(-300, -200, 800, 570) << QPoint(0, 0);
    // 700 + 300 = 1000 and 500 + 200 = 700 lie outside the 800 x 600 screen and are still
    // expected: only the left and top sides lead to centring.
    QTest::newRow("near the right edge: not kept on screen") << QRect(700, 500, 800, 570) << QPoint(1000, 700);
}

void TestNoticesAbout::noticePosition()
{
    QFETCH(QRect, main);
    QFETCH(QPoint, expected);
    // A 200 x 100 box on an 800 x 600 screen.
    QCOMPARE(NoticePosition(main, QSize(200, 100), QRect(0, 0, 800, 600)), expected);
}

void TestNoticesAbout::lowerAsciiLetters_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("capitals") << "/Jeux/Partie.VLM"
                              << "/jeux/partie.vlm";
    // Only the T changes. toStdString gives UTF-8, where É and Ç take two bytes each, so a
    // conversion that touched bytes outside A to Z could spoil the letter.
    QTest::newRow("accented capitals stay") << QStringLiteral("/ÉTÉ/Ça.vlm") << QStringLiteral("/ÉtÉ/Ça.vlm");
    QTest::newRow("backslashes and digits") << "C:\\Jeux\\Partie2.VLM"
                                            << "c:\\jeux\\partie2.vlm";
}

void TestNoticesAbout::lowerAsciiLetters()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(LowerAsciiLetters(path.toStdString())), shown);
}

void TestNoticesAbout::noticeOverTheTable_data()
{
    QTest::addColumn<QPoint>("mainAt");
    QTest::newRow("main at 100,50") << QPoint(100, 50);
    QTest::newRow("main left -350") << QPoint(-350, 50);
}

void TestNoticesAbout::noticeOverTheTable()
{
    QFETCH(QPoint, mainAt);
    TForm1 &f = *form_;
    f.SetOuterBounds(QRect(mainAt, QSize(800, 570)));
    // The positions below are counted from mainAt, so the window system must really have put the
    // frame there, even at a negative left.
    QCOMPARE(f.frameGeometry().topLeft(), mainAt);
    QRect frame;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
    // The callback only copies values. A QCOMPARE that failed in here would return from the lambda
    // alone, leaving the box open and the test running on.
    answerer_->Expect([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        frame = box->frameGeometry();
        title = box->windowTitle();
        icon = box->icon();
        modal = box->isModal();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        Accept(box);
    });
    // The not-found notice of a long path: a box wide enough to show whether it is centred.
    const QString text =
        QStringLiteral("Le fichier /home/joueur/documents/parties/de/vellomar/partie.vlm n'existe pas.");
    f.ShowNotice(text);
    Settle(*answerer_);
    QCOMPARE(Log, QStringList{"box Information|" + text});
    QCOMPARE(title, QStringLiteral("Information"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QStringList{"OK"});
    QVERIFY(modal);
    QCOMPARE(frame.top(), mainAt.y() + 200);
    // In the second row -350 + 300 = -50, so the box is centred across, while its top stays at 50
    // + 200 = 250 as in the first row.
    if (mainAt.x() + 300 >= 0) {
        QCOMPARE(frame.left(), mainAt.x() + 300);
    } else {
        // Centred across the screen; the box's frame may be counted or not.
        const QRect screen = f.screen()->geometry();
        QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 2, qPrintable(QString::number(frame.left())));
    }
}

void TestNoticesAbout::keysCloseTheNotice_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestNoticesAbout::keysCloseTheNotice()
{
    QFETCH(int, key);
    // Only the key is sent, with no Accept after it, so the box has to close through its own
    // handling of that key.
    answerer_->Expect([key](QWidget *w) { QTest::keyClick(w, Qt::Key(key)); });
    int closed = 0;
    form_->ShowNotice(QStringLiteral("Fermez-moi"), [&closed] { ++closed; });
    // Open, and the game goes on under it: what follows the notice waits until it is closed.
    QVERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QCOMPARE(closed, 0);
    Settle(*answerer_);
    // Closed by the key itself: nothing had to be closed for the test.
    QCOMPARE(Log, QStringList{"box Information|Fermez-moi"});
    // What was passed to ShowNotice runs once for the notice, whichever key closed it.
    QCOMPARE(closed, 1);
}

void TestNoticesAbout::wonNoticeAfterTheLastPair_data()
{
    QTest::addColumn<bool>("sound");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off") << false;
}

void TestNoticesAbout::wonNoticeAfterTheLastPair()
{
    QFETCH(bool, sound);
    TForm1 &f = *form_;
    f.SetOuterBounds(QRect(100, 50, 800, 570));
    f.MnuSon->setChecked(sound);
    f.BTnouvelle->click();
    const int pairs = PairCount(f.Board());
    // The solution is read from its end: pair k is entries 2k and 2k - 1, so with 26 pairs the
    // first clicks would go to entries 52 and 51. Stopping at k = 2 leaves one pair on the table,
    // and the game is not yet won.
    for (int k = pairs; k >= 2; --k) {
        Click(f, f.Board().nSolution[2 * k]);
        Click(f, f.Board().nSolution[2 * k - 1]);
    }
    QCOMPARE(int(f.Board().Cgagne), 0);
    // Forgets what the new game and the earlier pairs logged; the comparison below must see the
    // last pair alone.
    Log.clear();
    QPoint place;
    answerer_->Expect([&](QWidget *w) {
        place = w->pos();
        Accept(w);
    });
    Click(f, f.Board().nSolution[2]);
    Click(f, f.Board().nSolution[1]);
    Settle(*answerer_);
    const QString notice = QStringLiteral("box Information|Bravo, vous avez gagné !");
    if (sound)
        QCOMPARE(Log, (QStringList{"sound 6", notice}));
    else
        QCOMPARE(Log, QStringList{notice});
    // The won notice follows the same rule as the others: 100 + 300 and 50 + 200.
    QCOMPARE(place, QPoint(400, 250));
    QCOMPARE(int(f.Board().Cgagne), 1);
}

void TestNoticesAbout::aboutFromTheMenu_data()
{
    QTest::addColumn<bool>("sound");
    QTest::newRow("sound on: sound 2, then the box") << true;
    QTest::newRow("sound off: the box alone") << false;
}

void TestNoticesAbout::aboutFromTheMenu()
{
    QFETCH(bool, sound);
    TForm1 &f = *form_;
    // On the stack with the main window as parent: it is destroyed when the test ends, before
    // cleanup deletes form_, and leaves its parent's list of children then, so it is not deleted
    // twice.
    TForm2 about(&f);
    f.SetOtherWindows(&about, nullptr, nullptr);
    f.MnuSon->setChecked(sound);
    bool shownModal = false;
    answerer_->Expect([&](QWidget *w) {
        // Read while the box is open, since the click on the next line closes it.
        shownModal = w == &about && about.isModal();
        about.Button1->click();
    });
    f.Apropos1->trigger();
    Settle(*answerer_);
    QCOMPARE(Log, sound ? (QStringList{"sound 2", "dialog Form2"}) : QStringList{"dialog Form2"});
    QVERIFY(shownModal);
    QVERIFY(about.isHidden());
}

namespace {

// Where a box's corner lies on the table, in the table's design coordinates.
QPointF OnTable(const TForm1 &f, const QPoint &corner)
{
    const ScaledTable *table = f.TableArea();
    const TableScale &s = table->Scale();
    // Undoes the drawing in reverse: first the margin, then the scale. With a margin of 100 and a
    // scale of 2, a corner 700 pixels into the area is at (700 - 100) / 2 = 300 on the table.
    const QPointF inArea = QPointF(corner - table->mapToGlobal(QPoint(0, 0)));
    return {(inArea.x() - s.left) / s.scale, (inArea.y() - s.top) / s.scale};
}

// A font's size in its own unit, whichever it has.
qreal FontSize(const QFont &font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); }

} // namespace

void TestNoticesAbout::noticeFollowsTheTable_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("twice the size") << QSize(1600, 1140);
    QTest::newRow("wider than the design: the table centred across") << QSize(1900, 700);
    QTest::newRow("taller than the design: the table centred down") << QSize(900, 1300);
    QTest::newRow("a 1920 x 1080 screen") << QSize(1920, 1080);
}

// At any size the notice lies on the same point of the table as at the design size
// (left + 300, top + 200 there), and its text is as large as the table's menus.
void TestNoticesAbout::noticeFollowsTheTable()
{
    QFETCH(QSize, size);
    TForm1 &f = *form_;
    // Shows a notice, closes it and returns its corner. The font goes out through the pointer,
    // copied while the box still exists.
    const auto noticeAt = [&](QFont *font) {
        QPoint corner;
        answerer_->Expect([&](QWidget *w) {
            corner = w->frameGeometry().topLeft();
            *font = w->font();
            Accept(w);
        });
        f.ShowNotice(QStringLiteral("Bravo, vous avez gagné !"));
        Settle(*answerer_);
        return corner;
    };
    f.SetOuterBounds(QRect(40, 30, 800, 570));
    QFont designFont;
    const QPoint designCorner = noticeAt(&designFont);
    QCOMPARE(designCorner, QPoint(340, 230));
    const QPointF designPoint = OnTable(f, designCorner);

    f.SetOuterBounds(QRect(QPoint(40, 30), size));
    // The table area gets its new size through layout events, so the scale may be stale until both
    // sizes agree.
    QTRY_COMPARE(f.TableArea()->size(), f.centralWidget()->size());
    QCoreApplication::processEvents();
    QFont font;
    const QPointF point = OnTable(f, noticeAt(&font));
    // One design unit of slack covers rounding to whole pixels: at scale 2 a pixel is half a unit.
    QVERIFY2(qAbs(point.x() - designPoint.x()) <= 1 && qAbs(point.y() - designPoint.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2 against %3, %4")
                            .arg(point.x())
                            .arg(point.y())
                            .arg(designPoint.x())
                            .arg(designPoint.y())));
    const double scale = ChromeScale(SizeOf(f.size()));
    // Without growth the font comparison below would also hold for a notice that ignores the
    // scale.
    QVERIFY(scale > 1);
    QVERIFY(qAbs(FontSize(font) - FontSize(designFont) * scale) <= 1);
}

// The menus, the About box and the deal dialog grow with the window, and are
// as they were made once it is back at the design size.
void TestNoticesAbout::dialogsFollowTheTable()
{
    TForm1 &f = *form_;
    TForm2 about(&f);
    f.SetOtherWindows(&about, nullptr, nullptr);
    f.MnuSon->setChecked(false);
    // The references are taken before the first resize. Read later, they would already carry a
    // scale.
    const QFont menuFont = f.MnuFichier->font();
    const QFont dealFont = ChooseDealDialog().font();
    const int radio = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    // The large size must come first: the second pass then shows that everything shrinks back, and
    // leaves the window ready for the last comparison.
    for (const double scale : {3.8, 1.0}) {
        f.SetOuterBounds(QRect(0, 0, qRound(800 * scale), qRound(570 * scale)));
        QTRY_COMPARE(ChromeScale(SizeOf(f.size())) > 1, scale > 1);
        QCoreApplication::processEvents();
        // Computed from the size the window really has, which need not be the one asked for.
        const double now = ChromeScale(SizeOf(f.size()));
        QVERIFY(qAbs(FontSize(f.MnuFichier->font()) - FontSize(menuFont) * now) <= 1);
        QVERIFY(qAbs(FontSize(f.MnuLangue->font()) - FontSize(menuFont) * now) <= 1);
        QVERIFY(qAbs(f.menuBar()->font().pixelSize() - 11 * now) <= 1);
        // Each caption drawn whole (not cut short with an ellipsis) beside its mark.
        QMenu *looks = f.MnuApparence;
        looks->popup(f.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(looks));
        const QImage picture = looks->grab().toImage();
        for (QAction *a : looks->actions()) {
            const QRect row = looks->actionGeometry(a);
            // The background colour is taken near the row's right end, at mid-height, and serves
            // as the reference for finding ink.
            const QColor ground = picture.pixelColor(row.right() - 2, row.center().y());
            int first = -1, last = -1;
            // Starts beyond the mark, so that its ink isn't taken for text: for a row 20 high, 15
            // + 6 = 21 pixels in. first and last end up as the outermost columns with ink.
            for (int x = row.left() + int(row.height() * 0.79) + 6; x < row.right() - 2; ++x)
                for (int y = row.top(); y <= row.bottom(); ++y)
                    if (qAbs(picture.pixelColor(x, y).lightness() - ground.lightness()) > 80) {
                        first = first < 0 ? x : first;
                        last = x;
                    }
            // The & only marks the shortcut letter and is not drawn as such, so it is taken out
            // before measuring.
            const int caption = QFontMetrics(looks->font()).horizontalAdvance(QString(a->text()).remove(u'&'));
            // A row without ink keeps -1 and -1, which gives a width of 1 and fails for an
            // ordinary caption. Two pixels of slack allow for the blank edges of the letters.
            QVERIFY2(last - first + 1 >= caption - 2,
                     qPrintable(QStringLiteral("%1: %2 of %3").arg(a->text()).arg(last - first + 1).arg(caption)));
        }
        looks->hide();
        // The marks of the dialogs grow with their texts.
        QCOMPARE(QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth), qRound(radio * now));
        QSize aboutSize;
        int aboutText = 0;
        answerer_->Expect([&](QWidget *w) {
            aboutSize = w->size();
            aboutText = about.Label1->font().pixelSize();
            about.Button1->click();
        });
        f.Apropos1->trigger();
        Settle(*answerer_);
        // 347 x 198 is the box at scale 1; at scale 2 it would have to be 694 x 396.
        QCOMPARE(aboutSize, QSize(qRound(347 * now), qRound(198 * now)));
        QCOMPARE(aboutText, qRound(11 * now));
        QFont deal;
        answerer_->Expect([&](QWidget *w) {
            deal = w->font();
            qobject_cast<ChooseDealDialog *>(w)->CancelButton->click();
        });
        f.MnuChoisirDonne->trigger();
        Settle(*answerer_);
        QVERIFY(qAbs(FontSize(deal) - FontSize(dealFont) * now) <= 1);
    }
    // Exact equality this time, with no slack: back at the design size the menu font must be the
    // original one.
    QCOMPARE(f.MnuFichier->font(), menuFont);
}

QTEST_MAIN(TestNoticesAbout)
#include "tst_notices_about.moc"
