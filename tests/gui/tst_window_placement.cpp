// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the solution window, the delay dialog and the statistics window open and
// what they store: a window never shown stores the place it would have opened at
// (beside the table), not the 0, 0 the settings file reads by default, so that the
// next session opens it there; a stored place is honoured, brought onto a screen.
#include "persistence/IniFile.h"
#include "support/Files.h"
#include "support/TableWindows.h"
#include "windows/StatisticsWindow.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/WindowBounds.h"
#include "windows/dial.h"
#include <QPushButton>
#include <QtTest>

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void init() { t_.Init(); }
    void cleanup() { t_.Cleanup(); }

    void neverShownStoresWhereItWouldOpen_data();
    void neverShownStoresWhereItWouldOpen();
    void delayDialogOpensBesideTheTable_data();
    void delayDialogOpensBesideTheTable();
    void delayDialogClearOfTheSolutionWindow_data();
    void delayDialogClearOfTheSolutionWindow();
    void statisticsWindowPlace_data();
    void statisticsWindowPlace();
    void playerMoveStands_data();
    void playerMoveStands();

private:
    // A stand-in for the table: a plain window with those outer bounds, shown.
    void ShowTable(QWidget &table, const QRect &outer)
    {
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.resize(outer.size().shrunkBy(table.windowHandle()->frameMargins()));
        table.move(outer.topLeft());
        QTRY_COMPARE(OuterBoundsOf(&table), outer);
    }
    QPoint StoredPlace(const QString &section)
    {
        const IniFile ini(t_.SettingsFile());
        return {ini.ReadInteger(section, QStringLiteral("Gauche"), -1),
                ini.ReadInteger(section, QStringLiteral("Haut"), -1)};
    }
    TableWindows t_{5};
};

void TestWindowPlacement::neverShownStoresWhereItWouldOpen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QRect>("table");
    QTest::addColumn<QPoint>("stored");
    // The test's screen is 800 x 800. The solution window keeps its outer size, 380 x
    // 380; the delay dialog (317 x 160) is taken to get a frame like the table's
    // (2 pixels each side): 321 x 164, its bottom level with the table's.
    const QRect table(0, 0, 300, 300), wide(100, 0, 600, 300);
    QTest::newRow("solution window: beside the table") << "Form3" << QByteArray() << table << QPoint(300, 0);
    QTest::newRow("solution window, a size stored: beside the table")
        << "Form3" << QByteArray("[Form3]\nLargeur=380\nHauteur=380\n") << table << QPoint(300, 0);
    QTest::newRow("solution window, no room beside: where it stands")
        << "Form3" << QByteArray() << wide << QPoint(0, 0);
    QTest::newRow("solution window, a place stored: kept")
        << "Form3" << QByteArray("[Form3]\nGauche=350\nHaut=40\n") << table << QPoint(350, 40);
    QTest::newRow("solution window, stored at 0, 0: kept")
        << "Form3" << QByteArray("[Form3]\nGauche=0\nHaut=0\n") << table << QPoint(0, 0);
    QTest::newRow("delay dialog: beside the table, level with its bottom")
        << "Temporise" << QByteArray() << table << QPoint(300, 136);
    QTest::newRow("delay dialog, no room beside: where it stands")
        << "Temporise" << QByteArray() << wide << QPoint(0, 0);
    QTest::newRow("delay dialog, a place stored: kept")
        << "Temporise" << QByteArray("[Temporise]\nGauche=350\nHaut=40\n") << table << QPoint(350, 40);
}

void TestWindowPlacement::neverShownStoresWhereItWouldOpen()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, settings);
    QFETCH(QRect, table);
    QFETCH(QPoint, stored);
    if (!settings.isEmpty())
        QVERIFY(WriteBytes(t_.SettingsFile(), settings));
    QWidget main;
    ShowTable(main, table);
    const BoardState board; // the solution window reads it while it lives
    const auto make = [&]() -> std::unique_ptr<QWidget> {
        if (window == "Form3") {
            auto form = std::make_unique<TForm3>(board, t_.SettingsFile());
            form->Placement().OpenBeside(&main);
            return form;
        }
        auto dialog = std::make_unique<TTemporise>(t_.SettingsFile());
        dialog->Placement().OpenBeside(&main, Qt::AlignBottom);
        return dialog;
    };
    make().reset(); // made and gone, never shown: its keys are written
    QCOMPARE(StoredPlace(window), stored);
    if (window == "Form3") {
        const IniFile ini(t_.SettingsFile());
        QCOMPARE(ini.ReadInteger(window, QStringLiteral("Largeur"), -1), 380);
        QCOMPARE(ini.ReadInteger(window, QStringLiteral("Hauteur"), -1), 380);
    }
    // The next session opens it there, wherever the table stands then.
    main.move(table.topLeft() + QPoint(10, 20));
    const std::unique_ptr<QWidget> again = make();
    again->show();
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    QCOMPARE(OuterBoundsOf(again.get()).topLeft(), stored);
}

void TestWindowPlacement::delayDialogOpensBesideTheTable_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QRect>("table");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("no place stored: beside the table, level with its bottom")
        << QByteArray() << QRect(0, 0, 300, 300) << QPoint(300, 136);
    QTest::newRow("no room on the right: on its left") << QByteArray() << QRect(420, 400, 300, 300) << QPoint(99, 536);
    QTest::newRow("a table high on the screen: as low as its bottom allows")
        << QByteArray() << QRect(0, 0, 300, 100) << QPoint(300, 0);
    QTest::newRow("no room on either side: where it stands") << QByteArray() << QRect(100, 0, 600, 300) << QPoint(0, 0);
    QTest::newRow("a place stored: honoured")
        << QByteArray("[Temporise]\nGauche=350\nHaut=40\n") << QRect(0, 0, 300, 300) << QPoint(350, 40);
}

// Beside the table it hides none of the columns the replay plays, and under the
// solution window's place it stays clear of that window, which is kept on top.
void TestWindowPlacement::delayDialogOpensBesideTheTable()
{
    QFETCH(QByteArray, settings);
    QFETCH(QRect, table);
    QFETCH(QPoint, place);
    if (!settings.isEmpty())
        QVERIFY(WriteBytes(t_.SettingsFile(), settings));
    QWidget main;
    ShowTable(main, table);
    TTemporise dialog(t_.SettingsFile());
    dialog.Placement().OpenBeside(&main, Qt::AlignBottom);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.OuterBounds().topLeft(), place);
    QCOMPARE(dialog.size(), QSize(317, 160));
    // Shown again after the table moved: where it was.
    dialog.hide();
    main.move(table.topLeft() + QPoint(5, 5));
    dialog.show();
    QCOMPARE(dialog.OuterBounds().topLeft(), place);
}

void TestWindowPlacement::delayDialogClearOfTheSolutionWindow_data()
{
    QTest::addColumn<QRect>("table");
    QTest::addColumn<QRect>("solution"); // where the solution window was put; none: where it would open
    QTest::addColumn<QPoint>("place");
    // A short table: level with its bottom, the dialog (321 x 164 framed) would lie
    // under the solution window (380 x 380 beside the table's top), which stays on top.
    QTest::newRow("short table: under the solution window") << QRect(0, 0, 300, 200) << QRect() << QPoint(300, 380);
    QTest::newRow("short table, the solution window shown there")
        << QRect(0, 0, 300, 200) << QRect(300, 0, 380, 380) << QPoint(300, 380);
    QTest::newRow("the solution window moved away: level with the table's bottom")
        << QRect(0, 0, 300, 200) << QRect(420, 400, 380, 380) << QPoint(300, 36);
    QTest::newRow("a tall table: level with its bottom, already clear")
        << QRect(0, 0, 300, 600) << QRect() << QPoint(300, 436);
    QTest::newRow("no room under it: against the screen's bottom")
        << QRect(0, 300, 300, 200) << QRect(300, 300, 380, 380) << QPoint(300, 636);
}

void TestWindowPlacement::delayDialogClearOfTheSolutionWindow()
{
    QFETCH(QRect, table);
    QFETCH(QRect, solution);
    QFETCH(QPoint, place);
    QWidget main;
    ShowTable(main, table);
    const BoardState board;
    TForm3 form(board, t_.SettingsFile());
    form.Placement().OpenBeside(&main);
    if (solution.isValid()) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.SetOuterBounds(solution); // where the player put it
        QTRY_COMPARE(form.OuterBounds(), solution);
    }
    TTemporise dialog(t_.SettingsFile());
    dialog.Placement().OpenBeside(&main, Qt::AlignBottom, &form.Placement());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_COMPARE(dialog.OuterBounds().topLeft(), place);
}

void TestWindowPlacement::statisticsWindowPlace_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QPoint>("kept");   // what a session that never opens it leaves in the file; -1 for nothing
    QTest::addColumn<QString>("opens"); // "centred", "there" (the stored place) or "on screen"
    QTest::newRow("none stored: centred over the table") << QByteArray() << QPoint(-1, -1) << "centred";
    QTest::newRow("a place stored: there")
        << QByteArray("[FormStatistiques]\nGauche=120\nHaut=90\n") << QPoint(120, 90) << "there";
    QTest::newRow("a place off every screen: brought onto the screen")
        << QByteArray("[FormStatistiques]\nGauche=5000\nHaut=90\n") << QPoint(5000, 90) << "on screen";
}

void TestWindowPlacement::statisticsWindowPlace()
{
    QFETCH(QByteArray, settings);
    QFETCH(QPoint, kept);
    QFETCH(QString, opens);
    // Never opened, it stores nothing of its own: each session centres it again.
    t_.Open(settings);
    t_.w.reset();
    QCOMPARE(StoredPlace(QStringLiteral("FormStatistiques")), kept);
    t_.Open(settings);
    TForm1 &f = t_.w->form1;
    QRect shown;
    t_.answerer->Expect([&shown, &opens](QWidget *w) {
        // Its frame is known once it shows: a window put back on the screen is then whole on it.
        if (opens == "on screen")
            (void)QTest::qWaitFor([w] { return w->screen()->availableGeometry().contains(w->frameGeometry()); }, 2000);
        shown = w->frameGeometry();
        static_cast<StatisticsWindow *>(w)->CloseButton->click();
    });
    f.MnuStatistiques->trigger();
    t_.Settle();
    if (opens == "centred")
        QCOMPARE(shown.topLeft(), CentreOver(f.OuterBounds(), shown.size()));
    else if (opens == "there")
        QCOMPARE(shown.topLeft(), kept);
    else
        QVERIFY(f.screen()->availableGeometry().contains(shown));
    t_.w.reset();
    QCOMPARE(StoredPlace(QStringLiteral("FormStatistiques")), shown.topLeft());
}

// The player moves and resizes the solution window just after it opens: whether the
// window was framed before or only after, the player's bounds stand, and are stored.
// (Under a real window manager, with the frame arriving before, during and after the
// move: tests/e2e/test_desktop_player_moves.sh.)
void TestWindowPlacement::playerMoveStands_data()
{
    QTest::addColumn<bool>("framedFirst");
    QTest::newRow("framed after the move") << false;
    QTest::newRow("framed before the move") << true;
}

void TestWindowPlacement::playerMoveStands()
{
    QFETCH(bool, framedFirst);
    QVERIFY(WriteBytes(t_.SettingsFile(), "[Form3]\nGauche=100\nHaut=80\nLargeur=300\nHauteur=340\n"));
    const BoardState board;
    QRect outer;
    {
        TForm3 form(board, t_.SettingsFile());
        form.show();
        if (framedFirst) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTRY_COMPARE(form.OuterBounds(), QRect(100, 80, 300, 340));
        }
        // The player's move and size, as a window manager hands them to the window.
        form.move(400, 300);
        form.resize(320, 360);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(300); // the placement has looked at the frame by now
        QCOMPARE(form.size(), QSize(320, 360));
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(400, 300));
        outer = form.OuterBounds();
    }
    const IniFile ini(t_.SettingsFile());
    QCOMPARE(QRect(ini.ReadInteger("Form3", "Gauche", -1), ini.ReadInteger("Form3", "Haut", -1),
                   ini.ReadInteger("Form3", "Largeur", -1), ini.ReadInteger("Form3", "Hauteur", -1)),
             outer);
    QCOMPARE(outer.topLeft(), QPoint(400, 300));
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
