#pragma once
// What a screen reader says of the table, in the game's French: each slot's
// name, place and state, and what the face means.
#include "cards/BoardState.h"
#include <QString>

// "colonne 3, carte 6" for a tableau slot, "réserve 2" for a reserve cell; empty outside 1..52.
QString SlotPlaceText(int slot);
// The card's name ("Roi de Pique"); "Case vide" for a spent reserve cell, "Aucune carte" for an
// empty slot or a code that names no card.
QString SlotName(const BoardState &board, int slot);
// "libre" or "couverte" for a card, followed by ", sélectionnée" for the selected card;
// "déjà jouée" for a spent reserve cell; "vide" otherwise.
QString SlotStateText(const BoardState &board, int slot);
// The place, then the state: "colonne 3, carte 6, libre".
QString SlotDescription(const BoardState &board, int slot);
// Whether the slot holds the selected card.
bool SlotSelected(const BoardState &board, int slot);
// The face: whether a pair can still be removed. Empty before the first face.
QString FaceDescription(int picture);
