// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace for maintainers: the failures that leave the player's screen alone are
// logged under vellomar.* categories, silent until QT_LOGGING_RULES turns them on.
#include "game/Game.h"
#include "persistence/IniFile.h"
#include "support/FakeSeams.h"
#include "support/Files.h"
#include "windows/SolverStatus.h"
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

class TestLogging : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }
    void silentByDefault();
    void filesOnRequest();
    void solverOnRequest();

private:
    QTemporaryDir dir_;
};

void TestLogging::silentByDefault()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const QString path = dir_.filePath(QStringLiteral("grand.ini"));
    QVERIFY(WriteSparse(path, "[Form1]\n", MaxIniFileSize + 1));
    IniFile ini(path);
    QVERIFY(!ini.Save());
}

void TestLogging::filesOnRequest()
{
    QLoggingCategory::setFilterRules(QStringLiteral("vellomar.*=true"));
    const QString path = dir_.filePath(QStringLiteral("enorme.ini"));
    QVERIFY(WriteSparse(path, "[Form1]\n", MaxIniFileSize + 1));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("enorme.ini is over .* left unread")));
    IniFile ini(path);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("enorme.ini not written")));
    QVERIFY(!ini.Save());
}

void TestLogging::solverOnRequest()
{
    QLoggingCategory::setFilterRules(QStringLiteral("vellomar.solver.debug=true"));
    ScriptedRandom random;
    FakeClock clock;
    Game game(random, clock);
    game.DealNumbered(1234567, 1); // a level-1 deal: won, but many pairs deep
    QWidget table;
    SolverStatus line(&table, game);
    // Both budgets far too small: the worker gives up, and says so.
    line.SetForegroundBudget(0);
    line.SetWorkerBudget(3);
    QSignalSpy answered(&line, &SolverStatus::workerAnswered);
    QTest::ignoreMessage(QtDebugMsg, "no verdict within 3 positions");
    line.Refresh();
    QVERIFY(answered.wait(5000));
}

QTEST_MAIN(TestLogging)
#include "tst_logging.moc"
