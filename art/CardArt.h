#pragma once
// Drawing pieces shared by the picture set: the four suit pips as vector shapes,
// the court figures and the jester. Everything works in logical pixels on a
// painter the caller has prepared; nothing here keeps state but the pip shapes.
#include <QColor>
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
