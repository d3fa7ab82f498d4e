// Level-2 deals dealt again until one is taken: the deal that stays, one face and
// one sound for the player, one bracket round all the tries.
#include "cards/GameStatus.h"
#include "deals/DealLevel2Until.h"
#include "support/DealChecks.h"
#include <QtTest>

namespace {
void DealUntilFirst(BoardState &board, TablePort &table, Random &random, Clock &clock, DealStats *)
{
    DealLevel2Until(
        board, table, random, clock, [](const BoardState &) { return true; }, 5);
}
} // namespace

class TestDealLevel2Until : public QObject {
    Q_OBJECT
private slots:
    void doesNothingWithoutSprites();
    void keepsTheDealTaken_data();
    void keepsTheDealTaken();
};

void TestDealLevel2Until::doesNothingWithoutSprites() { CheckDealDoesNothingWithoutSprites(DealUntilFirst); }

void TestDealLevel2Until::keepsTheDealTaken_data()
{
    QTest::addColumn<int>("takenAt"); // 0: none is taken
    QTest::addColumn<int>("maxTries");
    QTest::addColumn<int>("tries");
    QTest::newRow("the first deal") << 1 << 5 << 1;
    QTest::newRow("the third deal") << 3 << 5 << 3;
    QTest::newRow("none: the last one stays") << 0 << 4 << 4;
}

void TestDealLevel2Until::keepsTheDealTaken()
{
    QFETCH(int, takenAt);
    QFETCH(int, maxTries);
    QFETCH(int, tries);
    BoardState board = MidGameBoard(true);
    board.SpriteCount = SlotCount;
    const BoardState before = board;
    RecordingPort port;
    ScriptedRandom random({}, 11);
    FakeClock clock;
    std::vector<SlotArrays> seen;
    const int made = DealLevel2Until(
        board, port, random, clock,
        [&](const BoardState &b) {
            seen.push_back(b.Slots());
            return int(seen.size()) == takenAt;
        },
        maxTries);

    QCOMPARE(made, tries);
    if (takenAt) {
        QCOMPARE(int(seen.size()), tries);
        QVERIFY(board.Slots() == seen.back());
    } else {
        // The last deal stays without being asked about.
        QCOMPARE(int(seen.size()), tries - 1);
        QVERIFY(std::find(seen.begin(), seen.end(), board.Slots()) == seen.end());
    }
    CheckFreshLevel2(board, before);
    // The face, and the sad face's sound, of the deal that stays only, after all its cards.
    const QStringList expectedFace =
        HasPairAvailable(board) ? QStringList{"face 1001"} : QStringList{"face 1002", "sound 7"};
    QCOMPARE(port.Only({"face", "sound"}), expectedFace);
    QVERIFY(port.calls.indexOf(expectedFace.front()) > port.calls.lastIndexOf(QRegularExpression("^load ")));
    // Controls come back once, at the very end.
    QCOMPARE(port.calls.count(QStringLiteral("begin")), tries + 1);
    QCOMPARE(port.calls.count(QStringLiteral("end")), tries + 1);
    QCOMPARE(port.calls.constFirst(), QStringLiteral("begin"));
    QCOMPARE(port.calls.constLast(), QStringLiteral("end"));
}

QTEST_GUILESS_MAIN(TestDealLevel2Until)
#include "tst_deal_level2_until.moc"
