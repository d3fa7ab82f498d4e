// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Demander avant de quitter" in the real windows: Escape, Quitter, the menu item and
// the solution window's close ask "Quitter la partie en cours ?" while a game is in
// progress and unsaved, and the answer decides; off, or with nothing to lose, the
// game ends at once as it always did. The switch is kept in the settings.
#include "persistence/IniFile.h"
#include "support/Boards.h"
#include "support/ModalAnswerer.h"
#include "support/TableClicks.h"
#include "support/TableWindows.h"
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

const QString Question = QStringLiteral("box Confirmation|Quitter la partie en cours ?");

// The question answered with the button of that caption.
ModalAnswerer::Answer Answer(const QString &caption)
{
    return [caption](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        for (QAbstractButton *b : box->buttons())
            if (b->text() == caption)
                b->click();
    };
}

} // namespace

class TestQuitQuestion : public QObject {
    Q_OBJECT
private slots:
    void init() { t_.Init(); }
    void cleanup() { t_.Cleanup(); }

    void quitting_data();
    void quitting();
    void switchKeptInTheSettings();

private:
    TableWindows t_{9};
};

void TestQuitQuestion::quitting_data()
{
    QTest::addColumn<bool>("ask");        // the switch
    QTest::addColumn<bool>("autoSave");   // the automatic save
    QTest::addColumn<bool>("pairPlayed"); // since the deal
    QTest::addColumn<QString>("how");     // escape, button, menu, solution (the solution window closed)
    QTest::addColumn<QString>("answer");  // the button pressed in the question; empty: none asked
    QTest::addColumn<bool>("ended");
    QTest::newRow("off: Escape quits at once") << false << false << true << "escape"
                                               << "" << true;
    QTest::newRow("off: the solution window's close quits at once") << false << false << true << "solution"
                                                                    << "" << true;
    QTest::newRow("on, nothing played: quits at once") << true << false << false << "escape"
                                                       << "" << true;
    QTest::newRow("on, automatic save: quits at once") << true << true << true << "escape"
                                                       << "" << true;
    QTest::newRow("on, Escape, no: the game stays") << true << false << true << "escape"
                                                    << "&Non" << false;
    QTest::newRow("on, Escape, yes: quits") << true << false << true << "escape"
                                            << "&Oui" << true;
    QTest::newRow("on, Quitter, no") << true << false << true << "button"
                                     << "&Non" << false;
    QTest::newRow("on, Fichier Quitter, yes") << true << false << true << "menu"
                                              << "&Oui" << true;
    QTest::newRow("on, the solution window's close, no: both stay") << true << false << true << "solution"
                                                                    << "&Non" << false;
    QTest::newRow("on, the solution window's close, yes: quits") << true << false << true << "solution"
                                                                 << "&Oui" << true;
}

void TestQuitQuestion::quitting()
{
    QFETCH(bool, ask);
    QFETCH(bool, autoSave);
    QFETCH(bool, pairPlayed);
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(bool, ended);
    t_.Open();
    TForm1 &f = t_.w->form1;
    TForm3 &solution = t_.w->form3;
    QCOMPARE(f.MnuDemanderAvantDeQuitter->isChecked(), false); // off by default
    if (ask)
        f.MnuDemanderAvantDeQuitter->trigger();
    f.SauvAuto->setChecked(autoSave);
    f.BTnouvelle->click();
    f.Button1->click(); // the solution window, shown
    QTRY_VERIFY(solution.isVisible());
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    if (pairPlayed)
        PlayPair(f, PairCount(f.Board()));
    QTRY_VERIFY(f.Settled());
    Log.clear();
    if (!answer.isEmpty())
        t_.answerer->Expect(Answer(answer));
    if (how == "escape")
        QTest::keyClick(f.Button2, Qt::Key_Escape);
    else if (how == "button")
        f.BTQuitter->click();
    else if (how == "menu")
        f.Quitter1->trigger();
    else
        solution.close();
    t_.Settle();
    QCOMPARE(Log, answer.isEmpty() ? QStringList() : QStringList{Question});
    QCOMPARE(!f.isVisible(), ended);
    QCOMPARE(!solution.isVisible(), ended);
}

void TestQuitQuestion::switchKeptInTheSettings()
{
    t_.Open();
    t_.w->form1.MnuDemanderAvantDeQuitter->trigger();
    t_.w.reset();
    QCOMPARE(IniFile(t_.SettingsFile()).ReadInteger("Form1", "DemanderAvantDeQuitter", -1), 1);
    t_.Open();
    QVERIFY(t_.w->form1.MnuDemanderAvantDeQuitter->isChecked());
}

QTEST_MAIN(TestQuitQuestion)
#include "tst_quit_question.moc"
