// The trace for maintainers: the failures that leave the player's screen alone are
// logged under vellomar.* categories, silent until QT_LOGGING_RULES turns them on.
#include "cards/HeadlessTable.h"
#include "deals/DealNumber.h"
#include "persistence/IniFile.h"
#include "solver/Solver.h"
#include "support/Files.h"
#include <QLoggingCategory>
#include <QTemporaryDir>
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
    BoardState board;
    board.SpriteCount = SlotCount;
    HeadlessTable table;
    DealByNumber(board, table, 1234567, 1); // a level-1 deal: won, but many pairs deep
    QTest::ignoreMessage(QtDebugMsg, "no verdict within 3 positions");
    QCOMPARE(Solve(PositionFromBoard(board), SolverLimits{3, nullptr}).verdict, Verdict::Unknown);
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
