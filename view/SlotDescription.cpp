// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/SlotDescription.h"

// Puts the table into words, reading the board and changing nothing. The place comes from the slot
// number alone, the name and the state from the card code the slot holds. SlotDescription joins
// place and state but leaves out the name, which a caller asks for apart. Texts for the player are
// marked for translation here in French.
Text SlotPlaceText(int slot)
{
    if (IsTableauSlot(slot))
        return Text(TEXT_NOOP("SlotDescription", "colonne %1, carte %2")).Arg(SlotColumn(slot)).Arg(SlotRow(slot));
    if (IsReserveSlot(slot))
        return Text(TEXT_NOOP("SlotDescription", "réserve %1")).Arg(slot - FirstReserveSlot + 1);
    return {};
}

Text SlotName(const BoardState &board, int slot)
{
    // A number outside the table never reaches the array: it reads as NoCard and ends as "Aucune
    // carte".
    const CardCode code = IsSlot(slot) ? board.nCardArray[slot] : NoCard;
    if (IsPlayingCard(code))
        return CardName(code);
    if (code == SpentReserveCard)
        return TEXT_NOOP("SlotDescription", "Case vide");
    return TEXT_NOOP("SlotDescription", "Aucune carte");
}

bool SlotSelected(const BoardState &board, int slot)
{
    // The card test keeps a slot that holds no card from being called selected, even if the
    // selection still names it.
    return IsSlot(slot) && board.SelectionActive && board.FirstSelectedSlot == slot
        && IsPlayingCard(board.nCardArray[slot]);
}

Text SlotStateText(const BoardState &board, int slot)
{
    const CardCode code = IsSlot(slot) ? board.nCardArray[slot] : NoCard;
    if (IsPlayingCard(code)) {
        Text state = board.sCarteLibre[slot] ? Text(TEXT_NOOP("SlotDescription", "libre"))
                                             : Text(TEXT_NOOP("SlotDescription", "couverte"));
        if (SlotSelected(board, slot))
            return Text::Joined({std::move(state), TEXT_NOOP("SlotDescription", ", sélectionnée")});
        return state;
    }
    if (code == SpentReserveCard)
        return TEXT_NOOP("SlotDescription", "déjà jouée");
    return TEXT_NOOP("SlotDescription", "vide");
}

Text SlotDescription(const BoardState &board, int slot)
{
    if (!IsSlot(slot))
        return {};
    // The comma is punctuation, not a phrase to translate, hence Verbatim.
    return Text::Joined({SlotPlaceText(slot), Text::Verbatim(", "), SlotStateText(board, slot)});
}

Text FaceDescription(int picture)
{
    if (picture == HappyFacePicture)
        return TEXT_NOOP("SlotDescription", "Une paire peut être retirée.");
    if (picture == SadFacePicture)
        return TEXT_NOOP("SlotDescription", "Plus aucune paire ne peut être retirée.");
    return {};
}
