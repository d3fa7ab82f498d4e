// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of each slot and of the face.
#include "view/SlotDescription.h"
#include <doctest/doctest.h>
#include <string>

namespace {
// A fresh deal of codes 1..52 in slot order, as the deals leave it.
BoardState FreshDeal()
{
    BoardState b;
    // Each code equals its slot number, so a slot's card is known before a case overrides it.
    for (int s = 1; s <= SlotCount; ++s)
        b.nCardArray[s] = s;
    ApplyFreshDealPattern(b);
    return b;
}
} // namespace

TEST_CASE("each slot's place")
{
    struct Case {
        int slot;
        const char *place;
    };
    // Columns hold six slots: for 18, (18 - 1) / 6 + 1 gives column 3 and (18 - 1) % 6 + 1 gives
    // card 6. Reserve numbers are the slot minus 48, so 50 is the second. Numbers outside 1 to 52
    // give an empty text.
    const Case cases[] = {
        {1, "colonne 1, carte 1"},
        {6, "colonne 1, carte 6"},
        {18, "colonne 3, carte 6"},
        {43, "colonne 8, carte 1"},
        {49, "réserve 1"},
        {50, "réserve 2"},
        {52, "réserve 4"},
        {0, ""},
        {53, ""},
        {-6, ""},
    };
    for (const Case &c : cases) {
        CAPTURE(c.slot);
        CHECK(SlotPlaceText(c.slot).French() == c.place);
    }
}

TEST_CASE("each slot's name, state and selection")
{
    struct Case {
        std::string name;
        int slot;
        CardCode code;
        bool free;
        int selected; // the slot selected first, 0 for none
        const char *spokenName;
        const char *description;
    };
    // Codes run through thirteen ranks per suit: 37 = 2 * 13 + 11 is the jack of the third suit,
    // and 14 = 13 + 1 the ace of the second.
    const Case cases[] = {
        {"a free bottom card", 18, 52, true, 0, "Roi de Pique", "colonne 3, carte 6, libre"},
        {"a covered card", 13, 1, false, 0, "As de Trèfle", "colonne 3, carte 1, couverte"},
        {"the selected card", 50, 37, true, 50, "Valet de Coeur", "réserve 2, libre, sélectionnée"},
        {"another card than the selected one", 6, 14, true, 50, "As de Carreau", "colonne 1, carte 6, libre"},
        {"a spent reserve cell", 51, 400, false, 0, "Case vide", "réserve 3, déjà jouée"},
        {"a removed card", 12, 0, false, 0, "Aucune carte", "colonne 2, carte 6, vide"},
        {"a code from a damaged file", 7, 999, true, 7, "Aucune carte", "colonne 2, carte 1, vide"},
        {"a joker", 8, 53, true, 0, "Aucune carte", "colonne 2, carte 2, vide"},
        {"no slot", 0, 5, true, 0, "Aucune carte", ""},
        {"past the last slot", 53, 5, true, 0, "Aucune carte", ""},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState b = FreshDeal();
        // Slots 0 and 53 belong to no card, and writing at 53 would run past the end of the
        // arrays.
        if (IsSlot(c.slot)) {
            b.nCardArray[c.slot] = c.code;
            b.sCarteLibre[c.slot] = c.free;
        }
        if (c.selected) {
            b.SelectionActive = 1;
            b.FirstSelectedSlot = b.HighlightedSlot = c.selected;
        }
        CHECK(SlotName(b, c.slot).French() == c.spokenName);
        CHECK(SlotDescription(b, c.slot).French() == c.description);
        // Being the selected slot is not enough: slot 7 is selected in the damaged-file case, but
        // code 999 is no playing card, so it is not reported as selected.
        CHECK(SlotSelected(b, c.slot) == (IsSlot(c.slot) && c.selected == c.slot && IsPlayingCard(c.code)));
    }
}

TEST_CASE("what the face says")
{
    CHECK(FaceDescription(HappyFacePicture).French() == "Une paire peut être retirée.");
    CHECK(FaceDescription(SadFacePicture).French() == "Plus aucune paire ne peut être retirée.");
    // A picture number that is neither face gives an empty text instead of a wrong statement about
    // the pairs.
    CHECK(FaceDescription(0).Empty());
}
