// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One level of undo, and the restore of a whole board from the undo copy.
#include "cards/PairMoves.h"
#include "cards/UndoRestore.h"
#include "support/Boards.h"
#include "support/DoctestPrintArrays.h"
#include "support/RecordingPort.h"
#include <algorithm>
#include <doctest/doctest.h>
#include <string>

TEST_SUITE_BEGIN("undo and restore");

namespace {
// 6 (5 of clubs) and 12 (5 of diamonds) pair; 49 (5 of hearts) pairs with either.
BoardState PairBoard(RecordingPort &port) { return FreshBoard(port, {{6, 5}, {12, 18}, {49, 31}}); }

// The match is on the whole recorded string, numbers included, so "show 6 1" does not match "show
// 6 0".
bool Holds(const Calls &calls, const std::string &call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}
} // namespace

TEST_CASE("with no whole pair to take back the undo does nothing, and the selection stays")
{
    struct Case {
        std::string name;
        int first;
        int second;
    };
    // A zero in either half of LastMove means there is no pair, whichever half it is.
    const Case cases[] = {
        {"after a deal", 0, 0},
        {"one half only", 6, 0},
        {"other half only", 0, 12},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        RecordingPort port;
        BoardState b = PairBoard(port);
        b.LastMove = {c.first, c.second};
        ClickCard(b, port, 6); // a selection stays
        // Drops the calls made by the click, so the empty list below speaks for the undo alone.
        port.Clear();
        const BoardState before = b;
        UndoLastMove(b, port);
        CHECK(port.calls.empty());
        CHECK(b.Slots() == before.Slots());
        CHECK(int(b.SelectionActive) == 1);
    }
}

TEST_CASE("undoing a tableau pair puts back the card clicked second first, then one sound")
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    // Taken before the clicks, so that the undo is measured against the whole deal and not just
    // slots 6 and 12.
    const SlotArrays dealt = b.Slots();
    ClickCard(b, port, 6);
    ClickCard(b, port, 12);
    port.Clear();
    UndoLastMove(b, port);
    // Slot 12 was clicked last and returns first with card 18, then slot 6 with card 5. Each slot
    // is shown before its card is put back, and the sound and the face come once, after both
    // cards, inside a single begin and end.
    CHECK(port.calls
          == Calls{"begin", "show 12 1", "putback 12 18", "show 6 1", "putback 6 5", "sound 2", "face 1001", "end"});
    CHECK(b.Slots() == dealt);
    CHECK_FALSE(b.sCarteLibre[5]); // covered again
    // A zero here is what stops the second undo below: the pair has been used up.
    CHECK(b.LastMove[0] == 0);
    port.Clear();
    UndoLastMove(b, port); // a second undo does nothing
    CHECK(port.calls.empty());
}

TEST_CASE("undoing a reserve pair gives the reserve cell its card back")
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    ClickCard(b, port, 49);
    ClickCard(b, port, 6);
    // A played reserve cell holds a marker code, not zero, so the undo has to overwrite it with
    // the real card, 31.
    CHECK(b.nCardArray[49] == SpentReserveCard);
    port.Clear();
    UndoLastMove(b, port);
    // The order follows the clicks, not the kind of slot: 49 was clicked first, so it is put back
    // last.
    CHECK(port.Only({"putback"}) == Calls{"putback 6 5", "putback 49 31"});
    CHECK(b.nCardArray[49] == 31);
    CHECK(b.sCarteLibre[49]);
    CHECK(b.sCarteLibre[6]);
    CHECK(port.picture[49] == 31);
}

TEST_CASE("the undo first draws a selected card plainly and forgets the selection")
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    ClickCard(b, port, 6);
    ClickCard(b, port, 12);
    ClickCard(b, port, 52); // select another card
    port.Clear();
    UndoLastMove(b, port);
    // The next check builds a range from the first two calls, which would run past the end of a
    // shorter list.
    REQUIRE(port.calls.size() >= 2);
    CHECK(Calls(port.calls.begin(), port.calls.begin() + 2) == Calls{"begin", "draw 52 52"});
    CHECK(int(b.SelectionActive) == 0);
    CHECK(b.HighlightedSlot == 0);
    CHECK_FALSE(port.inverted[52]);
}

TEST_CASE("a restore draws every occupied slot of the undo copy, shown or not, then the face")
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    // Emptying the copy first leaves just slots 3, 4 and 50 occupied, so the full list of calls
    // can be compared.
    b.UndoCopy.nCardArray.fill(0);
    b.UndoCopy.nCardArray[3] = 40;
    b.UndoCopy.sCVisible[3] = 1;
    b.UndoCopy.nCardArray[4] = 41;
    b.UndoCopy.sCVisible[4] = 0; // a card present but not shown
    b.UndoCopy.nCardArray[50] = SpentReserveCard;
    // A selection and a last move are left over on purpose, to check that the restore clears both.
    b.SelectionActive = 1;
    b.FirstSelectedSlot = b.HighlightedSlot = 6;
    b.LastMove = {1, 2};
    b.Cgagne = 1;
    port.Clear();
    RestoreBoard(b, port);
    // Any slot with a usable code is drawn, even slot 4 with its visible flag at 0, and the spent
    // reserve marker is drawn as picture 400. Slots holding zero produce no call.
    CHECK(port.calls
          == Calls{"begin", "show 3 1", "draw 3 40", "show 4 0", "draw 4 41", "show 50 1", "draw 50 400", "face 1002",
                   "sound 7", "end"});
    CHECK(b.Slots() == b.UndoCopy);
    CHECK(int(b.SelectionActive) == 0);
    CHECK(b.LastMove[0] == 0);
    CHECK(int(b.Cgagne) == 1); // the caller's business
}

TEST_CASE("a restored won game ignores clicks")
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    for (int s = 1; s <= 48; ++s)
        b.UndoCopy.nCardArray[s] = 0;
    // Set before the restore, which leaves this flag alone; the click on 49 further down is then
    // ignored.
    b.Cgagne = 1;
    RestoreBoard(b, port);
    CHECK(port.Only({"face", "sound"}) == Calls{"face 1002", "sound 7"});
    port.Clear();
    ClickCard(b, port, 49);
    CHECK(port.calls.empty());
}

TEST_CASE("a restore takes a code with no picture as an empty slot")
{
    RecordingPort port;
    BoardState b = PairBoard(port);
    // One code too high, one negative and one just past the 52 cards. An upper limit alone would
    // not sort them out, since the spent marker, 400, is accepted in a reserve cell.
    b.UndoCopy.nCardArray[6] = 999;
    b.UndoCopy.nCardArray[7] = -4;
    b.UndoCopy.nCardArray[49] = 53; // a joker is never on the table
    RestoreBoard(b, port);
    // Each of these slots must end up holding zero, not free to play and not shown, so the bad
    // code does not stay on the board.
    for (const int s : {6, 7, 49}) {
        CAPTURE(s);
        CHECK(b.nCardArray[s] == 0);
        CHECK(int(b.sCarteLibre[s]) == 0);
        CHECK_FALSE(Holds(port.calls, "show " + std::to_string(s) + " 1"));
    }
    // Slot 6 held a playable card in the deal; after the restore, a click there ends with sound 2.
    ClickCard(b, port, 6);
    CHECK(port.calls.back() == "sound 2");
}

TEST_SUITE_END();
