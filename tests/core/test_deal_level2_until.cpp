// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Level-2 deals dealt again until one is taken: the deal that stays, one face and
// one sound for the player, one bracket round all the tries.
#include "cards/GameStatus.h"
#include "deals/DealLevel2Until.h"
#include "support/Boards.h"
#include "support/DealChecks.h"
#include "support/DoctestPrintArrays.h"
#include "support/FakeSeams.h"
#include "support/RecordingPort.h"
#include <algorithm>
#include <doctest/doctest.h>
#include <string>
#include <vector>

TEST_SUITE_BEGIN("deal level 2 until");

TEST_CASE("the deal taken stays, and only it reaches the table, its face after its cards")
{
    struct Case {
        std::string name;
        int takenAt; // 0: none is taken
        int maxTries;
        int tries;
    };
    const Case cases[] = {
        {"the first deal", 1, 5, 1},
        {"the third deal", 3, 5, 3},
        {"none: the last one stays", 0, 4, 4},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState board = MidGameBoard(true);
        const BoardState before = board;
        RecordingPort port;
        ScriptedRandom random({}, 11);
        FakeClock clock;
        std::vector<SlotArrays> seen;
        const int made = DealLevel2Until(
            board, port, random, clock,
            [&](const BoardState &b) {
                seen.push_back(b.Slots());
                return int(seen.size()) == c.takenAt;
            },
            c.maxTries);

        CHECK(made == c.tries);
        if (c.takenAt) {
            CHECK(int(seen.size()) == c.tries);
            CHECK(board.Slots() == seen.back());
        } else {
            // The last deal stays without being asked about.
            CHECK(int(seen.size()) == c.tries - 1);
            CHECK(std::find(seen.begin(), seen.end(), board.Slots()) == seen.end());
        }
        CheckFreshLevel2(board, before);

        // The cards of the deal that stays, and no other: each slot loaded once, with its card.
        const Calls loads = port.Only({"load"});
        REQUIRE(loads.size() == 52);
        for (int s = 1; s <= SlotCount; ++s) {
            CAPTURE(s);
            CHECK(loads[std::size_t(s) - 1] == "load " + std::to_string(s) + ' ' + std::to_string(board.nCardArray[s]));
            CHECK(port.picture[s] == board.nCardArray[s]);
        }
        // Its face, and the sad face's sound, once.
        const Calls expectedFace = HasPairAvailable(board) ? Calls{"face 1001"} : Calls{"face 1002", "sound 7"};
        CHECK(port.Only({"face", "sound"}) == expectedFace);
        // One bracket round all the tries, the kept deal's own inside it, and its face
        // between the two ends.
        CHECK(port.Count("begin") == 2);
        CHECK(port.Count("end") == 2);
        REQUIRE(port.calls.size() > 2 + expectedFace.size());
        CHECK(Calls(port.calls.begin(), port.calls.begin() + 2) == Calls{"begin", "begin"});
        Calls tail{"end"};
        tail.insert(tail.end(), expectedFace.begin(), expectedFace.end());
        tail.push_back("end");
        CHECK(Calls(port.calls.end() - long(tail.size()), port.calls.end()) == tail);
    }
}

TEST_SUITE_END();
