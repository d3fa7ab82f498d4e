// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modern looks' pictures: rounded cards with a soft shadow and large corner
// indices, a gold outline and a slight lift for the selected card, a red outline
// for a refused pair, spent reserve cells as faint outlined places, a card back
// for the dealing stack and the pile, and flat faces. Painted by our own code,
// only once a modern look is chosen (never at the start of a classic table).
// Sizes and identifiers are those of the picture set (art/PictureSet.h): the card
// and its shadow fill the 71 x 96 place of a sprite.
#include "art/CardMark.h"
#include "art/IndexLetters.h"
#include <QImage>
#include <QRectF>

class QPainter;

struct ModernDeck {
    bool dark = false;                           // Sombre: the dark table's cards
    bool fourColours = false;                    // clubs green and diamonds blue
    IndexLetters letters = IndexLetters::French; // the court cards' V D R, or J Q K
    bool operator==(const ModernDeck &) const = default;
};

// The card itself within its 71 x 96 place: the rest is its shadow. A lifted card
// (the selected one) stands a little higher.
QRectF ModernCardBody(bool lifted = false);

// A picture, made once per picture, ratio, deck and mark and kept (the last few ratios
// only), devicePixelRatio set; null when the identifier has no picture. Marks other
// than None apply to the cards 1..52 only.
QImage ModernPicture(int id, qreal devicePixelRatio, ModernDeck deck, CardMark mark = CardMark::None);
// Paints the same picture on a painter the caller has prepared, in logical pixels (a
// vector copy); id 0 paints the card back. False, painting nothing, when there is no
// such picture.
bool PaintModernPictureOn(QPainter &painter, int id, ModernDeck deck, CardMark mark = CardMark::None);
// The back of a card, for the dealing stack and the pile (71 x 96, kept the same way).
QImage ModernCardBack(qreal devicePixelRatio, ModernDeck deck);
