// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a level-1 game back to its deal.
#include "cards/GameStatus.h"
#include "solution/ResetToDeal.h"
#include "support/Boards.h"
#include "support/DoctestPrintArrays.h"
#include "support/RecordingPort.h"
#include <algorithm>
#include <doctest/doctest.h>
#include <string>

// Sets up a hand-dealt board, disturbs it, calls ResetToDeal, then compares the board with its
// stored solution and with the calls a RecordingPort logged. The dealt cards come from vSolution,
// and nSolution supplies the pairs that the helpers play beforehand. On success the slots, undo
// copy, selection and win flag return to their dealt state, while sprites, face and solution
// window are refreshed in that order. A refused reset has to leave both the board and the port
// untouched. The last cases alter vSolution itself, to see how unplayable or unusual codes are
// dealt.
TEST_SUITE_BEGIN("reset to deal");

namespace {

// The table as the deal left it: every sprite shown.
void ShowAll(BoardState &b)
{
    for (int s = 1; s <= SlotCount; ++s)
        b.Shown[s] = 1;
}

// Plays a legal pair by hand, the way the pair moves leave the board.
void RemovePair(BoardState &b, RecordingPort &port, int first, int second)
{
    // The copy is taken before either card goes, so UndoCopy holds the board as it stood ahead of
    // this pair and differs from the live slots until the reset.
    SaveUndoCopy(b);
    b.LastMove = {second, first};
    for (const int s : {first, second}) {
        // A played reserve cell keeps its sprite and shows the spent picture, so Shown stays set
        // here, unlike for a tableau card, whose sprite is hidden.
        if (IsReserveSlot(s)) {
            b.nCardArray[s] = SpentReserveCard;
            b.sCarteLibre[s] = 0;
            port.picture[s] = SpentReserveCard;
            continue;
        }
        b.nCardArray[s] = 0;
        b.sCVisible[s] = 0;
        b.sCarteLibre[s] = 0;
        // Slots run down a column, so removing slot 6 frees slot 5. A column's top card has
        // nothing above it: without this test, removing slot 7 would free slot 6 of the
        // neighbouring column, and slot 1 would write to index 0.
        if (!IsColumnTop(s))
            b.sCarteLibre[s - 1] = 1;
        b.Shown[s] = 0;
    }
    b.Cgagne = AllTableauCleared(b);
}

void PlayPairs(BoardState &b, RecordingPort &port, int count)
{
    // The solution is read from its end: pair k sits at indices 2k and 2k - 1. With count 3, k
    // takes 24, 23 and 22, which uses entries 48 down to 43.
    for (int k = 24; k > 24 - count; --k)
        RemovePair(b, port, b.nSolution[2 * k], b.nSolution[2 * k - 1]);
}

bool Holds(const Calls &calls, const std::string &call)
{
    // The whole string has to match, so looking for "show 1 0" does not find "show 12 0".
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

} // namespace

TEST_CASE("the deal comes back whatever was played, with the face and then the solution window")
{
    struct Case {
        std::string name;
        int pairsPlayed;
        bool selection;
    };
    const Case cases[] = {
        {"fresh deal", 0, false},
        {"after removals", 5, false},
        {"card selected", 3, true},
        {"after a win", 24, false},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState b = HandDealtLevel1Board();
        // This copy predates ShowAll and the played pairs, so only slots and solution arrays are
        // compared with it, not Shown.
        const BoardState dealt = b;
        RecordingPort port;
        ShowAll(b);
        PlayPairs(b, port, c.pairsPlayed);
        // Confirms that the win case really starts from a won board; otherwise the later check
        // that Cgagne is back to 0 would prove nothing.
        if (c.pairsPlayed == 24)
            CHECK(int(b.Cgagne) == 1);
        if (c.selection) {
            // Picks a card of the next unplayed pair, so it is still on the table: after 3 pairs
            // the index is 2 * 21 = 42.
            const int s = b.nSolution[2 * (24 - c.pairsPlayed)];
            b.SelectionActive = 1;
            b.FirstSelectedSlot = b.HighlightedSlot = s;
            port.inverted[s] = true;
        }
        b.DealNumber = 1234;

        CHECK(ResetToDeal(b, port));

        CHECK(b.Slots() == dealt.Slots());
        // The undo copy has to equal the new deal, or an undo right after the reset could bring
        // back cards from the abandoned game.
        CHECK(b.UndoCopy == b.Slots());
        CHECK(int(b.Cgagne) == 0);
        CHECK(int(b.SelectionActive) == 0);
        CHECK(b.FirstSelectedSlot == 0);
        CHECK(b.HighlightedSlot == 0);
        CHECK(b.LastMove == std::array<std::int32_t, 2>{0, 0});
        CHECK(b.vSolution == dealt.vSolution);
        CHECK(b.nSolution == dealt.nSolution);
        CHECK(int(b.PartieGG) == 1);
        CHECK(b.DealNumber == 1234u); // the same deal, under the same number
        for (int s = 1; s <= SlotCount; ++s) {
            CAPTURE(s);
            CHECK(b.Shown[s]);
            CHECK(port.picture[s] == dealt.vSolution[s]);
            CHECK_FALSE(port.inverted[s]);
        }
        // The face reads the sprites, so it comes after them; the window comes last.
        CHECK(port.face == HappyFacePicture);
        // Stops the test here if fewer than two calls were logged, since size() - 2 is unsigned
        // and would wrap around to a huge index.
        REQUIRE(port.calls.size() >= 2);
        CHECK(port.calls.back() == "solution");
        CHECK(port.calls[port.calls.size() - 2] == "face 1001");
        CHECK(port.Count("solution") == 1);
        CHECK_FALSE(Holds(port.calls, "sound 7"));
    }
}

TEST_CASE("every slot is shown, then drawn, in slot order")
{
    BoardState b = HandDealtLevel1Board();
    RecordingPort port;
    CHECK(ResetToDeal(b, port));
    Calls expected;
    for (int s = 1; s <= SlotCount; ++s) {
        expected.push_back("show " + std::to_string(s) + " 1");
        // The expected picture comes from vSolution, the deal. The full list is 52 show and draw
        // pairs plus two closing calls, 106 entries, so an extra or repeated call fails too.
        expected.push_back("draw " + std::to_string(s) + ' ' + std::to_string(b.vSolution[s]));
    }
    expected.push_back("face 1001");
    expected.push_back("solution");
    CHECK(port.calls == expected);
}

TEST_CASE("the reset is refused during a replay or without a known solution")
{
    struct Case {
        std::string name;
        int replayRunning;
        int partieGG;
    };
    const Case cases[] = {
        {"replay running", 1, 1},
        {"level-2 game", 0, 0},
        {"both", 1, 0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState b = HandDealtLevel1Board();
        RecordingPort port;
        ShowAll(b);
        // Two pairs are played first so that a reset wrongly carried out would visibly change the
        // slots.
        PlayPairs(b, port, 2);
        b.ReplayRunning = Flag(c.replayRunning);
        b.PartieGG = Flag(c.partieGG);
        // Taken after the flags are set, so the comparisons below also catch a refusal that alters
        // ReplayRunning or PartieGG.
        const BoardState before = b;

        CHECK_FALSE(ResetToDeal(b, port));

        CHECK(port.calls.empty());
        CHECK(b.Slots() == before.Slots());
        CHECK(b.UndoCopy == before.UndoCopy);
        CHECK(b.LastMove == before.LastMove);
        CHECK(b.ReplayRunning == before.ReplayRunning);
        CHECK(b.PartieGG == before.PartieGG);
        CHECK(b.Shown == before.Shown);
    }
}

TEST_CASE("the face is sad, with its sound, when the deal offers no pair")
{
    // Only a damaged file can hold such a deal: the face still tells the truth.
    BoardState b = HandDealtLevel1Board();
    // Slots 6, 12 up to 48 are the column bottoms and receive codes 1 to 8. Only vSolution is
    // changed, because the reset deals from it.
    for (int s = 6; s <= 48; s += 6)
        b.vSolution[s] = s / 6; // eight different ranks at the bottom
    // Code 13 is a rank absent from the bottoms' 1 to 8, so no reserve card matches a free tableau
    // card either.
    for (int s = 49; s <= 52; ++s)
        b.vSolution[s] = 13; // reserve cards never pair among themselves
    RecordingPort port;
    CHECK(ResetToDeal(b, port));
    CHECK(port.face == SadFacePicture);
    CHECK(port.Only({"face", "sound", "solution"}) == Calls{"face 1002", "sound 7", "solution"});
}

TEST_CASE("a dealt code with no picture leaves its slot empty and hidden")
{
    struct Case {
        std::string name;
        int slot;
        CardCode code;
    };
    const Case cases[] = {
        {"0 in the tableau", 6, 0}, {"joker", 12, 53}, {"55", 1, 55}, {"negative", 50, -4}, {"huge", 49, 1000000},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState b = HandDealtLevel1Board();
        b.vSolution[c.slot] = c.code;
        RecordingPort port;
        // Every sprite starts shown, so a hidden slot afterwards is the work of the reset and not
        // a leftover of the initial board.
        ShowAll(b);
        CHECK(ResetToDeal(b, port));
        // No picture is asked for a code that has none, and no stale picture stays shown.
        const std::string slot = std::to_string(c.slot);
        CHECK_FALSE(Holds(port.calls, "draw " + slot + ' ' + std::to_string(c.code)));
        CHECK(Holds(port.calls, "show " + slot + " 0"));
        CHECK_FALSE(b.Shown[c.slot]);
        CHECK(b.nCardArray[c.slot] == NoCard);
        CHECK(int(b.sCVisible[c.slot]) == 0);
        CHECK(int(b.sCarteLibre[c.slot]) == 0);
        CHECK(b.UndoCopy == b.Slots());
        CHECK(b.vSolution[c.slot] == c.code); // the solution itself is never rewritten
    }
}

TEST_CASE("a dealt spent cell is drawn: 400 has a picture")
{
    BoardState b = HandDealtLevel1Board();
    // Unlike the codes in the previous test, this one lies outside 1 to 52 yet is kept in the slot
    // and shown.
    b.vSolution[51] = SpentReserveCard;
    RecordingPort port;
    CHECK(ResetToDeal(b, port));
    CHECK(port.picture[51] == SpentReserveCard);
    CHECK(b.Shown[51]);
    CHECK(b.nCardArray[51] == SpentReserveCard);
}

TEST_SUITE_END();
