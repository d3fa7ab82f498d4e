// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table as a screen reader reads it, through Qt's accessibility (AT-SPI on
// the desktop): each card is a button named after the card ("Roi de Pique"),
// described by its place and state ("colonne 3, carte 6, libre"), selected when
// it is the selected card and focused when the keyboard's focus rests on it; it
// can be pressed like a click. The table reports that card as its focused child.
#include "cards/BoardState.h"
#include <functional>

class CardSprite;
class FaceImage;

// Makes the card, face and table interfaces known to Qt; once, before they are asked for.
void InstallTableAccessibility();

// Brings the spoken texts of the 52 cards and of the face up to date with the board,
// and sends the events a screen reader speaks a change by: name and description
// changed, selected state changed. A card whose text has not changed sends nothing.
void RefreshSpokenTable(const BoardState &board, const std::function<CardSprite *(int)> &sprite, FaceImage *face);

// The keyboard's focus moved to this card (or the table took the focus): the card is
// marked focused, the one before it no longer, and the screen reader is told.
void SpeakFocusedCard(CardSprite *previous, CardSprite *now, bool tableHasFocus);
