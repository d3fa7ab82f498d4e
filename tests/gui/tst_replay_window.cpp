// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic replay in the real windows: the delay dialog, the stop keys,
// the refused close, F4, and the solution window's own commands.
#include "persistence/IniFile.h"
#include "support/TestClock.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "windows/TForm1.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/Uson.h"
#include "windows/dial.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <climits>
#include <deque>
#include <functional>
#include <memory>

#include "support/Boards.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/TableClicks.h"
#include "support/TableWindows.h"

namespace {

// The delay dialog answered "&Continuer", after setting the delay (0: as it opened).
ModalAnswerer::Answer Continue(int delay = 0)
{
    // The delay is captured by value because the answer runs later, when the dialog opens, long
    // after Continue() has returned.
    return [delay](QWidget *w) {
        auto *d = qobject_cast<TTemporise *>(w);
        if (delay)
            d->SetPosition(delay);
        d->Button1->click();
    };
}

const QString WonNotice = QStringLiteral("box Information|Bravo, vous avez gagné !");
const QString RefusedClose = QStringLiteral("box Vellomar|Procédure 'Rejouer en automate' en cours\r\n"
                                            "Appuyez sur 'Ok' puis sur 'F2' pour interrompre.");

// The first control of the main window left disabled; empty when all are enabled.
QString DisabledControl(const TForm1 &f)
{
    // Buttons, menus and single actions are looked at in turn, and the object name of the first
    // one disabled is returned, so that a failing QVERIFY2 can print which control the replay left
    // off.
    for (QPushButton *b : {f.BTnouvelle, f.BTannul, f.BTQuitter, f.Button1, f.Button2})
        if (!b->isEnabled())
            return b->objectName();
    for (QMenu *m : {f.MnuFichier, f.MnuOptions, f.MnuAide})
        if (!m->menuAction()->isEnabled())
            return m->objectName();
    for (QAction *a : {f.Nouvellepartieniveau11, f.Ouvrir1, f.MnuSon, f.Apropos1})
        if (!a->isEnabled())
            return a->objectName();
    return {};
}

} // namespace

// A test that replays queues the answers to the boxes it expects, in the order they will open,
// then starts the replay and calls Settle() before it looks at the board. clock_.waits holds the
// waits asked for, in milliseconds, and clock_.onWait is where a test acts in the middle of a
// replay. Log names the boxes that opened, so comparing it whole also proves that no other box
// appeared.
class TestReplayWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void completeReplay();
    void replayWaitsTheDialogsDelay_data();
    void replayWaitsTheDialogsDelay();
    void delayReadBeforeEachWait();
    void stopDuringReplay_data();
    void stopDuringReplay();
    void stopKeysIdleDoNothing();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void closeDuringReplay_data();
    void closeDuringReplay();
    void replayCommands_data();
    void replayCommands();
    void solutionWindowItems();
    void newGamesHideTheSolutionWindow_data();
    void newGamesHideTheSolutionWindow();
    void closingEndsTheGame_data();
    void closingEndsTheGame();

private:
    // The windows, after the settings file got `settings` (none when empty); a level-1 deal on the table.
    void Start(const QByteArray &settings = {}, bool level1 = true);
    QString SettingsFile() const { return t_.SettingsFile(); }

    TableWindows t_{31};
    // These are references to the members of t_ themselves, so they go on naming the current
    // object when t_ replaces what a pointer holds. Members are initialised in the order they are
    // declared, so t_ must stay above them.
    std::unique_ptr<QTemporaryDir> &dir_ = t_.dir;
    std::unique_ptr<ModalAnswerer> &answerer_ = t_.answerer;
    std::unique_ptr<Windows> &w_ = t_.w;
    TestClock &clock_ = t_.clock;
};

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so no row
// sees the windows or settings of the one before.
void TestReplayWindow::init() { t_.Init(); }

void TestReplayWindow::cleanup() { t_.Cleanup(); }

void TestReplayWindow::Start(const QByteArray &settings, bool level1)
{
    // The settings have to be in the file before the windows are made, so they go in through
    // Open().
    t_.Open(settings);
    if (level1) {
        w_->form1.BTnouvelle->click();
        // Whatever the deal itself caused is forgotten, so that the counts and box lists in the
        // tests begin with their own actions.
        clock_.waits.clear();
        Log.clear();
    }
}

void TestReplayWindow::completeReplay()
{
    Start();
    TForm1 &f = w_->form1;
    // The solution is read from its end: the first pair to play is at 2 * pairs and 2 * pairs - 1,
    // the next at 2 * pairs - 2 and 2 * pairs - 3, and so on. With 26 pairs the first two clicks
    // would be entries 52 and 51.
    const int pairs = PairCount(f.Board());
    // A pair played beforehand: the replay starts from the deal all the same.
    Click(f, f.Board().nSolution[2 * pairs]);
    Click(f, f.Board().nSolution[2 * pairs - 1]);
    // Two boxes are expected in this order: the delay dialog, continued with 1 second, then the
    // notice that the game is won.
    answerer_->Expect(Continue(1));
    answerer_->Expect(Accept);
    f.MnuRejouer->trigger();
    t_.Settle();

    // Two cards a pair with a wait between one card and the next makes one wait fewer than cards:
    // 3 pairs would be 6 cards and 5 waits. The dialog counts in seconds and the clock in
    // milliseconds, hence 1000.
    QCOMPARE(clock_.waits, std::vector<int>(2 * pairs - 1, 1000));
    QCOMPARE(Log, (QStringList{"dialog Temporise", WonNotice}));
    for (int s = 1; s <= TableauSlotCount; ++s) {
        QCOMPARE(f.Board().nCardArray[s], 0);
        QVERIFY(!f.SpriteVisible(s));
    }
    // Reserve slots are not emptied to 0 like the tableau: a played one holds SpentReserveCard,
    // and one the solution did not use still has its dealt card.
    for (int s = FirstReserveSlot; s <= SlotCount; ++s)
        QVERIFY(f.Board().nCardArray[s] == SpentReserveCard || f.Board().nCardArray[s] == f.Board().vSolution[s]);
    QCOMPARE(int(f.Board().Cgagne), 1);
    QCOMPARE(int(f.Board().ReplayRunning), 0);
    const QString disabled = DisabledControl(f);
    QVERIFY2(disabled.isEmpty(), qPrintable(disabled));
    QVERIFY(f.cursor().shape() != Qt::WaitCursor);
    QVERIFY(w_->form3.isVisible());
    QVERIFY(w_->form3.isEnabled());
}

void TestReplayWindow::replayWaitsTheDialogsDelay_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("chosen"); // 0: as the dialog opened
    QTest::addColumn<int>("seconds");
    // A stored delay is brought into the range 1 to 9 when it is read: 15 gives 9, 0 gives 1, and
    // 4 is kept. With nothing stored the dialog opens on 2.
    QTest::newRow("default 2") << QByteArray() << 0 << 2;
    QTest::newRow("9 chosen") << QByteArray() << 9 << 9;
    QTest::newRow("stored 15 reads 9") << QByteArray("[Temporise]\ntempo=15\n") << 0 << 9;
    QTest::newRow("stored 0 reads 1") << QByteArray("[Temporise]\ntempo=0\n") << 0 << 1;
    QTest::newRow("stored 4") << QByteArray("[Temporise]\ntempo=4\n") << 0 << 4;
}

void TestReplayWindow::replayWaitsTheDialogsDelay()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, chosen);
    QFETCH(int, seconds);
    Start(settings);
    TForm1 &f = w_->form1;
    QString shown;
    // The text is read before Continue() can change the position, so it is what the dialog opened
    // with and not what the row chose.
    answerer_->Expect([&](QWidget *w) {
        shown = w_->temporise.Edit1->text();
        Continue(chosen)(w);
    });
    answerer_->Expect(Accept);
    f.MnuRejouerClick();
    t_.Settle();
    // The two rows without settings open on 2, even the one that then chooses 9, so seconds is
    // what the dialog showed only where a delay was stored.
    QCOMPARE(shown.toInt(), settings.isEmpty() ? 2 : seconds); // as it opened
    QCOMPARE(clock_.waits, std::vector<int>(2 * PairCount(f.Board()) - 1, seconds * 1000));
    // The delay stays for the next replay and goes to the settings file at exit.
    w_.reset();
    QCOMPARE(IniFile(SettingsFile()).ReadInteger("Temporise", "tempo", INT_MIN), seconds);
}

void TestReplayWindow::delayReadBeforeEachWait()
{
    Start();
    TForm1 &f = w_->form1;
    // The position changes during the second wait, whose length is already settled. With 3 chosen
    // at the start, the list must read 3000, 3000, then 5000 to the end; a delay read once at the
    // start would give 3000 throughout.
    clock_.onWait = [this](int) {
        if (clock_.waits.size() == 2)
            w_->temporise.SetPosition(5);
    };
    answerer_->Expect(Continue(3));
    answerer_->Expect(Accept);
    f.MnuRejouerClick();
    t_.Settle();
    // Filled with the new delay first, then the two waits before the change are put back to the
    // old one.
    std::vector<int> expected(2 * PairCount(f.Board()) - 1, 5000);
    expected[0] = expected[1] = 3000;
    QCOMPARE(clock_.waits, expected);
}

void TestReplayWindow::stopDuringReplay_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F2") << "F2";
    QTest::newRow("Shift+F2") << "Shift+F2";
    QTest::newRow("Ctrl+F2") << "Ctrl+F2";
    QTest::newRow("Ctrl+Alt+Shift+F2") << "Ctrl+Alt+Shift+F2";
    QTest::newRow("click on the face") << "face";
    QTest::newRow("F2 in the solution window") << "F2 in the solution window";
}

void TestReplayWindow::stopDuringReplay()
{
    QFETCH(QString, how);
    Start();
    TForm1 &f = w_->form1;
    // A copy, not a reference: f.Board() changes as the replay plays, and the deal is needed
    // afterwards for comparison.
    const BoardState deal = f.Board();
    int stateDuringWait = -1;
    clock_.onWait = [&](int) {
        // The hook runs at each wait, but the stop is sent just once, in the third.
        if (clock_.waits.size() != 3)
            return;
        // Kept in a variable and compared after the replay, because a failing QCOMPARE in here
        // would return from the lambda only and the test would run on.
        stateDuringWait = f.Board().ReplayRunning;
        if (how == "face")
            QTest::mouseClick(f.tete, Qt::LeftButton);
        else if (how == "F2 in the solution window")
            QTest::keyClick(&w_->form3, Qt::Key_F2);
        else
            QTest::keyClick(&f, Qt::Key_F2,
                            how == "Shift+F2"                ? Qt::ShiftModifier
                                : how == "Ctrl+F2"           ? Qt::ControlModifier
                                : how == "Ctrl+Alt+Shift+F2" ? Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier
                                                             : Qt::KeyboardModifiers());
    };
    // Just the delay dialog is expected: a stopped replay must not end with the winning notice.
    answerer_->Expect(Continue(2));
    f.MnuRejouer->trigger();
    t_.Settle();

    QCOMPARE(stateDuringWait, 1);
    // The click that ended the third wait is still made, and the loop stops there.
    QCOMPARE(clock_.waits.size(), std::size_t(3));
    QCOMPARE(Log, QStringList{"dialog Temporise"});
    const BoardState &b = f.Board();
    // The pairs the replay had already played are undone: the board is back at the deal, with no
    // selection, no last move to cancel and every card visible and upright.
    QCOMPARE(b.nCardArray, deal.vSolution);
    QCOMPARE(b.sCarteLibre, deal.sCarteLibre);
    QCOMPARE(int(b.Cgagne), 0);
    QCOMPARE(int(b.SelectionActive), 0);
    QCOMPARE(b.LastMove, (std::array<std::int32_t, 2>{0, 0}));
    QCOMPARE(int(b.ReplayRunning), 0);
    for (int s = 1; s <= SlotCount; ++s) {
        QVERIFY(f.SpriteVisible(s));
        QVERIFY(!f.Sprite(s)->Inverted());
    }
    QVERIFY(w_->form3.isVisible());
    QVERIFY(w_->form3.isEnabled());
    const QString disabled = DisabledControl(f);
    QVERIFY2(disabled.isEmpty(), qPrintable(disabled));
}

void TestReplayWindow::stopKeysIdleDoNothing()
{
    Start();
    TForm1 &f = w_->form1;
    // One card of the first pair is selected, so there is a half-made move that a stray reset
    // would lose; the checks below look for that same slot.
    const int first = f.Board().nSolution[2 * PairCount(f.Board())];
    Click(f, first);
    const BoardState before = f.Board();
    QTest::keyClick(&f, Qt::Key_F2);
    QTest::mouseClick(f.tete, Qt::LeftButton);
    QCOMPARE(f.Board().nCardArray, before.nCardArray);
    QCOMPARE(int(f.Board().SelectionActive), 1);
    QCOMPARE(f.Board().FirstSelectedSlot, first);
    QVERIFY(w_->form3.isHidden());
    QCOMPARE(Log, QStringList());
}

void TestReplayWindow::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("&Annuler") << "&Annuler";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close";
}

void TestReplayWindow::cancelChangesNothing()
{
    QFETCH(QString, how);
    Start();
    TForm1 &f = w_->form1;
    const int pairs = PairCount(f.Board());
    Click(f, f.Board().nSolution[2 * pairs]);
    Click(f, f.Board().nSolution[2 * pairs - 1]);
    // The third click selects a card of the second pair without completing it. Cancelling must
    // keep both the pair already played and this open selection.
    Click(f, f.Board().nSolution[2 * pairs - 2]);
    const BoardState before = f.Board();
    answerer_->Expect([&](QWidget *w) {
        auto *d = qobject_cast<TTemporise *>(w);
        // The delay is moved before the dialog is given up, so the test covers leaving it with a
        // changed value too.
        d->SetPosition(7);
        if (how == "Escape")
            QTest::keyClick(d, Qt::Key_Escape);
        else if (how == "close")
            d->close();
        else
            d->Button3->click();
    });
    f.MnuRejouer->trigger();
    t_.Settle();
    QCOMPARE(Log, QStringList{"dialog Temporise"});
    QVERIFY(clock_.waits.empty());
    QCOMPARE(f.Board().nCardArray, before.nCardArray);
    QCOMPARE(f.Board().sCarteLibre, before.sCarteLibre);
    QCOMPARE(int(f.Board().SelectionActive), 1);
    QCOMPARE(f.Board().LastMove, before.LastMove);
    QVERIFY(w_->form3.isHidden());
}

void TestReplayWindow::closeDuringReplay_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("asked");
    QTest::newRow("close request") << "close" << true;
    QTest::newRow("Escape: Quitter is disabled") << "Escape" << false;
    QTest::newRow("Quitter menu item is disabled") << "Quitter1" << false;
    QTest::newRow("solution window is disabled") << "form3" << false;
}

void TestReplayWindow::closeDuringReplay()
{
    QFETCH(QString, how);
    QFETCH(bool, asked);
    Start();
    TForm1 &f = w_->form1;
    // It begins as true so that the check after the replay fails if the hook never ran. Just the
    // "close" and "form3" rows set it, which is why only they are checked.
    bool closed = true;
    clock_.onWait = [&](int) {
        if (clock_.waits.size() != 2)
            return;
        if (how == "close")
            closed = f.close();
        else if (how == "Escape")
            QTest::keyClick(&f, Qt::Key_Escape);
        else if (how == "Quitter1")
            f.Quitter1->trigger();
        else
            closed = w_->form3.close();
    };
    answerer_->Expect(Continue(1));
    // The refused close opens its box in the middle of the replay, so its answer must be queued
    // between the delay dialog and the winning notice. The other rows act on something disabled
    // and open no box.
    if (asked)
        answerer_->Expect(Accept);
    answerer_->Expect(Accept);
    f.MnuRejouer->trigger();
    t_.Settle();

    if (how == "close" || how == "form3")
        QVERIFY(!closed);
    const QStringList expected =
        asked ? QStringList{"dialog Temporise", RefusedClose, WonNotice} : QStringList{"dialog Temporise", WonNotice};
    QCOMPARE(Log, expected);
    // The replay went on to the end.
    QCOMPARE(clock_.waits.size(), std::size_t(2 * PairCount(f.Board()) - 1));
    QCOMPARE(int(f.Board().Cgagne), 1);
    QVERIFY(f.isVisible());
    QVERIFY(w_->form3.isVisible());
}

void TestReplayWindow::replayCommands_data()
{
    QTest::addColumn<bool>("level1");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("level 2, F4 in the main window") << false << "main F4" << false;
    QTest::newRow("level 1, F4 in the main window") << true << "main F4" << true;
    // The main window's own F4 takes plain F4 only, so this one reaches the solution window.
    QTest::newRow("level 1, Shift+F4 in the solution window") << true << "solution Shift+F4" << true;
    QTest::newRow("level 1, the solution window's item") << true << "item" << true;
    // The solution window still open on a level-2 game asks, then plays nothing.
    QTest::newRow("level 2, the solution window's item") << false << "item" << true;
}

// Every row starts from a level-1 game with its solution window open; the level-2 rows then deal
// over it. After that, dialog says whether the delay dialog is expected, and level1 whether a
// replay follows and ends in a win.
void TestReplayWindow::replayCommands()
{
    QFETCH(bool, level1);
    QFETCH(QString, command);
    QFETCH(bool, dialog);
    Start();
    TForm1 &f = w_->form1;
    TForm3 &form3 = w_->form3;
    f.Button1->click(); // the solution window of the level-1 game
    QVERIFY(QTest::qWaitForWindowExposed(&form3));
    if (!level1) {
        f.Nouvellepartie1->trigger();
        if (command != "main F4") {
            form3.show(); // left open, as a test can do: new deals hide it
            QVERIFY(QTest::qWaitForWindowExposed(&form3));
        }
    }
    f.activateWindow();
    // A shortcut acts for the active window, so the key must wait until the main window really is
    // active. The cast gives both sides of the comparison the same type.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&f));
    const BoardState before = f.Board();
    Log.clear();
    if (dialog)
        answerer_->Expect(Continue(1)); // "&Continuer" where there is nothing to play
    // Each level-1 row replays to the end, so the winning notice is answered as well.
    if (level1)
        answerer_->Expect(Accept);
    if (command == "main F4")
        QTest::keyClick(&f, Qt::Key_F4);
    else if (command == "solution Shift+F4")
        QTest::keyClick(&form3, Qt::Key_F4, Qt::ShiftModifier);
    else
        form3.Rejouerenautomate1->trigger();
    t_.Settle();
    if (!dialog) {
        QCOMPARE(Log, QStringList());
        QCOMPARE(f.Board().nCardArray, before.nCardArray);
        QVERIFY(clock_.waits.empty());
    } else if (!level1) {
        QCOMPARE(Log, QStringList{"dialog Temporise"});
        QCOMPARE(f.Board().nCardArray, before.nCardArray);
        QVERIFY(clock_.waits.empty());
    } else {
        QCOMPARE(Log, (QStringList{"dialog Temporise", WonNotice}));
        QCOMPARE(int(f.Board().Cgagne), 1);
    }
}

void TestReplayWindow::solutionWindowItems()
{
    Start();
    TForm1 &f = w_->form1;
    TForm3 &form3 = w_->form3;
    const BoardState deal = f.Board();
    f.Button1->click();
    QVERIFY(form3.isVisible());
    const int pairs = PairCount(f.Board());
    Click(f, f.Board().nSolution[2 * pairs]);
    Click(f, f.Board().nSolution[2 * pairs - 1]);
    // Makes sure the pair really changed the board; otherwise the reset below would pass without
    // doing anything.
    QVERIFY(f.Board().nCardArray != deal.vSolution);

    form3.rinitialiserlapartie1->trigger();
    QCOMPARE(f.Board().nCardArray, deal.vSolution);
    QCOMPARE(f.Board().LastMove, (std::array<std::int32_t, 2>{0, 0}));
    QVERIFY(form3.isVisible());

    // In this window the item called Quitter1 closes the solution window alone; Quitterlejeu1 is
    // the one that ends the game, as closingEndsTheGame() checks.
    form3.Quitter1->trigger();
    QVERIFY(form3.isHidden());
    QVERIFY(f.isVisible());

    // Nothing to reset in a level-2 game.
    f.Button2->click();
    const BoardState level2 = f.Board();
    form3.rinitialiserlapartie1->trigger();
    QCOMPARE(f.Board().nCardArray, level2.nCardArray);
    QVERIFY(form3.isHidden());
}

void TestReplayWindow::newGamesHideTheSolutionWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("BTnouvelle") << "BTnouvelle";
    QTest::newRow("Button2") << "Button2";
    QTest::newRow("Nouvellepartieniveau11") << "Nouvellepartieniveau11";
    QTest::newRow("Nouvellepartie1") << "Nouvellepartie1";
}

void TestReplayWindow::newGamesHideTheSolutionWindow()
{
    QFETCH(QString, command);
    Start();
    TForm1 &f = w_->form1;
    f.Button1->click();
    QVERIFY(w_->form3.isVisible());
    // The row gives an object name, looked up first among the buttons and then among the actions,
    // so a new row needs no code here as long as its name belongs to one of the two.
    if (auto *button = f.findChild<QPushButton *>(command))
        button->click();
    else
        f.findChild<QAction *>(command)->trigger();
    QVERIFY(w_->form3.isHidden());
}

void TestReplayWindow::closingEndsTheGame_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("solution window's close box") << "close";
    QTest::newRow("Quitter le jeu") << "Quitterlejeu1";
    QTest::newRow("main window's Quitter") << "BTQuitter";
    QTest::newRow("main window's close box") << "main close";
}

void TestReplayWindow::closingEndsTheGame()
{
    QFETCH(QString, how);
    Start();
    TForm1 &f = w_->form1;
    TForm3 &form3 = w_->form3;
    f.Button1->click();
    QVERIFY(QTest::qWaitForWindowExposed(&form3));
    // Run the program's own message loop: closing either window must end it, and hide both.
    bool timedOut = false;
    // A timer of 0 puts the action off until exec() below is running. Done directly it would come
    // before the loop, and a quit sent then would not end the exec() that starts later.
    QTimer::singleShot(0, &form3, [&] {
        if (how == "close")
            form3.close();
        else if (how == "Quitterlejeu1")
            form3.Quitterlejeu1->trigger();
        else if (how == "BTQuitter")
            f.BTQuitter->click();
        else
            f.close();
    });
    QTimer failSafe;
    failSafe.setSingleShot(true);
    // If closing a window did not end the loop, exec() would never return and the test would hang.
    // After 5 seconds this ends it and sets timedOut, so a normal end can be told from a forced
    // one.
    connect(&failSafe, &QTimer::timeout, this, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    failSafe.start(5000);
    QCoreApplication::exec();
    // Stopped at once, so that a late timeout cannot set timedOut after the loop has ended
    // properly.
    failSafe.stop();
    QVERIFY(!timedOut);
    QVERIFY(f.isHidden());
    QVERIFY(form3.isHidden());
    QCOMPARE(Log, QStringList()); // no replay runs: no close question
}

QTEST_MAIN(TestReplayWindow)
#include "tst_replay_window.moc"
