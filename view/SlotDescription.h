// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (view/: the standard library alone).
// What a screen reader says of the table, as texts for the player: each slot's
// name, place and state, and what the face means.
#include "cards/BoardState.h"

// "colonne 3, carte 6" for a tableau slot, "réserve 2" for a reserve cell; empty outside 1..52.
Text SlotPlaceText(int slot);
// The card's name ("Roi de Pique"); "Case vide" for a spent reserve cell, "Aucune carte" for an
// empty slot or a code that names no card.
Text SlotName(const BoardState &board, int slot);
// "libre" or "couverte" for a card, followed by ", sélectionnée" for the selected card;
// "déjà jouée" for a spent reserve cell; "vide" otherwise.
Text SlotStateText(const BoardState &board, int slot);
// The place, then the state: "colonne 3, carte 6, libre".
Text SlotDescription(const BoardState &board, int slot);
// Whether the slot holds the selected card.
bool SlotSelected(const BoardState &board, int slot);
// The face: whether a pair can still be removed. Empty before the first face.
Text FaceDescription(int picture);
