// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Notices over the card table, the won notice of a real game, and the About box
// reached from the menu.
#include "base/TextTools.h"
#include "support/TestClock.h"
#include "table/CardSprite.h"
#include "windows/BoitDial.h"
#include "windows/TForm1.h"
#include "windows/Uson.h"
#include "windows/dial.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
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

private:
    SilentSounds sounds_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ModalAnswerer> answerer_;
    std::unique_ptr<TForm1> form_;
    TestClock clock_;
    ScriptedRandom random_{{}, 5};
};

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
    QTest::newRow("main at 100,50") << QRect(100, 50, 800, 570) << QPoint(400, 250);
    QTest::newRow("left -350: centred across") << QRect(-350, 50, 800, 570) << QPoint(300, 250);
    QTest::newRow("top -250: centred down") << QRect(100, -250, 800, 570) << QPoint(400, 250);
    QTest::newRow("both below zero") << QRect(-400, -300, 800, 570) << QPoint(300, 250);
    QTest::newRow("offset exactly zero stays") << QRect(-300, -200, 800, 570) << QPoint(0, 0);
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
    QCOMPARE(f.frameGeometry().topLeft(), mainAt);
    QRect frame;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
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
    answerer_->Expect([key](QWidget *w) { QTest::keyClick(w, Qt::Key(key)); });
    int closed = 0;
    form_->ShowNotice(QStringLiteral("Fermez-moi"), [&closed] { ++closed; });
    // Open, and the game goes on under it: what follows the notice waits until it is closed.
    QVERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    QCOMPARE(closed, 0);
    Settle(*answerer_);
    // Closed by the key itself: nothing had to be closed for the test.
    QCOMPARE(Log, QStringList{"box Information|Fermez-moi"});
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
    for (int k = pairs; k >= 2; --k) {
        Click(f, f.Board().nSolution[2 * k]);
        Click(f, f.Board().nSolution[2 * k - 1]);
    }
    QCOMPARE(int(f.Board().Cgagne), 0);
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
    TForm2 about(&f);
    f.SetOtherWindows(&about, nullptr, nullptr);
    f.MnuSon->setChecked(sound);
    bool shownModal = false;
    answerer_->Expect([&](QWidget *w) {
        shownModal = w == &about && about.isModal();
        about.Button1->click();
    });
    f.Apropos1->trigger();
    Settle(*answerer_);
    QCOMPARE(Log, sound ? (QStringList{"sound 2", "dialog Form2"}) : QStringList{"dialog Form2"});
    QVERIFY(shownModal);
    QVERIFY(about.isHidden());
}

QTEST_MAIN(TestNoticesAbout)
#include "tst_notices_about.moc"
