// Deals made from their number: fixed vectors guard the generator (a change of it
// would change every deal players have shared), level-2 deals keep their rule,
// level-1 deals are won by their own solution, and the deal of the day is one day's.
#include "cards/GameStatus.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include "deals/DealNumber.h"
#include "solver/Solver.h"
#include "support/Boards.h"
#include <QtTest>
#include <set>

namespace {

// Deals into a local board and hands it back. SpriteCount is filled in first because a deal does
// nothing on a board without sprites, and the headless table lets the deal run with no window.
BoardState Dealt(std::uint32_t number, int level)
{
    BoardState board;
    board.SpriteCount = SlotCount;
    HeadlessTable table;
    DealByNumber(board, table, number, level);
    return board;
}

// Joins the card codes of slots 1 to SlotCount with single spaces. Slots count from 1, so entry 0
// stays out, and the text has to keep the exact format of the codes column in fixedDeals_data.
QString Codes(const BoardState &board)
{
    QStringList codes;
    for (int s = 1; s <= SlotCount; ++s)
        codes << QString::number(board.nCardArray[s]);
    return codes.join(u' ');
}

} // namespace

class TestDealNumber : public QObject {
    Q_OBJECT
private slots:
    void generatorVectors();
    void fixedDeals_data();
    void fixedDeals();
    void sameNumberSameDeal();
    void levelTwoRuleOverManyNumbers();
    void levelOneWonByItsOwnSolution();
    void drawnNumbersSpanTheRange();
    void dealOfTheDay();
};

// SplitMix64's own vectors from state 0, then draws below n for a deal's number and level.
void TestDealNumber::generatorVectors()
{
    // The one-argument constructor takes the raw state, while the one with a number and a level
    // derives it. Each word moves the state on, so the three comparisons depend on their order.
    DealRandom bare(std::uint64_t(0));
    QCOMPARE(bare.NextWord(), 0xE220A8397B1DCDAFull);
    QCOMPARE(bare.NextWord(), 0x6E789E6AA1B965F4ull);
    QCOMPARE(bare.NextWord(), 0x06C45D188009454Full);
    DealRandom draws(123456, 1);
    QList<int> got;
    for (int i = 0; i < 8; ++i)
        got << draws.Next(52);
    // Every value lies in 0 to 51, and 1 comes up twice: these are independent draws, not a
    // shuffle.
    QCOMPARE(got, (QList<int>{47, 1, 45, 4, 1, 14, 7, 3}));
}

void TestDealNumber::fixedDeals_data()
{
    // The column is unsigned because the largest deal number, 4294967295, does not fit in a signed
    // 32-bit int.
    QTest::addColumn<uint>("number");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("codes");
    QTest::newRow("1, level 1") << 1u << 1
                                << "20 25 30 35 10 1 12 6 33 2 3 37 29 23 32 50 9 41 52 17 31 40 11 47 13 36 5 8 43 15 "
                                   "7 26 14 19 16 49 42 44 24 4 27 45 22 46 39 38 18 28 34 51 21 48";
    // Same number as the row above but another level, and another table: the level takes part in
    // the deal.
    QTest::newRow("1, level 2") << 1u << 2
                                << "26 21 2 42 11 36 29 7 43 40 44 13 37 49 15 18 22 1 25 5 52 27 45 41 28 9 19 38 3 "
                                   "24 50 51 6 23 20 39 17 31 33 35 34 16 47 10 14 12 48 46 32 30 4 8";
    QTest::newRow("1234567, level 2") << 1234567u << 2
                                      << "35 10 26 27 5 45 43 38 19 49 11 18 37 16 9 8 15 30 17 21 50 41 44 36 40 22 "
                                         "34 31 7 28 51 20 2 3 47 39 32 48 23 14 52 12 25 6 29 24 4 1 13 42 46 33";
    QTest::newRow("4294967295, level 1") << 4294967295u << 1
                                         << "46 3 19 18 51 2 25 30 33 28 34 37 7 42 23 8 17 14 16 1 39 31 48 45 43 49 "
                                            "44 12 22 20 6 40 24 35 47 5 32 36 41 9 13 50 4 21 27 38 52 15 11 26 29 10";
}

void TestDealNumber::fixedDeals()
{
    QFETCH(uint, number);
    QFETCH(int, level);
    QFETCH(QString, codes);
    const BoardState board = Dealt(number, level);
    QCOMPARE(Codes(board), codes);
    QCOMPARE(board.DealNumber, std::uint32_t(number));
    QCOMPARE(int(board.PartieGG), level == 1 ? 1 : 0);
}

void TestDealNumber::sameNumberSameDeal()
{
    for (const int level : {1, 2}) {
        const BoardState a = Dealt(987654321u, level);
        const BoardState b = Dealt(987654321u, level);
        QCOMPARE(a.Slots(), b.Slots());
        QCOMPARE(a.nSolution, b.nSolution);
        // The very next number must give another table, so neighbouring numbers do not share a
        // deal.
        QVERIFY(Dealt(987654322u, level).Slots() != a.Slots());
    }
    QVERIFY(Dealt(55u, 1).Slots() != Dealt(55u, 2).Slots());
}

// No column of a level-2 deal holds two cards of one rank, and the 52 cards are all there.
void TestDealNumber::levelTwoRuleOverManyNumbers()
{
    for (std::uint32_t number = 1; number <= 3000; number += 1) {
        // The product wraps modulo 2^32: 1 gives 1431655765, 2 gives 2863311530, 3 gives
        // 4294967295 and 4 wraps to 1431655764. The factor is odd, so no two of these numbers give
        // the same n.
        const std::uint32_t n = number * 1'431'655'765u; // spread over the whole range
        const BoardState board = Dealt(n == 0 ? 1 : n, 2);
        std::set<CardCode> seen;
        for (int s = 1; s <= SlotCount; ++s)
            seen.insert(board.nCardArray[s]);
        // A set drops duplicates, so a size equal to SlotCount means that no code was dealt twice.
        QCOMPARE(int(seen.size()), SlotCount);
        for (int c = 1; c <= ColumnCount; ++c) {
            std::set<int> ranks;
            for (int row = 1; row <= ColumnHeight; ++row)
                ranks.insert(CardRank(board.nCardArray[ColumnSlot(c, row)]));
            // Two cards of one rank leave fewer ranks than rows. QFAIL is used so that the message
            // names the deal and the column, which is enough to deal it again.
            if (int(ranks.size()) != ColumnHeight)
                QFAIL(qPrintable(QStringLiteral("deal %1, column %2").arg(n).arg(c)));
        }
    }
}

// Played pair by pair from its recorded solution, a level-1 deal empties the tableau.
void TestDealNumber::levelOneWonByItsOwnSolution()
{
    for (std::uint32_t number = 1; number <= 1000; ++number) {
        const std::uint32_t n = number * 2'654'435'761u;
        BoardState board = Dealt(n == 0 ? 1 : n, 1);
        HeadlessTable table;
        // Pair k sits in entries 2k and 2k-1 of nSolution, and the solution is played from the
        // highest pair down. With 26 pairs the clicks go to entries 52 and 51 first, and to 2 and
        // 1 last.
        for (int k = PairCount(board); k >= 1; --k) {
            ClickCard(board, table, board.nSolution[2 * k]);
            ClickCard(board, table, board.nSolution[2 * k - 1]);
        }
        if (!board.Cgagne)
            QFAIL(qPrintable(QStringLiteral("deal %1 is not won by its solution").arg(n)));
    }
}

void TestDealNumber::drawnNumbersSpanTheRange()
{
    // Hands out the listed values in order and ignores the bound it is given. The index is not
    // checked, so the list must hold at least as many values as the code under test draws.
    struct Fixed final : Random {
        std::vector<int> values;
        std::size_t at = 0;
        void Reseed() override { }
        int Next(int) override { return values[at++]; }
    };
    Fixed zero;
    // Two draws make one number, the first being the high 16 bits. Two zeros would make 0, which
    // must come out as FirstDealNumber.
    zero.values = {0, 0};
    QCOMPARE(DrawDealNumber(zero), FirstDealNumber); // 0 is no number
    Fixed top;
    top.values = {65535, 65535};
    QCOMPARE(DrawDealNumber(top), LastDealNumber);
    Fixed mid;
    // 0x12 shifted up by 16 bits plus 0x3456 gives 0x123456; with the halves swapped it would be
    // 0x34560012.
    mid.values = {0x12, 0x3456};
    QCOMPARE(DrawDealNumber(mid), 0x123456u);
}

void TestDealNumber::dealOfTheDay()
{
    const QDate day(2026, 12, 17);
    QCOMPARE(DayDealNumber(day), DayDealNumber(QDate(2026, 12, 17)));
    QVERIFY(DayDealNumber(day) != DayDealNumber(day.addDays(1)));
    // The same day and month one year later must differ too, so the year has to take part in the
    // number.
    QVERIFY(DayDealNumber(day) != DayDealNumber(day.addYears(1)));
    QVERIFY(DayDealNumber(day) >= FirstDealNumber);
}

QTEST_GUILESS_MAIN(TestDealNumber)
#include "tst_deal_number.moc"
