#include "cards/BoardState.h"
#include "cards/GameStatus.h"
#include "cards/PairMoves.h"
#include "deals/DealLevel1.h"
#include "support/Boards.h"
#include "support/DealChecks.h"
#include "support/FakeSeams.h"
#include "support/RecordingPort.h"
#include <QtTest>
#include <algorithm>
#include <set>
#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<qint64>)

// A clock that gives the listed readings, then keeps the last one.
class ReadingsClock final : public Clock {
public:
    explicit ReadingsClock(std::vector<qint64> readings) : readings_(std::move(readings)) { }
    std::int64_t TimeOfDayMs() override
    {
        if (next_ < readings_.size())
            return readings_[next_++];
        return readings_.empty() ? 0 : readings_.back();
    }
    void Wait(int) override { }

private:
    std::vector<qint64> readings_;
    std::size_t next_ = 0;
};

// Shuffle draws that leave the deck as it was filled, 1..52: every position
// is exchanged with itself.
static std::vector<int> IdentityShuffle()
{
    std::vector<int> script;
    for (int pass = 0; pass < 10; ++pass)
        for (int i = 0; i < 52; ++i)
            script.push_back(i);
    return script;
}

static std::vector<int> Repeat(const std::vector<int> &draws, int times)
{
    std::vector<int> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), draws.begin(), draws.end());
    return out;
}

static std::vector<int> Concat(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// With the deck 1..52 the first card of pass k is the lowest code left and its
// partner the next code of that rank: (1, 14) .. (13, 26), then (27, 40) .. (39, 52).
static std::pair<int, int> IdentityPair(int k) { return k <= 13 ? std::pair{k, k + 13} : std::pair{k + 13, k + 26}; }

// The 24-pair construction on the deck 1..52: every first card takes the first
// column offered, every Random(6) is 1 (no reserve), every partner takes the
// first column offered. Ranks run 1..13 then 1..11, so pass k puts its pair in
// columns 2m-1 and 2m (m = (k-1) div 6 + 1), both in row (k-1) mod 6 + 1.
static std::vector<int> DrawsForP24() { return Repeat({0, 1, 0}, 24); }

static std::vector<int> SolutionForP24()
{
    std::vector<int> solution;
    for (int k = 1; k <= 24; ++k) {
        const int m = (k - 1) / 6 + 1;
        const int row = (k - 1) % 6 + 1;
        solution.push_back(12 * (m - 1) + row);
        solution.push_back(12 * (m - 1) + 6 + row);
    }
    return solution;
}

// Pairs in the leading run of recorded steps: a gap ends the count.
static int LeadingPairCount(const BoardState &board)
{
    int steps = 0;
    while (steps < 52 && board.nSolution[steps + 1] != 0)
        ++steps;
    return steps / 2;
}

// The board that a construction on the deck 1..52 gives: the recorded steps
// hold the pairs in pass order, the cells nobody recorded the codes left, in order.
static void CheckIdentityDeal(const BoardState &board, const std::vector<int> &solution)
{
    std::vector<bool> used(53, false);
    SlotArray<CardCode> expected{};
    for (std::size_t i = 0; i < solution.size(); i += 2) {
        const auto [first, partner] = IdentityPair(int(i / 2) + 1);
        expected[solution[i]] = first;
        expected[solution[i + 1]] = partner;
        used[first] = used[partner] = true;
    }
    int code = 1;
    for (int s = 49; s <= 52; ++s) {
        if (expected[s] != 0)
            continue;
        while (used[code])
            ++code;
        expected[s] = code;
        used[code] = true;
    }
    for (int i = 1; i <= 52; ++i) {
        const int slot = i <= int(solution.size()) ? solution[i - 1] : 0;
        QCOMPARE(board.nSolution[i], slot);
        QCOMPARE(board.nCardArray[i], expected[i]);
    }
}

class TestDealLevel1 : public QObject {
    Q_OBJECT
private slots:
    void fixedSequences_data();
    void fixedSequences();
    void showsTheDealOnce();
    void deadEndsStartOver_data();
    void deadEndsStartOver();
    void watchdog_data();
    void watchdog();
    void nothingWithoutSprites();
    void everyDealIsSolvable();
};

void TestDealLevel1::fixedSequences_data()
{
    QTest::addColumn<std::vector<int>>("passDraws");
    QTest::addColumn<std::vector<int>>("solution");

    QTest::newRow("P = 24, reserve of leftovers") << DrawsForP24() << SolutionForP24();

    // As for 24 pairs for 22 passes; then columns 7 and 8 have two rows left and
    // the last four partners draw 0 from Random(6): they go to the first empty cell.
    std::vector<int> lastFour = SolutionForP24();
    lastFour.resize(44);
    for (int slot : {41, 49, 42, 50, 47, 51, 48, 52})
        lastFour.push_back(slot);
    QTest::newRow("P = 26, last partners in the reserve")
        << Concat(Repeat({0, 1, 0}, 22), Repeat({0, 0, 0}, 4)) << lastFour;

    // The first four partners fill the reserve (first cards in column 1, rows
    // 1..4); afterwards every pass draws 1, 0, 1: the second column offered for
    // the first card, a 0 from Random(6) that no longer counts since the reserve
    // is full, and the second column offered for the partner. A deal that
    // skipped that Random(6) would read the script out of step.
    QTest::newRow("P = 26, reserve full from the start")
        << Concat(Repeat({0, 0, 0}, 4), Repeat({1, 0, 1}, 22))
        << std::vector<int>{1,  49, 2,  50, 3,  51, 4,  52, 7,  13, 8,  14, 9,  15, 10, 16, 11, 17,
                            12, 18, 19, 25, 20, 26, 21, 27, 28, 31, 29, 32, 30, 33, 34, 37, 22, 35,
                            23, 36, 24, 38, 39, 43, 40, 44, 41, 45, 42, 46, 47, 5,  48, 6};
}

void TestDealLevel1::fixedSequences()
{
    QFETCH(std::vector<int>, passDraws);
    QFETCH(std::vector<int>, solution);
    BoardState board = MidGameBoard(false);
    RecordingPort port;
    ScriptedRandom random(Concat(IdentityShuffle(), passDraws));
    FakeClock clock;
    DealStats stats;
    DealLevel1(board, port, random, clock, &stats);

    CheckIdentityDeal(board, solution);
    QCOMPARE(LeadingPairCount(board), int(solution.size()) / 2);
    // Three draws a pass, all of them used, one shuffle.
    QCOMPARE(random.draws, long(520 + 3 * solution.size() / 2));
    QVERIFY(random.ScriptUsedUp());
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(stats.attempts, 1);
    QCOMPARE(board.vSolution, board.nCardArray);
    QVERIFY(board.UndoCopy == board.Slots());
    QCOMPARE(int(board.PartieGG), 1);
    QCOMPARE(int(board.Cgagne), 0);
    QCOMPARE(int(board.SelectionActive), 0);
    QCOMPARE(board.FirstSelectedSlot, 0);
    QCOMPARE(board.HighlightedSlot, 0);
    QCOMPARE(board.LastMove, (std::array<std::int32_t, 2>{0, 0}));
    for (int s = 1; s <= 52; ++s) {
        QCOMPARE(int(board.sCarteLibre[s]), (s % 6 == 0 || s >= 49) ? 1 : 0);
        QCOMPARE(int(board.sCVisible[s]), 1);
    }
}

void TestDealLevel1::showsTheDealOnce()
{
    BoardState board = MidGameBoard(false);
    RecordingPort port;
    ScriptedRandom random(Concat(IdentityShuffle(), DrawsForP24()));
    FakeClock clock;
    DealLevel1(board, port, random, clock);

    // The layout hides and places every sprite and stacks the tableau; then
    // each card is shown and drawn; the face last.
    QStringList expected{QStringLiteral("begin")};
    for (int s = 1; s <= 52; ++s) {
        const int column = s <= 48 ? (s - 1) / 6 + 1 : s - 49 + 3;
        const int top = s <= 48 ? ((s - 1) % 6) * 30 + 10 : 96 + 180;
        expected << QStringLiteral("show %1 0").arg(s)
                 << QStringLiteral("place %1 %2 %3 71 96").arg(s).arg(87 * (column - 1) + 50).arg(top);
    }
    for (int s = 1; s <= 48; ++s)
        expected << QStringLiteral("front %1").arg(s);
    for (int s = 1; s <= 52; ++s)
        expected << QStringLiteral("show %1 1").arg(s) << QStringLiteral("draw %1 %2").arg(s).arg(board.nCardArray[s]);
    expected << QStringLiteral("face 1001") << QStringLiteral("end");
    QCOMPARE(port.calls, expected);
}

void TestDealLevel1::deadEndsStartOver_data()
{
    QTest::addColumn<std::vector<int>>("firstAttemptDraws");

    // Four pairs with their partners in the reserve, then 20 passes of 1, 0, 5:
    // after them the only room left is column 3 from row 3 on, and column 3
    // holds the queen of clubs in row 2: the next first card, the queen of
    // hearts, finds no column.
    QTest::newRow("no column for the first card") << Concat(Repeat({0, 0, 0}, 4), Repeat({1, 0, 5}, 20));

    // Always the first choice, the first four partners in the reserve: pass 25
    // puts the queen of hearts in column 8, the only one with room, and its
    // partner has neither a column nor an empty cell.
    QTest::newRow("no place for the partner") << Concat(Repeat({0, 0, 0}, 24), {0, 0});
}

void TestDealLevel1::deadEndsStartOver()
{
    QFETCH(std::vector<int>, firstAttemptDraws);
    BoardState board = MidGameBoard(false);
    RecordingPort port;
    ScriptedRandom random(
        Concat(Concat(IdentityShuffle(), firstAttemptDraws), Concat(IdentityShuffle(), DrawsForP24())));
    FakeClock clock;
    DealStats stats;
    DealLevel1(board, port, random, clock, &stats);

    QCOMPARE(random.reseeds, 2);
    QCOMPARE(stats.attempts, 2);
    QVERIFY(random.ScriptUsedUp());
    QCOMPARE(random.draws, long(2 * 520 + firstAttemptDraws.size() + 72));
    // Nothing of the abandoned table is left, not even the solution steps past 48.
    CheckIdentityDeal(board, SolutionForP24());
    QCOMPARE(board.vSolution, board.nCardArray);
    QCOMPARE(int(board.PartieGG), 1);
    QCOMPARE(port.calls.count(QStringLiteral("begin")), 1);
    QCOMPARE(port.Only({QStringLiteral("draw")}).size(), 52);
}

void TestDealLevel1::watchdog_data()
{
    QTest::addColumn<std::vector<qint64>>("readings");
    QTest::addColumn<int>("passesBeforeFiring"); // -1: never fires
    // The first reading starts the attempt, one more comes before each pass.
    // Only the seconds part of the elapsed time counts.
    QTest::newRow("3.999 s goes on") << std::vector<qint64>{0, 3999} << -1;
    QTest::newRow("4 s fires") << std::vector<qint64>{0, 4000} << 0;
    QTest::newRow("59.999 s fires") << std::vector<qint64>{0, 59999} << 0;
    QTest::newRow("1 min 1 s goes on") << std::vector<qint64>{0, 61000} << -1;
    QTest::newRow("1 min 4 s fires") << std::vector<qint64>{0, 64000} << 0;
    QTest::newRow("fires on the fourth pass") << std::vector<qint64>{0, 1000, 2000, 3000, 4500} << 3;
    // Past midnight the time of day starts again from 0: the limit counts from
    // the new reading instead of waiting forever on a negative elapsed time.
    QTest::newRow("clock going back") << std::vector<qint64>{86399000, 1000, 5000} << 1;
}

void TestDealLevel1::watchdog()
{
    QFETCH(std::vector<qint64>, readings);
    QFETCH(int, passesBeforeFiring);
    const bool fires = passesBeforeFiring >= 0;
    std::vector<int> script = IdentityShuffle();
    if (fires) {
        const std::vector<int> p24 = DrawsForP24();
        script.insert(script.end(), p24.begin(), p24.begin() + 3 * passesBeforeFiring);
        script = Concat(script, IdentityShuffle());
    }
    script = Concat(script, DrawsForP24());

    BoardState board = MidGameBoard(false);
    RecordingPort port;
    ScriptedRandom random(script);
    ReadingsClock clock(readings);
    DealStats stats;
    DealLevel1(board, port, random, clock, &stats);

    QCOMPARE(stats.attempts, fires ? 2 : 1);
    QCOMPARE(random.reseeds, stats.attempts);
    QVERIFY(random.ScriptUsedUp());
    QCOMPARE(random.draws, long(script.size()));
    CheckIdentityDeal(board, SolutionForP24());
}

void TestDealLevel1::nothingWithoutSprites() { CheckDealDoesNothingWithoutSprites(DealLevel1); }

void TestDealLevel1::everyDealIsSolvable()
{
    int reservePartners[5] = {};
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        const QByteArray where = QByteArray("seed ") + QByteArray::number(seed);
        BoardState board = MidGameBoard(false);
        RecordingPort port;
        ScriptedRandom random({}, seed);
        FakeClock clock;
        DealLevel1(board, port, random, clock);

        const int pairs = LeadingPairCount(board);
        QVERIFY2(pairs >= 24 && pairs <= 26, where);
        for (int i = 2 * pairs + 1; i <= 52; ++i)
            QVERIFY2(board.nSolution[i] == 0, where);
        std::set<int> steps(board.nSolution.begin() + 1, board.nSolution.begin() + 1 + 2 * pairs);
        QVERIFY2(int(steps.size()) == 2 * pairs, where);
        int inReserve = 0;
        for (int s : steps) {
            QVERIFY2(IsSlot(s), where);
            inReserve += IsReserveSlot(s) ? 1 : 0;
        }
        QVERIFY2(48 == 2 * pairs - inReserve, where); // every tableau slot once
        ++reservePartners[inReserve];

        std::set<int> codes;
        for (int s = 1; s <= 52; ++s)
            codes.insert(board.nCardArray[s]);
        QVERIFY2(codes.size() == 52 && *codes.begin() == 1 && *codes.rbegin() == 52, where);

        std::vector<int> lastRow(9, 0);
        for (int k = 1; k <= pairs; ++k) {
            const int first = board.nSolution[2 * k - 1];
            const int partner = board.nSolution[2 * k];
            QVERIFY2(IsTableauSlot(first), where);
            QVERIFY2(CardRank(board.nCardArray[first]) == CardRank(board.nCardArray[partner]), where);
            QVERIFY2(IsReserveSlot(partner) || (partner - 1) / 6 != (first - 1) / 6, where);
            for (int s : {first, partner}) {
                if (!IsTableauSlot(s))
                    continue;
                const int column = (s - 1) / 6 + 1;
                QVERIFY2((s - 1) % 6 + 1 == lastRow[column] + 1, where); // rows 1..6 in order
                lastRow[column] += 1;
            }
        }
        for (int c = 1; c <= 8; ++c) {
            std::set<int> ranks;
            for (int s = 6 * c - 5; s <= 6 * c; ++s)
                ranks.insert(CardRank(board.nCardArray[s]));
            QVERIFY2(ranks.size() == 6, where);
        }
        std::vector<int> leftoverRanks(14, 0);
        for (int s = 49; s <= 52; ++s)
            if (!steps.count(s))
                ++leftoverRanks[CardRank(board.nCardArray[s])];
        for (int r = 1; r <= 13; ++r)
            QVERIFY2(leftoverRanks[r] % 2 == 0, where);

        QCOMPARE(board.vSolution, board.nCardArray);
        QVERIFY2(board.UndoCopy == board.Slots(), where);
        QCOMPARE(int(board.PartieGG), 1);
        QCOMPARE(int(board.Cgagne), 0);
        QCOMPARE(port.face, HappyFacePicture);
        QCOMPARE(port.calls.first(), QStringLiteral("begin"));
        QCOMPARE(port.calls.last(), QStringLiteral("end"));
        for (int s = 1; s <= 52; ++s) {
            QVERIFY2(board.Shown[s], where);
            QVERIFY2(port.picture[s] == board.nCardArray[s], where);
        }

        // The solution, played backwards through the player's own clicks.
        port.Clear();
        for (int k = pairs; k >= 1; --k) {
            const int first = board.nSolution[2 * k - 1];
            const int partner = board.nSolution[2 * k];
            ClickCard(board, port, first);
            QVERIFY2(board.SelectionActive && board.FirstSelectedSlot == first, where);
            ClickCard(board, port, partner);
            QVERIFY2(!board.SelectionActive && board.FirstSelectedSlot == 0, where);
            QVERIFY2(board.LastMove[0] == partner && board.LastMove[1] == first, where);
        }
        QVERIFY2(port.Only({QStringLiteral("sound 1"), QStringLiteral("sound 2"), QStringLiteral("flash")}).isEmpty(),
                 where);
        QVERIFY2(AllTableauCleared(board), where);
        QCOMPARE(int(board.Cgagne), 1);
    }
    // Random(6) sends about one partner in six to the reserve: every outcome shows up.
    QVERIFY(reservePartners[0] > 0 && reservePartners[2] > 0 && reservePartners[4] > 0);
    QCOMPARE(reservePartners[1] + reservePartners[3], 0);
}

QTEST_APPLESS_MAIN(TestDealLevel1)
#include "tst_deal_level1.moc"
