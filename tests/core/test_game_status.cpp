// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Won and stuck tests and the status face.
#include "cards/GameStatus.h"
#include "support/Boards.h"
#include "support/DoctestPrintArrays.h"
#include "support/RecordingPort.h"
#include <doctest/doctest.h>
#include <sstream>
#include <string>

// Checks three rules against boards built in memory: when a playable pair exists, when the tableau
// counts as cleared, and what the status face does in either case. Pair rows start from one table
// with no pair, edit it through a small change language and compare HasPairAvailable with the
// expected answer. The face test uses the same table, with a RecordingPort that logs the calls it
// receives, so their order and repetition are checked too.
TEST_SUITE_BEGIN("game status");

namespace {
// A table where the eight free tableau cards and the four reserve cards all have different ranks.
BoardState NoPairBoard(RecordingPort &port)
{
    // Entries go slot first, then code: slot 6 holds 1, slot 12 holds 2, up to slot 52 holding 12.
    // Codes 13 apart share a rank, so the codes 1 to 12 cannot pair with one another, and a row
    // has to bring its own match.
    return FreshBoard(
        port,
        {{6, 1}, {12, 2}, {18, 3}, {24, 4}, {30, 5}, {36, 6}, {42, 7}, {48, 8}, {49, 9}, {50, 10}, {51, 11}, {52, 12}});
}

// Changes written as words: "12=14" puts code 14 on slot 12, "free49=1" sets a free
// flag, "hide12" hides a sprite, "vis0-12" clears a visible flag.
void Change(BoardState &b, const std::string &changes)
{
    std::istringstream words(changes);
    std::string part;
    const auto number = [](const std::string &text) { return std::stoi(text); };
    while (words >> part) {
        // The named prefixes are tried first because the last branch takes any other word as
        // slot=code. An empty string yields no words and leaves the board as it was.
        if (part.rfind("hide", 0) == 0) {
            b.Shown[number(part.substr(4))] = 0;
        } else if (part.rfind("vis0-", 0) == 0) {
            b.sCVisible[number(part.substr(5))] = 0; // the array is not what is read
        } else if (part.rfind("free", 0) == 0) {
            const auto eq = part.find('=');
            // For "free49=1" the equals sign is at index 6, so the slot is the two characters from
            // index 4, and the flag is what follows the sign.
            b.sCarteLibre[number(part.substr(4, eq - 4))] = Flag(number(part.substr(eq + 1)));
        } else {
            const auto eq = part.find('=');
            b.nCardArray[number(part.substr(0, eq))] = number(part.substr(eq + 1));
        }
    }
}
} // namespace

TEST_CASE("a pair is available when two free cards in sight share a rank, not two of the reserve alone")
{
    struct Case {
        std::string name;
        const char *change;
        bool available;
    };
    // Code 14 matches the 1 on slot 6. In the last row slot 12 is empty, and the true answer comes
    // from code 27 on slot 49, which also matches slot 6.
    const Case cases[] = {
        {"no two free cards share a rank", "", false},
        {"two free tableau cards of one rank", "12=14", true},
        {"a free tableau card and a reserve card", "49=14", true},
        {"two reserve cards of one rank", "49=13 50=26", false},
        {"covered card of the rank does not count", "5=14", false},
        {"free card whose sprite is hidden", "12=14 hide12", false},
        {"visible flag off but sprite shown: the sprite decides", "12=14 vis0-12", true},
        {"spent reserve cell never counts", "49=400 free49=1", false},
        {"reserve pair needs a tableau card: one of three", "49=13 50=26 12=39", true},
        {"empty slot never counts", "12=0 free12=1 49=27", true},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        RecordingPort port;
        BoardState b = NoPairBoard(port);
        Change(b, c.change);
        CHECK(HasPairAvailable(b) == c.available);
    }
}

TEST_CASE("the tableau is cleared when its 48 slots hold code 0, whatever the reserve holds")
{
    struct Case {
        std::string name;
        int leftSlot; // -1: a damaged code on slot 20
        bool cleared;
    };
    const Case cases[] = {
        {"empty tableau, full reserve", 0, true},
        {"one card in slot 1", 1, false},
        {"one card in slot 48", 48, false},
        {"a damaged code counts as a card", -1, false},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        RecordingPort port;
        BoardState b = FreshBoard(port);
        // Stops at 48 so that the reserve, slots 49 to 52, keeps its cards. A leftSlot of 0 then
        // passes both conditions below and leaves the tableau empty.
        for (int s = 1; s <= 48; ++s)
            b.nCardArray[s] = 0;
        if (c.leftSlot > 0)
            b.nCardArray[c.leftSlot] = 7;
        if (c.leftSlot < 0)
            b.nCardArray[20] = 999;
        CHECK(AllTableauCleared(b) == c.cleared);
    }
}

TEST_CASE("the face smiles on a pair; the sad face plays its sound each time it is set")
{
    RecordingPort port;
    BoardState b = NoPairBoard(port);
    UpdateStatusFace(b, port);
    UpdateStatusFace(b, port); // sad again: the sound plays again
    CHECK(port.calls == Calls{"face 1002", "sound 7", "face 1002", "sound 7"});
    port.Clear();
    // Code 14 shares its rank with the 1 on slot 6, which turns the same board from sad to
    // smiling.
    b.nCardArray[12] = 14;
    UpdateStatusFace(b, port);
    CHECK(port.calls == Calls{"face 1001"});
}

TEST_SUITE_END();
