// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The play: selection, the second-click table, refusals, removals, the win.
#include "cards/PairMoves.h"
#include "support/Boards.h"
#include "support/DoctestPrintArrays.h"
#include "support/RecordingPort.h"
#include <doctest/doctest.h>
#include <string>

// Plays clicks through ClickCard on boards made by FreshBoard and checks three things: the result
// returned, the board's fields, and the calls logged by RecordingPort. Each logged call is a short
// string such as "show 6 0", and whole lists are compared, so an extra, missing or reordered call
// fails. The selection lives in the board between clicks, so taking a pair needs two ClickCard
// calls on the same board. Tests often clear the port between the two so that the second click's
// calls stand alone.
TEST_SUITE_BEGIN("pair moves");

namespace {
// Builds an expected entry in the recorder's own form: Call("inverted", 49, 5) gives "inverted 49
// 5". If the recorder's wording or spacing changes, this has to change with it.
std::string Call(const char *name, int slot, CardCode code)
{
    return std::string(name) + ' ' + std::to_string(slot) + ' ' + std::to_string(code);
}
} // namespace

// Each row: the slot clicked now (t) and the one selected before (f), their cards,
// the calls expected after the selection, and what the row does to the board.
TEST_CASE("the second click deselects, refuses or removes the pair")
{
    struct Case {
        std::string name;
        int t;
        int f;
        CardCode codeT;
        CardCode codeF;
        // Calls of the second click only, in order; those of the first are checked separately and
        // then cleared.
        Calls calls;
        bool removed;
    };
    // 6 and 12 are free bottom cards, 49..52 the reserve. 5 of clubs = 5, 5 of diamonds = 18,
    // 5 of hearts = 31, 5 of spades = 44, 9 of clubs = 9.
    const Case cases[] = {
        {"5a reserve twice: deselect", 49, 49, 5, 5, {"draw 49 5"}, false},
        {"5b two reserve cards of one rank: refused", 50, 49, 18, 5, {"flash 50 18", "flash 49 5", "sound 1"}, false},
        {"6a tableau card twice: deselect", 6, 6, 5, 5, {"draw 6 5"}, false},
        {"6b tableau ranks differ: refused", 12, 6, 9, 5, {"flash 12 9", "flash 6 5", "sound 1"}, false},
        {"6c tableau pair: selected card removed first", 12, 6, 18, 5, {"show 6 0", "show 12 0", "face 1001"}, true},
        {"7a reserve then tableau, ranks differ: refused", 49, 6, 9, 5, {"flash 49 9", "flash 6 5", "sound 1"}, false},
        {"7b reserve completes a tableau pair", 49, 6, 31, 5, {"show 6 0", "draw 49 400", "face 1001"}, true},
        {"8a tableau then reserve, ranks differ: refused", 6, 49, 9, 5, {"flash 6 9", "flash 49 5", "sound 1"}, false},
        {"8b tableau completes a reserve pair", 6, 49, 44, 5, {"show 6 0", "draw 49 400", "face 1001"}, true},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        RecordingPort port;
        // Another pair (4 and 4 of spades) stays free at 24 and 30, so no row wins or sticks.
        BoardState b = FreshBoard(port, {{c.t, c.codeT}, {c.f, c.codeF}, {24, 4}, {30, 43}});
        // Taken before the first click, so the later comparisons with it also show that selecting
        // a card leaves the slot arrays as they were.
        const BoardState before = b;
        CHECK(ClickCard(b, port, c.f) == ClickResult::Selected);
        CHECK(port.calls == Calls{Call("inverted", c.f, c.codeF)});
        port.Clear();
        const ClickResult result = ClickCard(b, port, c.t);

        CHECK(port.calls == c.calls);
        // Holds for all three outcomes: after a deselection, a refusal or a removal, no selection
        // is left behind.
        CHECK(int(b.SelectionActive) == 0);
        CHECK(b.FirstSelectedSlot == 0);
        CHECK(b.HighlightedSlot == 0);
        if (c.removed) {
            CHECK(result == ClickResult::PairRemoved);
            // The slot clicked last comes first and the one selected before it second, the reverse
            // of the order of play.
            CHECK(b.LastMove[0] == c.t);
            CHECK(b.LastMove[1] == c.f);
            CHECK(b.UndoCopy == before.Slots());
            for (const int s : {c.t, c.f}) {
                CAPTURE(s);
                CHECK_FALSE(b.sCarteLibre[s]);
                // The two areas are cleared differently. A tableau slot is emptied, hidden and
                // frees the slot numbered one lower, as 12 frees 11. A reserve cell stays visible
                // and takes the spent code instead.
                if (IsTableauSlot(s)) {
                    CHECK(b.nCardArray[s] == 0);
                    CHECK(int(b.sCVisible[s]) == 0);
                    CHECK(b.sCarteLibre[s - 1]); // the card above is free now
                } else {
                    CHECK(b.nCardArray[s] == SpentReserveCard);
                    CHECK(int(b.sCVisible[s]) == 1);
                }
            }
        } else {
            // Clicking the selected slot again deselects it, so equal slots tell that outcome from
            // a refusal.
            CHECK(result == (c.t == c.f ? ClickResult::Deselected : ClickResult::PairRefused));
            CHECK(b.Slots() == before.Slots());
            CHECK(b.LastMove[0] == 0);
        }
    }
}

TEST_CASE("the first click selects the card, with no sound and no face")
{
    RecordingPort port;
    BoardState b = FreshBoard(port);
    ClickCard(b, port, 52);
    // The list must match exactly, so this one entry also rules out any sound or face call.
    CHECK(port.calls == Calls{"inverted 52 52"});
    CHECK(int(b.SelectionActive) == 1);
    CHECK(b.FirstSelectedSlot == 52);
    CHECK(b.HighlightedSlot == 52);
}

TEST_CASE("a card that cannot be taken gives the click sound and changes nothing")
{
    struct Case {
        std::string name;
        int slot;
        CardCode code;
        bool free;
        bool shown;
    };
    // Being free is not enough: the slot must also hold a real card and its sprite must be shown.
    // The rows break one of these conditions or more, and all of them end in the same refusal.
    const Case cases[] = {
        {"covered tableau card", 5, 5, false, true},
        {"spent reserve cell", 50, SpentReserveCard, false, true},
        {"free slot holding no card", 12, 0, true, true},
        {"free slot holding a joker", 18, 53, true, true},
        {"free slot holding a damaged code", 51, 999, true, true},
        {"free card whose sprite is hidden", 6, 6, true, false},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        RecordingPort port;
        BoardState b = FreshBoard(port, {{c.slot, c.code}});
        // Both flags are set after the board is built, so that a row can pair a free slot with no
        // card or with a hidden sprite.
        b.sCarteLibre[c.slot] = c.free;
        b.Shown[c.slot] = c.shown;
        const BoardState before = b;
        CHECK(ClickCard(b, port, c.slot) == ClickResult::NotFree);
        CHECK(port.calls == Calls{"sound 2"});
        CHECK(b.Slots() == before.Slots());
        CHECK(int(b.SelectionActive) == 0);
    }
}

TEST_CASE("a click on a covered card keeps the selection")
{
    RecordingPort port;
    BoardState b = FreshBoard(port, {{6, 5}, {12, 18}});
    ClickCard(b, port, 6);
    port.Clear();
    // A refused click between the two halves of a pair must not cancel the first half.
    ClickCard(b, port, 11); // covered
    CHECK(port.calls == Calls{"sound 2"});
    CHECK(int(b.SelectionActive) == 1);
    CHECK(port.inverted[6]);
    // Completes the pair begun at 6: codes 5 and 18 are 13 apart, hence the same rank. The removal
    // shows that the remembered slot survived the refused click, not only its highlight.
    ClickCard(b, port, 12);
    CHECK(b.nCardArray[6] == 0);
    CHECK(b.nCardArray[12] == 0);
}

TEST_CASE("each removal takes the undo copy first: undo goes back one pair only")
{
    RecordingPort port;
    // All four fives lie on free bottom cards, which gives two pairs that can be removed one after
    // the other.
    BoardState b = FreshBoard(port, {{6, 5}, {12, 18}, {18, 31}, {24, 44}});
    ClickCard(b, port, 6);
    ClickCard(b, port, 12);
    const SlotArrays afterFirst = b.Slots();
    ClickCard(b, port, 18);
    ClickCard(b, port, 24);
    // The second removal overwrites the copy made by the first, so it matches the board between
    // the two and not the fresh deal.
    CHECK(b.UndoCopy == afterFirst);
    CHECK(b.LastMove[0] == 24);
    CHECK(b.LastMove[1] == 18);
}

TEST_CASE("a tableau pair frees the cards it covered, without drawing them again")
{
    RecordingPort port;
    BoardState b = FreshBoard(port, {{6, 5}, {12, 18}});
    ClickCard(b, port, 12);
    ClickCard(b, port, 6);
    CHECK_FALSE(b.Shown[6]);
    CHECK_FALSE(b.Shown[12]);
    CHECK(b.sCarteLibre[5]);
    CHECK(b.sCarteLibre[11]);
    CHECK(b.LastMove[0] == 6);
    CHECK(b.LastMove[1] == 12);
    // The uncovered cards already show normally.
    for (const std::string &call : port.Only({"draw", "inverted"})) {
        CAPTURE(call);
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test. The space after the slot number keeps "draw 5 " from matching a call for
        // slot 50.
        CHECK(call.rfind("draw 5 ", 0) != 0);
        CHECK(call.rfind("draw 11 ", 0) != 0);
        CHECK(call.rfind("inverted 5 ", 0) != 0);
        CHECK(call.rfind("inverted 11 ", 0) != 0);
    }
}

TEST_CASE("a pair of top-row cards frees nothing above them")
{
    RecordingPort port;
    BoardState b = FreshBoard(port, {{1, 5}, {7, 18}});
    // Column 1 and column 2 down to their top cards.
    for (const int first : {2, 8})
        for (int s = first; s <= first + 4; ++s) {
            // The card, its free flag and both visibility arrays are cleared together, so no slot
            // is left half removed.
            b.nCardArray[s] = 0;
            b.sCarteLibre[s] = 0;
            b.sCVisible[s] = 0;
            b.Shown[s] = 0;
        }
    // No removal uncovered these two cards here, so their free flags are set by hand.
    b.sCarteLibre[1] = b.sCarteLibre[7] = 1;
    const auto freeBefore = b.sCarteLibre;
    ClickCard(b, port, 1);
    ClickCard(b, port, 7);
    auto expected = freeBefore;
    // Only the pair's own flags may change. Freeing the slot numbered one lower without regard to
    // columns would mark slot 6, the bottom of column 1, when 7 goes, and index 0 when 1 goes.
    expected[1] = expected[7] = 0;
    CHECK(b.sCarteLibre == expected);
}

TEST_CASE("the last pair wins: sound 6, then the notice, and the face keeps its picture")
{
    RecordingPort port;
    BoardState b = FreshBoard(port);
    // Empties the tableau alone. Cells 50 to 52 are not cleared, so the win checked below comes
    // from the tableau being empty, not from the reserve being used up.
    for (int s = 1; s <= 48; ++s) {
        b.nCardArray[s] = 0;
        b.sCarteLibre[s] = 0;
        b.sCVisible[s] = 0;
        b.Shown[s] = 0;
    }
    b.nCardArray[6] = 5;
    b.sCarteLibre[6] = 1;
    b.sCVisible[6] = 1;
    b.Shown[6] = 1;
    b.nCardArray[49] = 18;
    // Set beforehand so that the check at the end can tell a picture left alone from one that was
    // changed.
    port.face = HappyFacePicture;
    ClickCard(b, port, 6);
    port.Clear();
    CHECK(ClickCard(b, port, 49) == ClickResult::PairRemoved);
    CHECK(int(b.Cgagne) == 1);
    // The list holds no face call, unlike an ordinary removal, and the sound comes before the
    // notice.
    CHECK(port.calls == Calls{"show 6 0", "draw 49 400", "sound 6", "notice Bravo, vous avez gagné !"});
    CHECK(port.face == HappyFacePicture);
    CHECK(WonNoticeText().French() == "Bravo, vous avez gagné !");
}

TEST_CASE("clicks after a win do nothing")
{
    RecordingPort port;
    BoardState b = FreshBoard(port);
    // Sets only the win flag on a full deal, so nothing but that flag can be the reason the clicks
    // are ignored.
    b.Cgagne = 1;
    const BoardState before = b;
    // Slot 5 is covered and would normally give the refusal sound; after a win even that stays
    // silent.
    for (const int s : {6, 5, 49, 52})
        CHECK(ClickCard(b, port, s) == ClickResult::Ignored);
    CHECK(port.calls.empty());
    CHECK(b.Slots() == before.Slots());
}

TEST_CASE("the face turns sad, with its sound, when the pair removed was the last one available")
{
    RecordingPort port;
    // Only one pair on the table: ranks of the other free cards all differ.
    BoardState b = FreshBoard(port,
                              {{6, 1},
                               {12, 14},
                               {18, 2},
                               {24, 3},
                               {30, 4},
                               {36, 6},
                               {42, 7},
                               {48, 8},
                               {49, 9},
                               {50, 10},
                               {51, 11},
                               {52, 12},
                               {5, 13},
                               {11, 26},
                               {4, 5},
                               {10, 27}});
    ClickCard(b, port, 6);
    ClickCard(b, port, 12);
    // Now 5 (king) and 11 (king) are free: a pair remains, the face smiles.
    CHECK(port.Only({"face", "sound"}) == Calls{"face 1001"});
    port.Clear();
    // Taking the kings uncovers 4 and 10, holding codes 5 and 27. Code 27 has the same rank as 1,
    // and no other free card shares a rank with either, so no pair is left and the face changes.
    ClickCard(b, port, 5);
    ClickCard(b, port, 11);
    CHECK(port.Only({"face", "sound"}) == Calls{"face 1002", "sound 7"});
}

TEST_CASE("slots outside the table are ignored")
{
    RecordingPort port;
    BoardState b = FreshBoard(port);
    // Covers both sides of the 1 to 52 range and values far beyond it, which must be turned away
    // before they index an array. They give no sound, unlike a click on a covered card.
    for (const int s : {0, -1, 53, 400, 1 << 30})
        CHECK(ClickCard(b, port, s) == ClickResult::Ignored);
    CHECK(port.calls.empty());
}

TEST_SUITE_END();
