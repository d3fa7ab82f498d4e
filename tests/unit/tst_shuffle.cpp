#include "cards/BoardState.h"
#include "deals/Shuffle.h"
#include "support/FakeSeams.h"
#include <QtTest>
#include <algorithm>
#include <numeric>
#include <vector>

using Deck = std::vector<int>; // positions 1..52 as indices 0..51

Q_DECLARE_METATYPE(std::vector<int>)

// Plays a script and notes the range of every draw and where the reseed falls.
class RangeRecorder final : public Random {
public:
    explicit RangeRecorder(std::vector<int> script) : inner(std::move(script)) { }
    void Reseed() override
    {
        events.push_back(0);
        inner.Reseed();
    }
    int Next(int n) override
    {
        events.push_back(n);
        return inner.Next(n);
    }
    ScriptedRandom inner;
    std::vector<int> events; // 0 = reseed, otherwise the n of a draw
};

class TestShuffle : public QObject {
    Q_OBJECT
private slots:
    void fixedSequence_data();
    void fixedSequence();
    void touchesOnlyTheDeckBuffer();
    void alwaysAPermutation();
};

static Deck DeckOf(const BoardState &board)
{
    return Deck(board.UndoCopy.nCardArray.begin() + 1, board.UndoCopy.nCardArray.end());
}

void TestShuffle::fixedSequence_data()
{
    QTest::addColumn<std::vector<int>>("script");
    QTest::addColumn<Deck>("expected");

    Deck identity(52);
    std::iota(identity.begin(), identity.end(), 1);

    // Step i draws i - 1, so position i is exchanged with itself: nothing moves.
    std::vector<int> selfSwaps;
    for (int pass = 0; pass < 10; ++pass)
        for (int i = 1; i <= 52; ++i)
            selfSwaps.push_back(i - 1);
    QTest::newRow("every card with itself") << selfSwaps << identity;

    // Every draw 0: position i is exchanged with position 1 for i = 1..52, which
    // turns one pass into a rotation by one (position 1 ends with the card of
    // 52, position i with that of i - 1). Ten passes rotate by ten: 43..52, 1..42.
    Deck rotated;
    for (int c = 43; c <= 52; ++c)
        rotated.push_back(c);
    for (int c = 1; c <= 42; ++c)
        rotated.push_back(c);
    QTest::newRow("always position 1") << std::vector<int>(520, 0) << rotated;

    // Only the very first step moves a card: position 1 with position 2. A
    // shuffle that walked the positions backwards would move something else.
    std::vector<int> oneSwap = selfSwaps;
    oneSwap[0] = 1;
    Deck swapped = identity;
    std::swap(swapped[0], swapped[1]);
    QTest::newRow("one exchange at the first step") << oneSwap << swapped;

    // Only the last step of the last pass moves: position 52 with position 1.
    std::vector<int> lastSwap = selfSwaps;
    lastSwap.back() = 0;
    Deck lastSwapped = identity;
    std::swap(lastSwapped[0], lastSwapped[51]);
    QTest::newRow("one exchange at the last step") << lastSwap << lastSwapped;
}

void TestShuffle::fixedSequence()
{
    QFETCH(std::vector<int>, script);
    QFETCH(Deck, expected);
    BoardState board;
    RangeRecorder random(script);
    ShuffleDeck(board, random);

    QCOMPARE(DeckOf(board), expected);
    // One reseed first, then 10 passes of 52 draws, each over all 52 positions.
    QCOMPARE(random.events.size(), std::size_t(521));
    QCOMPARE(random.events.front(), 0);
    QVERIFY(std::all_of(random.events.begin() + 1, random.events.end(), [](int n) { return n == 52; }));
    QVERIFY(random.inner.ScriptUsedUp());
}

void TestShuffle::touchesOnlyTheDeckBuffer()
{
    BoardState board;
    for (int s = 0; s <= SlotCount; ++s) {
        board.nCardArray[s] = 100 + s;
        board.sCarteLibre[s] = 1;
        board.sCVisible[s] = 1;
        board.UndoCopy.sCarteLibre[s] = 1;
        board.UndoCopy.sCVisible[s] = 0;
        board.UndoCopy.nCardArray[s] = -1;
    }
    const BoardState before = board;
    ScriptedRandom random({}, 7);
    ShuffleDeck(board, random);

    QCOMPARE(board.nCardArray, before.nCardArray);
    QCOMPARE(board.sCarteLibre, before.sCarteLibre);
    QCOMPARE(board.sCVisible, before.sCVisible);
    QCOMPARE(board.UndoCopy.sCarteLibre, before.UndoCopy.sCarteLibre);
    QCOMPARE(board.UndoCopy.sCVisible, before.UndoCopy.sCVisible);
    QCOMPARE(board.UndoCopy.nCardArray[0], -1);
}

void TestShuffle::alwaysAPermutation()
{
    // The program's own generator: whatever it draws, the deck keeps each card once,
    // and reseeding makes two shuffles in a row differ.
    SystemRandom random;
    BoardState board;
    Deck previous;
    int repeats = 0;
    for (int round = 0; round < 300; ++round) {
        ShuffleDeck(board, random);
        Deck deck = DeckOf(board);
        if (deck == previous)
            ++repeats;
        previous = deck;
        std::sort(deck.begin(), deck.end());
        for (int c = 1; c <= 52; ++c)
            QCOMPARE(deck[c - 1], c);
    }
    QCOMPARE(repeats, 0);
}

QTEST_APPLESS_MAIN(TestShuffle)
#include "tst_shuffle.moc"
