// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/GameLanguage.h"
#include "windows/StatisticsWindow.h"
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "support/FileDialogs.h"
#include "support/ModalAnswerer.h"
#include "support/ModalSettle.h"

namespace {

// Level 1: 5 played, 3 won (one helped), one solved by the replay, one lost;
// level 2: nothing yet.
GameStatistics Known()
{
    GameStatistics s;
    // Level() gives a reference, so the counts set below land in the object that is returned.
    LevelStatistics &one = s.Level(1);
    one.played = 5;
    one.won = 3;
    one.streak = 0;
    one.bestStreak = 2;
    one.solved = 1;
    one.helped = 1;
    one.unaided = 1;
    // One letter for each finished game, oldest first: G won, A helped, P lost, R solved by the
    // replay. Five letters, to agree with played = 5.
    one.lastResults = "GAPRG";
    return s;
}

} // namespace

// Each test builds its own statistics and a window over them. The window's second argument is the
// action that clears, here acting on the same object the test then reads.
class TestStatisticsWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The tests compare the whole Log or its size, so an
    // entry left by an earlier one would fail them.
    void init() { Log.clear(); }
    void figuresAsCounted();
    void barsInTheirColours();
    void readableWithoutTheSight();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void keyboard();
};

void TestStatisticsWindow::figuresAsCounted()
{
    // Declared before the window, so destroyed after it: the window's clearing action holds a
    // reference to it.
    GameStatistics statistics = Known();
    StatisticsWindow window(statistics, [&statistics] { statistics.Clear(); });
    QCOMPARE(window.windowTitle(), QStringLiteral("Statistiques"));
    QStringList one, two;
    for (QLabel *l : window.Figures[0])
        one << l->text();
    for (QLabel *l : window.Figures[1])
        two << l->text();
    // The third figure is won out of played: 3 of 5 gives 60 %. With no game played, as on level
    // 2, it reads 0 %.
    QCOMPARE(one, (QStringList{"5", "3", "60 %", "0", "2", "1", "1", "1"}));
    QCOMPARE(two, (QStringList{"0", "0", "0 %", "0", "0", "0", "0", "0"}));

    // Shown again after the counts moved on.
    statistics.NewGame(2);
    // A deal counts as played from its first pair, so one is removed before the win. The false
    // then means no help was used: the result is G, not A.
    statistics.PairRemoved();
    statistics.GameWon(false);
    window.Refresh();
    QCOMPARE(window.Figures[1][0]->text(), QStringLiteral("1"));
    QCOMPARE(window.Figures[1][2]->text(), QStringLiteral("100 %"));
    QCOMPARE(window.Figures[1][7]->text(), QStringLiteral("1")); // won without help
    QCOMPARE(window.Charts[1]->Results(), QStringLiteral("G"));

    // In English, the English sign: no space before it.
    SetGameLanguage(Language::English);
    // A failed comparison returns from the test at once; the guard still brings French back, which
    // the texts expected by the other tests need.
    const auto french = qScopeGuard([] { SetGameLanguage(Language::French); });
    // Retries while events run, since the new text need not be there as soon as SetGameLanguage
    // returns.
    QTRY_COMPARE(window.Figures[1][2]->text(), QStringLiteral("100%"));
}

// Compares pixels of the drawn chart with the colour and place the chart itself gives for each
// bar.
void TestStatisticsWindow::barsInTheirColours()
{
    GameStatistics statistics = Known();
    StatisticsWindow window(statistics, [&statistics] { statistics.Clear(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ResultsChart *chart = window.Charts[0];
    const QImage picture = chart->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // Bar places are in widget coordinates, the picture in device pixels: at a ratio of 2, point
    // (10, 20) is pixel (20, 40).
    const auto colourAt = [&](QPoint p) { return picture.pixelColor((QPointF(p) * ratio).toPoint()); };
    // Known()'s letters GAPRG, in the same order.
    const QList<GameResult> expected{GameResult::Won, GameResult::Helped, GameResult::Lost, GameResult::Solved,
                                     GameResult::Won};
    for (int i = 0; i < expected.size(); ++i) {
        const QRect bar = chart->BarRect(i);
        QVERIFY(!bar.isEmpty());
        QCOMPARE(colourAt(bar.center()), ResultsChart::ColourOf(expected[i]));
        // Above the bar, the background: the heights tell the results apart too.
        if (bar.top() > 3)
            QVERIFY(colourAt(QPoint(bar.center().x(), bar.top() - 2)) != ResultsChart::ColourOf(expected[i]));
    }
    // Bars 0, 3 and 2 are a win, a replay's solution and a loss: their heights must fall in that
    // order.
    QVERIFY(chart->BarRect(0).height() > chart->BarRect(3).height());
    QVERIFY(chart->BarRect(3).height() > chart->BarRect(2).height());
    // No sixth bar: the rest of the picture is background.
    QCOMPARE(chart->BarRect(5), QRect());
    const QColor four[] = {ResultsChart::ColourOf(GameResult::Won), ResultsChart::ColourOf(GameResult::Helped),
                           ResultsChart::ColourOf(GameResult::Lost), ResultsChart::ColourOf(GameResult::Solved)};
    // Starting b at a + 1 compares each pair of colours once, six in all.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            QVERIFY(four[a] != four[b]);
}

void TestStatisticsWindow::readableWithoutTheSight()
{
    GameStatistics statistics = Known();
    StatisticsWindow window(statistics, [&statistics] { statistics.Clear(); });
    QCOMPARE(window.Charts[0]->accessibleName(), QStringLiteral("Les 30 dernières parties, niveau 1"));
    // Helped games are told apart from the wins here: Known()'s 3 won become 2 won and 1 helped.
    QCOMPARE(window.Charts[0]->accessibleDescription(),
             QStringLiteral("5 dernières parties : 2 gagnées, 1 aidée, 1 résolue par l'automate, 1 perdue. "
                            "De la plus ancienne à la plus récente : gagnée, aidée, perdue, résolue par l'automate, "
                            "gagnée."));
    QCOMPARE(window.Charts[1]->accessibleDescription(), QStringLiteral("Aucune partie terminée."));
    QCOMPARE(window.Figures[0][2]->accessibleName(), QStringLiteral("Pourcentage, niveau 1"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read through the interface a screen reader uses: the name says what is counted and for which
    // level, the description gives the number.
    QAccessibleInterface *figure = QAccessible::queryAccessibleInterface(window.Figures[0][0]);
    QVERIFY(figure);
    QCOMPARE(figure->text(QAccessible::Name), QStringLiteral("Parties jouées, niveau 1"));
    QCOMPARE(figure->text(QAccessible::Description), QStringLiteral("5"));
}

void TestStatisticsWindow::clearAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("clears");
    // The answer is the button's caption with its ampersand, as Press() is given it.
    QTest::newRow("yes") << "&Oui" << true;
    QTest::newRow("no") << "&Non" << false;
}

void TestStatisticsWindow::clearAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, clears);
    GameStatistics statistics = Known();
    StatisticsWindow window(statistics, [&statistics] { statistics.Clear(); });
    QSignalSpy cleared(&window, &StatisticsWindow::cleared);
    ModalAnswerer answerer;
    // Queued before the click, so that the answer is ready when the box opens.
    answerer.Expect(Press(answer));
    window.ClearButton->click();
    Settle(answerer);
    QCOMPARE(Log, QStringList{"box Confirmation|Remettre à zéro les statistiques des deux niveaux ?"});
    // The signal, the counts and the window must agree: after yes all are cleared, after no
    // nothing has moved.
    QCOMPARE(cleared.count(), clears ? 1 : 0);
    QCOMPARE(statistics.Level(1).played, clears ? 0 : 5);
    QCOMPARE(window.Figures[0][0]->text(), clears ? QStringLiteral("0") : QStringLiteral("5"));
    QCOMPARE(window.Charts[0]->Results(), clears ? QString() : QStringLiteral("GAPRG"));
}

void TestStatisticsWindow::keyboard()
{
    GameStatistics statistics = Known();
    StatisticsWindow window(statistics, [&statistics] { statistics.Clear(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // Without an active window there may be no focus widget, and the loop below would send its
    // keys to a null pointer.
    QTRY_VERIFY(window.isActiveWindow());
    // Tab goes through the figures, the pictures and the buttons.
    QList<QWidget *> reached;
    // Stops once Tab comes back to a widget already reached; the limit of 40 ends the loop if that
    // does not happen.
    for (int i = 0; i < 40 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The casts give the list a single element type. Figures are sampled from both levels, and a
    // failure prints the name of the widget missed.
    for (QWidget *w : {static_cast<QWidget *>(window.Figures[0][0]), static_cast<QWidget *>(window.Figures[1][6]),
                       static_cast<QWidget *>(window.Charts[0]), static_cast<QWidget *>(window.ClearButton),
                       static_cast<QWidget *>(window.CloseButton)})
        QVERIFY2(reached.contains(w), qPrintable(w->objectName()));
    // Space on "Remettre à zéro" asks; Escape answers no.
    ModalAnswerer answerer;
    answerer.Expect([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    window.ClearButton->setFocus();
    QTest::keyClick(window.ClearButton, Qt::Key_Space);
    Settle(answerer);
    QCOMPARE(Log.size(), 1);
    QCOMPARE(statistics.Level(1).played, 5);
    // Enter presses "Fermer", the default button.
    window.Figures[0][0]->setFocus();
    // Sent to a figure rather than to the button, so the window closes only if Enter is passed on
    // to the default button.
    QTest::keyClick(window.Figures[0][0], Qt::Key_Return);
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is declared in this source file, not in a header.
QTEST_MAIN(TestStatisticsWindow)
#include "tst_statistics_window.moc"
