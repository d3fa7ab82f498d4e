// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card vocabulary: ranks, names, the shape of the table, the fresh-deal flags
// and the undo copy.
#include "cards/BoardState.h"
#include "cards/Ucartes.h"
#include "support/DoctestPrintArrays.h"
#include <doctest/doctest.h>
#include <string>

// Most cases here are tables of inputs and expected results run through one loop, where CAPTURE
// names the row that failed. The last two cases instead dirty a BoardState by hand, make one call
// on it and check both what changed and what had to stay.
TEST_SUITE_BEGIN("cards");

TEST_CASE("a card's rank is 1..13, and 0 for anything that is no card")
{
    struct Case {
        CardCode code;
        int rank;
    };
    // Codes run suit by suit in blocks of 13, so the rank is (code - 1) % 13 + 1: 37 gives 36 % 13
    // + 1 = 11. The rows at 0, 53, 54, 400 and -1 hold the range check, since the formula alone
    // would give 53 rank 1.
    const Case cases[] = {{1, 1}, {13, 13}, {14, 1}, {26, 13}, {27, 1}, {40, 1},  {52, 13},
                          {0, 0}, {53, 0},  {54, 0}, {400, 0}, {-1, 0}, {12, 12}, {37, 11}};
    for (const Case &c : cases) {
        CAPTURE(c.code);
        CHECK(CardRank(c.code) == c.rank);
    }
}

TEST_CASE("a card's name is its rank and its suit in French, and unknown codes say so")
{
    struct Case {
        std::string name;
        CardCode code;
        std::string french;
    };
    // The suit is the block of 13: 51 has (51 - 1) / 13 = 3, the fourth suit, and rank 12.
    const Case cases[] = {
        {"ace of clubs", 1, "As de Trèfle"},
        {"king of diamonds", 26, "Roi de Carreau"},
        {"jack of hearts", 37, "Valet de Coeur"},
        {"queen of spades", 51, "Dame de Pique"},
        {"ten of hearts", 36, "10 de Coeur"},
        {"red joker", 53, "??? Joker"},
        {"black joker", 54, "??? Joker"},
        {"spent cell", 400, "??? Inconnu"},
        {"no card", 0, "??? Inconnu"},
        {"negative", -7, "??? Inconnu"},
        {"55", 55, "??? Inconnu"},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(CardName(c.code).French() == c.french);
    }
}

TEST_CASE("tableau, reserve and column tops")
{
    struct Case {
        int slot;
        bool tableau;
        bool reserve;
        bool columnTop;
    };
    // Slot 49 is a column top though it lies in the reserve, so IsColumnTop alone doesn't mean a
    // tableau card. Slot -5 needs a range check: -5 - 1 is a multiple of 6, just as for the real
    // tops 1, 7 .. 43.
    const Case cases[] = {
        {0, false, false, false}, {-5, false, false, false}, {1, true, false, true},   {42, true, false, false},
        {43, true, false, true},  {44, true, false, false},  {48, true, false, false}, {49, false, true, true},
        {52, false, true, false}, {53, false, false, false},
    };
    for (const Case &c : cases) {
        CAPTURE(c.slot);
        CHECK(IsTableauSlot(c.slot) == c.tableau);
        CHECK(IsReserveSlot(c.slot) == c.reserve);
        CHECK(IsColumnTop(c.slot) == c.columnTop);
    }
}

TEST_CASE("the fresh-deal pattern frees the bottom cards and the reserve and forgets the selection")
{
    BoardState b;
    b.Cgagne = 1;
    b.SelectionActive = 1;
    b.FirstSelectedSlot = b.HighlightedSlot = 6;
    b.LastMove = {3, 4};
    b.PartieGG = 1;
    ApplyFreshDealPattern(b);
    for (int s = 1; s <= 52; ++s) {
        CAPTURE(s);
        // Columns hold six slots, so multiples of 6 are the bottom cards: 6, 12 .. 48.
        const bool free = (s % 6 == 0) || s >= 49;
        CHECK(int(b.sCarteLibre[s]) == (free ? 1 : 0));
        CHECK(int(b.sCVisible[s]) == 1);
    }
    CHECK(int(b.Cgagne) == 0);
    CHECK(int(b.SelectionActive) == 0);
    CHECK(b.FirstSelectedSlot == 0);
    CHECK(b.HighlightedSlot == 0);
    CHECK(b.LastMove == std::array<std::int32_t, 2>{0, 0});
    CHECK(int(b.PartieGG) == 1); // not the pattern's business
}

TEST_CASE("the undo copy takes all 53 entries of the three arrays and nothing else")
{
    BoardState b;
    for (int s = 0; s <= 52; ++s) {
        // Values differ from slot to slot and the two flags are opposites, so a shifted or swapped
        // array would show.
        b.nCardArray[s] = s * 3;
        b.sCarteLibre[s] = Flag(s % 2);
        b.sCVisible[s] = Flag((s + 1) % 2);
    }
    b.SelectionActive = 1;
    b.LastMove = {5, 6};
    SaveUndoCopy(b);
    CHECK(b.UndoCopy == b.Slots());
    CHECK(b.UndoCopy.nCardArray[0] == 0);
    CHECK(b.UndoCopy.nCardArray[52] == 156);
    CHECK(int(b.SelectionActive) == 1);
    CHECK(b.LastMove[0] == 5);
}

TEST_SUITE_END();
