// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing pieces shared by the picture set: the four suit pips as vector shapes,
// the court figures and the jester. Everything works in logical pixels on a
// painter the caller has prepared; nothing here keeps state but the pip shapes.
#include "art/IndexLetters.h"
#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace CardArt {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// Suit of a card code 1..52 (clubs, diamonds, hearts, spades by blocks of 13).
Suit SuitOfCode(int code);
bool IsRedSuit(Suit suit);
// The ink of the indices and pips: a clear red or near-black.
QColor SuitInk(Suit suit);

// The pip's outline in a box 1 unit tall, centred on the origin (point of the
// heart and stem of the club and spade downwards).
const QPainterPath &SuitShape(Suit suit);

// A pip `height` logical pixels tall centred on `centre`; upside down for the
// lower half of a card, as printed decks do.
void PaintPip(QPainter &painter, Suit suit, QPointF centre, qreal height, bool upsideDown = false);
// The same in another ink (the modern deck's four colours).
void PaintPip(QPainter &painter, Suit suit, QPointF centre, qreal height, bool upsideDown, const QColor &ink);

// A ratio that is not a number, not positive or absurdly large would give an
// empty or gigantic image: read it as 1, and keep the rest within reason.
qreal SaneRatio(qreal ratio);

// The bold face of the indices and captions, pixelSize logical pixels tall.
QFont LetterFont(qreal pixelSize);
// "A", "2" … "10", then "V", "D", "R" (French) or "J", "Q", "K" (English) for ranks
// 1..13; empty for any other.
QString RankLetters(int rank, IndexLetters letters = IndexLetters::French);
// Whether a picture of the set reads differently with English letters: the court cards only.
bool LettersDiffer(int id);
// Text centred on x with its baseline at y, squeezed sideways when wider than maxWidth
// (so "10" keeps the height of the other indices).
void DrawCentredText(QPainter &p, const QString &text, const QFont &font, qreal x, qreal baseline, qreal maxWidth);

// Where a number card's pips go: three columns and three rows of the card's body.
struct PipGrid {
    qreal left = 0, centre = 0, right = 0;
    qreal top = 0, middle = 0, bottom = 0;
};
// The pip centres of a number card 2..10 on that grid, in rows as printed decks
// lay them out; none for any other rank (an ace has one large pip of its own).
QList<QPointF> PipPositions(int rank, const PipGrid &grid);

// The framed, double-headed figure of a jack (11), queen (12) or king (13).
void PaintCourtFigure(QPainter &painter, Suit suit, int rank, const QRectF &frame);
// The same, its pips and frame in another ink.
void PaintCourtFigure(QPainter &painter, Suit suit, int rank, const QRectF &frame, const QColor &ink);

// The jester of a joker card: colourful for the red joker, black and grey for the other.
void PaintJester(QPainter &painter, const QRectF &area, bool red);

} // namespace CardArt
