#include "cards/BoardState.h"
#include "cards/GameStatus.h"
#include "deals/DealLevel2.h"
#include "support/Boards.h"
#include "support/DealChecks.h"
#include "support/FakeSeams.h"
#include "support/RecordingPort.h"
#include <QtTest>
#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

using Deck = std::vector<int>; // the deck from position 1 on

// Shuffle draws that leave the deck in the given order: nine passes in which
// every position is exchanged with itself, then one pass that, going forward,
// brings the wanted card to each position from the positions not yet fixed.
static std::vector<int> ScriptForDeck(const Deck &target)
{
    std::vector<int> script;
    for (int pass = 0; pass < 9; ++pass)
        for (int i = 1; i <= 52; ++i)
            script.push_back(i - 1);
    Deck deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    for (int i = 0; i < 52; ++i) {
        const int j = int(std::find(deck.begin() + i, deck.end(), target[i]) - deck.begin());
        std::swap(deck[i], deck[j]);
        script.push_back(j);
    }
    return script;
}

static Deck IdentityDeck()
{
    Deck deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    return deck;
}

static std::vector<int> Concat(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

static int Column(int s) { return (s - 1) / 6 + 1; }
static int Row(int s) { return (s - 1) % 6 + 1; }

static QString PlaceCall(int s)
{
    if (s <= 48)
        return QStringLiteral("place %1 %2 %3 71 96").arg(s).arg(87 * (Column(s) - 1) + 50).arg((Row(s) - 1) * 30 + 10);
    return QStringLiteral("place %1 %2 276 71 96").arg(s).arg(87 * (s - 49 + 2) + 50);
}

class TestDealLevel2 : public QObject {
    Q_OBJECT
private slots:
    void identityDeckDealsInOrder();
    void shownSpritesAreNotShownAgain();
    void tooFewRanksBeforeLastColumnRestarts();
    void reserveTakesCardsInDeckOrder();
    void watchdog_data();
    void watchdog();
    void nothingWithoutSprites();
    void everyDealKeepsTheRules();
};

void TestDealLevel2::identityDeckDealsInOrder()
{
    // Six consecutive codes never repeat a rank, so the cursor takes the deck
    // as it comes: column c gets 6c-5..6c, the reserve 49..52.
    BoardState board = MidGameBoard(true);
    const BoardState before = board;
    RecordingPort port;
    ScriptedRandom random(ScriptForDeck(IdentityDeck()));
    FakeClock clock;
    DealStats stats;
    DealLevel2(board, port, random, clock, &stats);

    for (int s = 1; s <= 52; ++s)
        QCOMPARE(board.nCardArray[s], s);
    QCOMPARE(random.reseeds, 1);
    QVERIFY(random.ScriptUsedUp());
    QCOMPARE(stats.attempts, 1);

    // Sprites come hidden from the recorder, so each one is shown once.
    QStringList expected{QStringLiteral("begin")};
    for (int s = 1; s <= 52; ++s) {
        expected << PlaceCall(s) << QStringLiteral("load %1 %1").arg(s);
        if (s <= 48)
            expected << QStringLiteral("front %1").arg(s);
        expected << QStringLiteral("show %1 1").arg(s);
    }
    // Code 36 (a ten) at the bottom of column 6 pairs with 49 (a ten) in the reserve.
    expected << QStringLiteral("face 1001") << QStringLiteral("end");
    QCOMPARE(port.calls, expected);

    CheckFreshLevel2(board, before);
    QCOMPARE(board.CardWidth, 71);
    QCOMPARE(board.CardHeight, 96);
}

void TestDealLevel2::shownSpritesAreNotShownAgain()
{
    BoardState board = MidGameBoard(true);
    RecordingPort port;
    board.Shown.fill(1);
    ScriptedRandom random(ScriptForDeck(IdentityDeck()));
    FakeClock clock;
    DealLevel2(board, port, random, clock);
    QCOMPARE(port.Only({QStringLiteral("show")}), QStringList());
    QCOMPARE(port.Only({QStringLiteral("load")}).size(), 52);
}

void TestDealLevel2::tooFewRanksBeforeLastColumnRestarts()
{
    // Clubs 3..13, diamonds 3..13, hearts 4..13, spades 4..13 fill columns 1..7
    // in deck order; the ten cards left for column 8 are the four aces, the four
    // twos and two threes: three ranks, so the last column could not be filled.
    Deck deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = suit < 2 ? 3 : 4; rank <= 13; ++rank)
            deck.push_back(13 * suit + rank);
    for (int code : {1, 14, 27, 40, 2, 15, 28, 41, 29, 42})
        deck.push_back(code);
    QCOMPARE(deck.size(), std::size_t(52));

    BoardState board = MidGameBoard(true);
    RecordingPort port;
    ScriptedRandom random(Concat(ScriptForDeck(deck), ScriptForDeck(IdentityDeck())));
    FakeClock clock;
    clock.stepPerReading = 1; // without the rank count, the time limit would end the dead end
    DealStats stats;
    DealLevel2(board, port, random, clock, &stats);

    QCOMPARE(random.reseeds, 2);
    QCOMPARE(stats.attempts, 2);
    QVERIFY(random.ScriptUsedUp());
    // Caught before the first card of column 8: 42 cards, then the whole second deal.
    QCOMPARE(port.Only({QStringLiteral("load")}).size(), 42 + 52);
    for (int s = 1; s <= 52; ++s)
        QCOMPARE(board.nCardArray[s], s);
    QCOMPARE(port.calls.count(QStringLiteral("begin")), 1);
    QCOMPARE(port.calls.count(QStringLiteral("end")), 1);
}

void TestDealLevel2::reserveTakesCardsInDeckOrder()
{
    // The ace of clubs, then the other three aces, then clubs, diamonds, hearts
    // and spades from 2 to the king. Slot 2 skips the aces (column 1 has one),
    // so the tableau takes positions 1 and 5..51 and the cursor ends at 52:
    // the reserve still starts from position 1, with the three aces.
    Deck deck{1, 14, 27, 40};
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 13; ++rank)
            deck.push_back(13 * suit + rank);

    BoardState board = MidGameBoard(true);
    RecordingPort port;
    ScriptedRandom random(ScriptForDeck(deck));
    FakeClock clock;
    DealLevel2(board, port, random, clock);

    QCOMPARE(board.nCardArray[1], 1);
    for (int s = 2; s <= 48; ++s)
        QCOMPARE(board.nCardArray[s], deck[s + 2]);
    QCOMPARE(board.nCardArray[49], 14);
    QCOMPARE(board.nCardArray[50], 27);
    QCOMPARE(board.nCardArray[51], 40);
    QCOMPARE(board.nCardArray[52], 52);
    QCOMPARE(random.reseeds, 1);
}

void TestDealLevel2::watchdog_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("rejections");

    // The time limit only looks at the seconds part of the elapsed time.
    QTest::newRow("0.1 s a reading: fires at 4.0 s") << 100 << 40;
    QTest::newRow("0.999 s a reading: 3.996 s goes on") << 999 << 5;
    QTest::newRow("1 s a reading") << 1000 << 4;
    QTest::newRow("60.5 s a reading: 1 min 0.5 s goes on") << 60500 << 8;
    QTest::newRow("61 s a reading: 1 min 1 s goes on") << 61000 << 4;
    QTest::newRow("15 s a reading: fires at once") << 15000 << 1;
}

void TestDealLevel2::watchdog()
{
    QFETCH(int, step);
    QFETCH(int, rejections);

    // Columns 1..6 take the sixes to kings of every suit and the four spades
    // 1..4, column 7 the clubs 1..5; its last slot then meets eleven cards all
    // of ranks 1..5, a dead end that only the time limit ends.
    Deck deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 6; rank <= 13; ++rank)
            deck.push_back(13 * suit + rank);
    for (int code : {40, 41, 42, 43, 1, 2, 3, 4, 5, 14, 15, 16, 17, 18, 27, 28, 29, 30, 31, 44})
        deck.push_back(code);
    QCOMPARE(deck.size(), std::size_t(52));

    BoardState board = MidGameBoard(true);
    RecordingPort port;
    ScriptedRandom random(Concat(ScriptForDeck(deck), ScriptForDeck(IdentityDeck())));
    FakeClock clock;
    clock.stepPerReading = step;
    DealLevel2(board, port, random, clock);

    QCOMPARE(random.reseeds, 2);
    for (int s = 1; s <= 52; ++s)
        QCOMPARE(board.nCardArray[s], s);
    // One reading starts each slot's search and one follows each rejection:
    // 41 slots, the start of slot 42 and its rejections, then 48 slots again.
    QCOMPARE(clock.now, std::int64_t(step) * (41 + 1 + rejections + 48));
}

void TestDealLevel2::nothingWithoutSprites() { CheckDealDoesNothingWithoutSprites(DealLevel2); }

void TestDealLevel2::everyDealKeepsTheRules()
{
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        BoardState board = MidGameBoard(true);
        const BoardState before = board;
        RecordingPort port;
        ScriptedRandom random({}, seed);
        FakeClock clock;
        clock.stepPerReading = 1; // a dead end before column 8 ends after 4000 readings
        DealLevel2(board, port, random, clock);

        std::set<int> codes;
        for (int s = 1; s <= 52; ++s) {
            QVERIFY(IsPlayingCard(board.nCardArray[s]));
            codes.insert(board.nCardArray[s]);
            QVERIFY(board.Shown[s]);
            QCOMPARE(port.picture[s], board.nCardArray[s]);
        }
        QCOMPARE(codes.size(), std::size_t(52));
        for (int c = 1; c <= 8; ++c) {
            std::set<int> ranks;
            for (int s = 6 * c - 5; s <= 6 * c; ++s)
                ranks.insert(CardRank(board.nCardArray[s]));
            QVERIFY2(ranks.size() == 6, qPrintable(QStringLiteral("seed %1 column %2").arg(seed).arg(c)));
        }
        CheckFreshLevel2(board, before);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(port.calls.first(), QStringLiteral("begin"));
        QCOMPARE(port.calls.last(), QStringLiteral("end"));
        QCOMPARE(port.calls.count(QStringLiteral("begin")), 1);
        // The face comes last, after every card is on the table.
        const QStringList faces = port.Only({QStringLiteral("face"), QStringLiteral("sound")});
        const bool happy = HasPairAvailable(board);
        const QStringList expectedFaces = happy ? QStringList{QStringLiteral("face 1001")}
                                                : QStringList{QStringLiteral("face 1002"), QStringLiteral("sound 7")};
        QCOMPARE(faces, expectedFaces);
        QVERIFY(port.calls.indexOf(faces.first())
                > port.calls.lastIndexOf(QRegularExpression(QStringLiteral("^load "))));
    }
}

QTEST_APPLESS_MAIN(TestDealLevel2)
#include "tst_deal_level2.moc"
