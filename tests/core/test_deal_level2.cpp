// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level-2 deal: the deck dealt in order but for a rank already in the column,
// started over at a dead end or when its watchdog fires, and its face after its cards.
#include "cards/BoardState.h"
#include "cards/GameStatus.h"
#include "deals/DealLevel2.h"
#include "support/Boards.h"
#include "support/DealChecks.h"
#include "support/DoctestPrintArrays.h"
#include "support/FakeSeams.h"
#include "support/RecordingPort.h"
#include <algorithm>
#include <doctest/doctest.h>
#include <numeric>
#include <set>
#include <string>
#include <vector>

TEST_SUITE_BEGIN("deal level 2");

namespace {

using Deck = std::vector<int>; // the deck from position 1 on

// Shuffle draws that leave the deck in the given order: nine passes in which
// every position is exchanged with itself, then one pass that, going forward,
// brings the wanted card to each position from the positions not yet fixed.
std::vector<int> ScriptForDeck(const Deck &target)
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

Deck IdentityDeck()
{
    Deck deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    return deck;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string PlaceCall(int s)
{
    const auto text = [](int n) { return std::to_string(n); };
    if (s <= 48)
        return "place " + text(s) + ' ' + text(87 * (SlotColumn(s) - 1) + 50) + ' ' + text((SlotRow(s) - 1) * 30 + 10)
            + " 71 96";
    return "place " + text(s) + ' ' + text(87 * (s - 49 + 2) + 50) + " 276 71 96";
}

// Where the last call starting with `prefix` is; -1 when there is none.
long LastIndexOf(const Calls &calls, const std::string &prefix)
{
    for (long i = long(calls.size()) - 1; i >= 0; --i)
        if (calls[std::size_t(i)].rfind(prefix, 0) == 0)
            return i;
    return -1;
}

long IndexOf(const Calls &calls, const std::string &call)
{
    const auto at = std::find(calls.begin(), calls.end(), call);
    return at == calls.end() ? -1 : long(at - calls.begin());
}

} // namespace

TEST_CASE("a deck with no rank twice in six cards is dealt as it comes, each sprite placed, drawn and shown once")
{
    // Six consecutive codes never repeat a rank, so the cursor takes the deck
    // as it comes: column c gets 6c-5..6c, the reserve 49..52.
    BoardState board = MidGameBoard(true);
    board.DealNumber = 7; // a deal made without a number forgets the last one
    const BoardState before = board;
    RecordingPort port;
    ScriptedRandom random(ScriptForDeck(IdentityDeck()));
    FakeClock clock;
    DealStats stats;
    DealLevel2(board, port, random, clock, &stats);

    for (int s = 1; s <= 52; ++s) {
        CAPTURE(s);
        CHECK(board.nCardArray[s] == s);
    }
    CHECK(random.reseeds == 1);
    CHECK(random.ScriptUsedUp());
    CHECK(stats.attempts == 1);
    CHECK(board.DealNumber == 0u);

    // Sprites come hidden from the recorder, so each one is shown once.
    Calls expected{"begin"};
    for (int s = 1; s <= 52; ++s) {
        expected.push_back(PlaceCall(s));
        expected.push_back("load " + std::to_string(s) + ' ' + std::to_string(s));
        if (s <= 48)
            expected.push_back("front " + std::to_string(s));
        expected.push_back("show " + std::to_string(s) + " 1");
    }
    // Code 36 (a ten) at the bottom of column 6 pairs with 49 (a ten) in the reserve.
    expected.push_back("face 1001");
    expected.push_back("end");
    CHECK(port.calls == expected);

    CheckFreshLevel2(board, before);
}

TEST_CASE("sprites already shown are not shown again")
{
    BoardState board = MidGameBoard(true);
    RecordingPort port;
    board.Shown.fill(1);
    ScriptedRandom random(ScriptForDeck(IdentityDeck()));
    FakeClock clock;
    DealLevel2(board, port, random, clock);
    CHECK(port.Only({"show"}).empty());
    CHECK(port.Only({"load"}).size() == 52);
}

TEST_CASE("too few ranks left for the last column starts over before its first card")
{
    // Clubs 3..13, diamonds 3..13, hearts 4..13, spades 4..13 fill columns 1..7
    // in deck order; the ten cards left for column 8 are the four aces, the four
    // twos and two threes: three ranks, so the last column could not be filled.
    Deck deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = suit < 2 ? 3 : 4; rank <= 13; ++rank)
            deck.push_back(13 * suit + rank);
    for (const int code : {1, 14, 27, 40, 2, 15, 28, 41, 29, 42})
        deck.push_back(code);
    REQUIRE(deck.size() == 52);

    BoardState board = MidGameBoard(true);
    RecordingPort port;
    ScriptedRandom random(Concat(ScriptForDeck(deck), ScriptForDeck(IdentityDeck())));
    FakeClock clock;
    clock.stepPerReading = 1; // without the rank count, the time limit would end the dead end
    DealStats stats;
    DealLevel2(board, port, random, clock, &stats);

    CHECK(random.reseeds == 2);
    CHECK(stats.attempts == 2);
    CHECK(random.ScriptUsedUp());
    // Caught before the first card of column 8: 42 cards, then the whole second deal.
    CHECK(port.Only({"load"}).size() == 42 + 52);
    for (int s = 1; s <= 52; ++s) {
        CAPTURE(s);
        CHECK(board.nCardArray[s] == s);
    }
    CHECK(port.Count("begin") == 1);
    CHECK(port.Count("end") == 1);
}

TEST_CASE("the reserve takes the cards left in deck order, from the first position")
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

    CHECK(board.nCardArray[1] == 1);
    for (int s = 2; s <= 48; ++s) {
        CAPTURE(s);
        CHECK(board.nCardArray[s] == deck[std::size_t(s) + 2]);
    }
    CHECK(board.nCardArray[49] == 14);
    CHECK(board.nCardArray[50] == 27);
    CHECK(board.nCardArray[51] == 40);
    CHECK(board.nCardArray[52] == 52);
    CHECK(random.reseeds == 1);
}

TEST_CASE("the watchdog ends a dead end when the seconds part of the time spent is past 3")
{
    struct Case {
        std::string name;
        int step;
        int rejections;
    };
    // The time limit only looks at the seconds part of the elapsed time.
    const Case cases[] = {
        {"0.1 s a reading: fires at 4.0 s", 100, 40},
        {"0.999 s a reading: 3.996 s goes on", 999, 5},
        {"1 s a reading", 1000, 4},
        {"60.5 s a reading: 1 min 0.5 s goes on", 60500, 8},
        {"61 s a reading: 1 min 1 s goes on", 61000, 4},
        {"15 s a reading: fires at once", 15000, 1},
    };
    // Columns 1..6 take the sixes to kings of every suit and the four spades
    // 1..4, column 7 the clubs 1..5; its last slot then meets eleven cards all
    // of ranks 1..5, a dead end that only the time limit ends.
    Deck deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 6; rank <= 13; ++rank)
            deck.push_back(13 * suit + rank);
    for (const int code : {40, 41, 42, 43, 1, 2, 3, 4, 5, 14, 15, 16, 17, 18, 27, 28, 29, 30, 31, 44})
        deck.push_back(code);
    REQUIRE(deck.size() == 52);

    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState board = MidGameBoard(true);
        RecordingPort port;
        ScriptedRandom random(Concat(ScriptForDeck(deck), ScriptForDeck(IdentityDeck())));
        FakeClock clock;
        clock.stepPerReading = c.step;
        DealLevel2(board, port, random, clock);

        CHECK(random.reseeds == 2);
        for (int s = 1; s <= 52; ++s) {
            CAPTURE(s);
            CHECK(board.nCardArray[s] == s);
        }
        // One reading starts each slot's search and one follows each rejection:
        // 41 slots, the start of slot 42 and its rejections, then 48 slots again.
        CHECK(clock.now == std::int64_t(c.step) * (41 + 1 + c.rejections + 48));
    }
}

TEST_CASE("every level-2 deal keeps the rules, and its face comes after its cards")
{
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        CAPTURE(seed);
        BoardState board = MidGameBoard(true);
        const BoardState before = board;
        RecordingPort port;
        ScriptedRandom random({}, seed);
        FakeClock clock;
        clock.stepPerReading = 1; // a dead end before column 8 ends after 4000 readings
        DealLevel2(board, port, random, clock);

        std::set<int> codes;
        for (int s = 1; s <= 52; ++s) {
            CAPTURE(s);
            REQUIRE(IsPlayingCard(board.nCardArray[s]));
            codes.insert(board.nCardArray[s]);
            REQUIRE(board.Shown[s]);
            REQUIRE(port.picture[s] == board.nCardArray[s]);
        }
        REQUIRE(codes.size() == 52);
        for (int c = 1; c <= 8; ++c) {
            CAPTURE(c);
            std::set<int> ranks;
            for (int s = 6 * c - 5; s <= 6 * c; ++s)
                ranks.insert(CardRank(board.nCardArray[s]));
            REQUIRE(ranks.size() == 6);
        }
        CheckFreshLevel2(board, before);

        REQUIRE(port.calls.front() == "begin");
        REQUIRE(port.calls.back() == "end");
        REQUIRE(port.Count("begin") == 1);
        const Calls faces = port.Only({"face", "sound"});
        const Calls expectedFaces = HasPairAvailable(board) ? Calls{"face 1001"} : Calls{"face 1002", "sound 7"};
        REQUIRE(faces == expectedFaces);
        REQUIRE(IndexOf(port.calls, faces.front()) > LastIndexOf(port.calls, "load "));
    }
}

TEST_SUITE_END();
