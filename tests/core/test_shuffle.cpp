// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shuffle both deals start from: ten passes over the deck buffer, on fixed
// draws and on the program's own generator.
#include "cards/BoardState.h"
#include "deals/Shuffle.h"
#include "support/DoctestPrintArrays.h"
#include "support/FakeSeams.h"
#include <algorithm>
#include <doctest/doctest.h>
#include <numeric>
#include <string>
#include <vector>

TEST_SUITE_BEGIN("shuffle");

namespace {

using Deck = std::vector<int>; // positions 1..52 as indices 0..51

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

Deck DeckOf(const BoardState &board)
{
    return Deck(board.UndoCopy.nCardArray.begin() + 1, board.UndoCopy.nCardArray.end());
}

} // namespace

TEST_CASE("fixed draws give the deck they must, after one reseed and 520 draws over all 52 positions")
{
    struct Case {
        std::string name;
        std::vector<int> script;
        Deck expected;
    };
    Deck identity(52);
    std::iota(identity.begin(), identity.end(), 1);

    // Step i draws i - 1, so position i is exchanged with itself: nothing moves.
    std::vector<int> selfSwaps;
    for (int pass = 0; pass < 10; ++pass)
        for (int i = 1; i <= 52; ++i)
            selfSwaps.push_back(i - 1);

    // Every draw 0: position i is exchanged with position 1 for i = 1..52, which
    // turns one pass into a rotation by one (position 1 ends with the card of
    // 52, position i with that of i - 1). Ten passes rotate by ten: 43..52, 1..42.
    Deck rotated;
    for (int c = 43; c <= 52; ++c)
        rotated.push_back(c);
    for (int c = 1; c <= 42; ++c)
        rotated.push_back(c);

    // Only the very first step moves a card: position 1 with position 2. A
    // shuffle that walked the positions backwards would move something else.
    std::vector<int> oneSwap = selfSwaps;
    oneSwap[0] = 1;
    Deck swapped = identity;
    std::swap(swapped[0], swapped[1]);

    // Only the last step of the last pass moves: position 52 with position 1.
    std::vector<int> lastSwap = selfSwaps;
    lastSwap.back() = 0;
    Deck lastSwapped = identity;
    std::swap(lastSwapped[0], lastSwapped[51]);

    const Case cases[] = {
        {"every card with itself", selfSwaps, identity},
        {"always position 1", std::vector<int>(520, 0), rotated},
        {"one exchange at the first step", oneSwap, swapped},
        {"one exchange at the last step", lastSwap, lastSwapped},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState board;
        RangeRecorder random(c.script);
        ShuffleDeck(board, random);

        CHECK(DeckOf(board) == c.expected);
        REQUIRE(random.events.size() == 521);
        CHECK(random.events.front() == 0);
        CHECK(std::all_of(random.events.begin() + 1, random.events.end(), [](int n) { return n == 52; }));
        CHECK(random.inner.ScriptUsedUp());
    }
}

TEST_CASE("the shuffle touches only positions 1..52 of the deck buffer")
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

    CHECK(board.nCardArray == before.nCardArray);
    CHECK(board.sCarteLibre == before.sCarteLibre);
    CHECK(board.sCVisible == before.sCVisible);
    CHECK(board.UndoCopy.sCarteLibre == before.UndoCopy.sCarteLibre);
    CHECK(board.UndoCopy.sCVisible == before.UndoCopy.sCVisible);
    CHECK(board.UndoCopy.nCardArray[0] == -1);
}

TEST_CASE("the program's generator always leaves a permutation, and two shuffles in a row differ")
{
    SystemRandom random;
    BoardState board;
    Deck previous;
    int repeats = 0;
    for (int round = 0; round < 300; ++round) {
        CAPTURE(round);
        ShuffleDeck(board, random);
        Deck deck = DeckOf(board);
        if (deck == previous)
            ++repeats;
        previous = deck;
        std::sort(deck.begin(), deck.end());
        Deck cards(52);
        std::iota(cards.begin(), cards.end(), 1);
        REQUIRE(deck == cards);
    }
    CHECK(repeats == 0);
}

TEST_SUITE_END();
