// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/CardArt.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <QtMath>
#include <cmath>

namespace CardArt {

namespace {

// Draws the parts of card faces with QPainter vector paths: suit pips, court figures, jesters and
// index letters. PaintPip and PaintCourtFigure each have a short form that takes its ink from
// SuitInk and passes it to the full form. PaintCourtFigure picks a Palette by suit, then has one
// of the king, queen or jack painters draw a half figure twice, the second time turned round. The
// suit outlines are built on the first call of SuitShape and shared afterwards. PipPositions,
// SaneRatio, RankLetters and LettersDiffer draw nothing: they compute layout values and texts for
// a caller.
const QColor OutlineInk(45, 32, 22);
const QColor Gold(230, 180, 34);
const QColor DarkGold(176, 128, 20);
const QColor Skin(246, 215, 176);
const QColor Cream(255, 246, 220);
const QColor Red(200, 24, 30);
const QColor Blue(32, 80, 168);
const QColor Green(46, 125, 50);
const QColor Purple(94, 58, 160);
const QColor Charcoal(48, 48, 52);
const QColor Ermine(250, 250, 246);
const QColor MouthInk(120, 58, 46);

QPainterPath HeartShape()
{
    QPainterPath path;
    path.moveTo(0, -0.24);
    path.cubicTo(-0.06, -0.44, -0.2, -0.5, -0.28, -0.5);
    path.cubicTo(-0.44, -0.5, -0.5, -0.34, -0.5, -0.22);
    path.cubicTo(-0.5, 0.04, -0.2, 0.24, 0, 0.5);
    path.cubicTo(0.2, 0.24, 0.5, 0.04, 0.5, -0.22);
    path.cubicTo(0.5, -0.34, 0.44, -0.5, 0.28, -0.5);
    path.cubicTo(0.2, -0.5, 0.06, -0.44, 0, -0.24);
    path.closeSubpath();
    return path;
}

// The height is 1 as for the other suits, but the width is only 0.8, so a pip of height 10 comes
// out 8 wide.
QPainterPath DiamondShape()
{
    // Slightly hollow sides, as on printed cards.
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.quadTo(0.15, -0.2, 0.4, 0);
    path.quadTo(0.15, 0.2, 0, 0.5);
    path.quadTo(-0.15, 0.2, -0.4, 0);
    path.quadTo(-0.15, -0.2, 0, -0.5);
    path.closeSubpath();
    return path;
}

// Enlarges a part before it is united with others. SuitShape applies the inverse factor, 0.001, to
// the club and the spade, so the two factors have to change together.
QPainterPath Scaled(const QPainterPath &path) { return QTransform::fromScale(1000, 1000).map(path); }

// The foot stays at y 0.5 and is 0.4 wide; only the top of the neck, 0.06 wide, moves with the
// argument. The caller chooses a top that lies inside the body, so that the union leaves no gap
// between the two.
QPainterPath StemShape(qreal top)
{
    QPainterPath stem;
    stem.moveTo(-0.03, top);
    stem.quadTo(-0.05, 0.4, -0.2, 0.5);
    stem.lineTo(0.2, 0.5);
    stem.quadTo(0.05, 0.4, 0.03, top);
    stem.closeSubpath();
    return stem;
}

// Returns the outline 1000 times too large, for SuitShape to bring back.
QPainterPath ClubShape()
{
    QPainterPath leaves;
    const qreal r = 0.225;
    leaves.addEllipse(QPointF(0, -0.265), r, r);
    leaves.addEllipse(QPointF(-0.255, 0.08), r, r);
    leaves.addEllipse(QPointF(0.255, 0.08), r, r);
    // The two lower leaves have centres 0.51 apart but radii adding up to 0.45, which leaves a
    // slit of 0.06 between them. This disc closes it and ties the leaves to the stem.
    QPainterPath middle;
    middle.addEllipse(QPointF(0, 0.0), 0.12, 0.12);
    return Scaled(leaves).united(Scaled(middle)).united(Scaled(StemShape(0.0))).simplified();
}

// Also returned 1000 times too large. The body ends in a narrow notch at y 0.22, and the stem
// starts higher, at 0.18, so the two overlap and unite into one outline.
QPainterPath SpadeShape()
{
    QPainterPath body;
    body.moveTo(0, -0.5);
    body.cubicTo(-0.2, -0.24, -0.5, -0.1, -0.5, 0.12);
    body.cubicTo(-0.5, 0.28, -0.38, 0.36, -0.26, 0.36);
    body.cubicTo(-0.14, 0.36, -0.05, 0.3, -0.01, 0.22);
    body.lineTo(0.01, 0.22);
    body.cubicTo(0.05, 0.3, 0.14, 0.36, 0.26, 0.36);
    body.cubicTo(0.38, 0.36, 0.5, 0.28, 0.5, 0.12);
    body.cubicTo(0.5, -0.1, 0.2, -0.24, 0, -0.5);
    body.closeSubpath();
    return Scaled(body).united(Scaled(StemShape(0.18))).simplified();
}

// Clothing colours of one court card. The trim serves for bands, veil, cap and crown jewels; the
// flower colour is used by the queen alone, for her flower and the jewel of her tiara.
struct Palette {
    QColor robe;
    QColor trim;
    QColor flower;
};

// Black suits keep to blue, green, purple and gold so that red stays the mark
// of hearts and diamonds even on the court cards.
Palette PaletteOf(Suit suit)
{
    switch (suit) {
    case Suit::Hearts: return {Red, Blue, Blue};
    case Suit::Diamonds: return {Blue, Red, Red};
    case Suit::Clubs: return {Green, Blue, Purple};
    case Suit::Spades: return {Purple, Charcoal, Blue};
    }
    // Reached only when the value is none of the four enumerators, which a cast from an integer
    // can produce.
    return {Blue, Charcoal, Blue};
}

// Saves and restores the painter, so a caller can drop a dot in the middle of its work and keep
// its own pen and brush.
void Dot(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Unlike Dot, this leaves its pen and brush set on the painter. It is called after the object
// held, so that the hand covers the shaft or stem and seems to grip it.
void Hand(QPainter &p, QPointF centre)
{
    p.setPen(QPen(OutlineInk, 0.5));
    p.setBrush(Skin);
    p.drawEllipse(centre, 2.1, 1.8);
}

// Works in the 42-wide box of PaintCourtFigure, with the face centred on x 21. The pen and brush
// are not restored: whatever the caller draws next inherits them unless it sets its own.
void PaintFace(QPainter &p, int rank)
{
    // Neck and head.
    p.setPen(QPen(OutlineInk, 0.6));
    p.setBrush(Skin);
    p.drawRect(QRectF(18.6, 18.0, 4.8, 5.5));
    p.drawEllipse(QPointF(21, 14), 5.2, 6.2);

    // Eyes, brows and nose.
    Dot(p, QPointF(19.1, 13.0), 0.75, OutlineInk);
    Dot(p, QPointF(22.9, 13.0), 0.75, OutlineInk);
    p.setPen(QPen(OutlineInk, 0.5, Qt::SolidLine, Qt::RoundCap));
    // The nose, and later the mouth, are open paths; with a brush set, Qt would close and fill
    // them.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(17.9, 11.4), QPointF(20.0, 11.0));
    p.drawLine(QPointF(22.0, 11.0), QPointF(24.1, 11.4));
    QPainterPath nose;
    nose.moveTo(21.0, 13.4);
    nose.lineTo(20.5, 15.8);
    nose.lineTo(21.4, 16.1);
    p.drawPath(nose);

    // The beard reaches y 25.4, over the chin and neck drawn above, so the king's mouth has to be
    // drawn after it.
    if (rank == 13) {
        // Full white beard and moustache.
        QPainterPath beard;
        beard.moveTo(15.9, 14.5);
        beard.cubicTo(16.0, 21.0, 18.2, 25.0, 21.0, 25.4);
        beard.cubicTo(23.8, 25.0, 26.0, 21.0, 26.1, 14.5);
        beard.cubicTo(24.8, 17.4, 23.0, 17.2, 21.0, 17.2);
        beard.cubicTo(19.0, 17.2, 17.2, 17.4, 15.9, 14.5);
        p.setPen(QPen(OutlineInk, 0.5));
        p.setBrush(Ermine);
        p.drawPath(beard);
        p.setPen(QPen(QColor(150, 140, 125), 0.4));
        p.drawLine(QPointF(19.0, 20.0), QPointF(19.6, 23.0));
        p.drawLine(QPointF(23.0, 20.0), QPointF(22.4, 23.0));
        p.setPen(QPen(MouthInk, 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20.0, 18.9), QPointF(22.0, 18.9));
    } else {
        p.setPen(QPen(MouthInk, 0.7, Qt::SolidLine, Qt::RoundCap));
        QPainterPath mouth;
        mouth.moveTo(19.6, 17.6);
        mouth.quadTo(21.0, 18.5, 22.4, 17.6);
        p.drawPath(mouth);
    }
}

// Paints back to front: robe, cape, sceptre, hand, hair, face, crown. Later shapes hide the edges
// of earlier ones, so the order matters as much as the coordinates.
void PaintKing(QPainter &p, const Palette &pal)
{
    // Robe with an ermine cape and a decorated front band.
    QPainterPath robe;
    // The robe goes down to y 43, one unit past the clip at 42 set by PaintCourtFigure. Its bottom
    // outline is therefore cut off, and the two halves of the card meet without a gap.
    robe.moveTo(2, 43);
    robe.lineTo(2, 33);
    robe.cubicTo(2, 27, 7, 24, 13, 23);
    robe.lineTo(29, 23);
    robe.cubicTo(35, 24, 40, 27, 40, 33);
    robe.lineTo(40, 43);
    robe.closeSubpath();
    p.setPen(QPen(OutlineInk, 0.6));
    p.setBrush(pal.robe);
    p.drawPath(robe);
    p.setBrush(pal.trim);
    p.drawRect(QRectF(17.5, 27, 7, 16));
    // Gives studs at y 31, 35 and 39; the next would be at 43, where the loop stops.
    for (qreal y = 31; y < 43; y += 4)
        Dot(p, QPointF(21, y), 1.0, Gold);
    QPainterPath cape;
    cape.moveTo(6, 27.5);
    cape.cubicTo(9, 23.5, 14, 22.5, 21, 22.5);
    cape.cubicTo(28, 22.5, 33, 23.5, 36, 27.5);
    cape.cubicTo(31, 29.5, 26, 30, 21, 30);
    cape.cubicTo(16, 30, 11, 29.5, 6, 27.5);
    p.setPen(QPen(OutlineInk, 0.5));
    p.setBrush(Ermine);
    p.drawPath(cape);
    // Six spots, at x 10 to 30 in steps of 4. The four inner ones, 14 to 26, sit 0.8 higher, at y
    // 26.5 instead of 27.3.
    for (qreal x = 10; x < 33; x += 4)
        Dot(p, QPointF(x, 27.3 - (x > 13 && x < 29 ? 0.8 : 0.0)), 0.55, Qt::black);

    // Sceptre in the right hand.
    p.setPen(QPen(OutlineInk, 0.5));
    p.setBrush(Gold);
    p.drawRect(QRectF(33.3, 12.0, 1.6, 31.0));
    p.drawEllipse(QPointF(34.1, 10.0), 2.3, 2.3);
    p.setPen(QPen(OutlineInk, 0.6));
    p.drawLine(QPointF(34.1, 6.0), QPointF(34.1, 8.0));
    p.drawLine(QPointF(33.1, 6.8), QPointF(35.1, 6.8));

    Hand(p, QPointF(34.1, 31.5));

    // Hair at the sides, face with beard, then the crown.
    p.setPen(QPen(OutlineInk, 0.5));
    p.setBrush(QColor(226, 220, 206));
    // Spans x 14.6 to 27.4 while the head spans 15.8 to 26.2: once the face is painted over it,
    // hair shows at the sides.
    p.drawEllipse(QRectF(14.6, 8.5, 12.8, 11.0));
    PaintFace(p, 13);

    QPainterPath crown;
    crown.moveTo(15.0, 9.2);
    crown.lineTo(14.2, 2.6);
    crown.lineTo(17.7, 5.6);
    crown.lineTo(21.0, 1.2);
    crown.lineTo(24.3, 5.6);
    crown.lineTo(27.8, 2.6);
    crown.lineTo(27.0, 9.2);
    crown.closeSubpath();
    p.setPen(QPen(OutlineInk, 0.5));
    p.setBrush(Gold);
    p.drawPath(crown);
    p.setBrush(DarkGold);
    p.drawRect(QRectF(14.9, 7.0, 12.2, 2.4));
    Dot(p, QPointF(17.6, 8.2), 0.8, pal.trim);
    Dot(p, QPointF(21.0, 8.2), 0.9, pal.robe);
    Dot(p, QPointF(24.4, 8.2), 0.8, pal.trim);
    p.setPen(QPen(OutlineInk, 0.4));
    p.setBrush(Gold);
    p.drawEllipse(QPointF(14.2, 2.6), 0.9, 0.9);
    p.drawEllipse(QPointF(21.0, 1.3), 1.0, 1.0);
    p.drawEllipse(QPointF(27.8, 2.6), 0.9, 0.9);
}

// The veil comes first because everything else lies over it; the hair and the tiara come after the
// face because they cover the forehead.
void PaintQueen(QPainter &p, const Palette &pal)
{
    // Veil falling to the shoulders, behind the head.
    QPainterPath veil;
    veil.moveTo(15.0, 8.0);
    veil.cubicTo(11.0, 13.0, 10.5, 19.0, 11.5, 25.0);
    veil.lineTo(30.5, 25.0);
    veil.cubicTo(31.5, 19.0, 31.0, 13.0, 27.0, 8.0);
    veil.closeSubpath();
    p.setPen(QPen(OutlineInk, 0.5));
    p.setBrush(pal.trim);
    p.drawPath(veil);

    // Gown with a square bodice, a necklace and gold stripes on the sleeves.
    QPainterPath gown;
    gown.moveTo(2, 43);
    gown.lineTo(2, 34);
    gown.cubicTo(2, 28, 7, 25, 13, 24);
    gown.lineTo(29, 24);
    gown.cubicTo(35, 25, 40, 28, 40, 34);
    gown.lineTo(40, 43);
    gown.closeSubpath();
    p.setPen(QPen(OutlineInk, 0.6));
    p.setBrush(pal.robe);
    p.drawPath(gown);
    p.setPen(QPen(Gold, 1.0));
    // Three stripes on the left sleeve, from x 5, 8.5 and 12, leaning inwards. The next loop
    // starts from 37, 33.5 and 30, their mirror images about x 21.
    for (qreal x = 5; x < 14; x += 3.5)
        p.drawLine(QPointF(x, 43), QPointF(x + 3.5, 29));
    for (qreal x = 37; x > 28; x -= 3.5)
        p.drawLine(QPointF(x, 43), QPointF(x - 3.5, 29));
    QPainterPath bodice;
    bodice.moveTo(15.0, 24.0);
    bodice.lineTo(27.0, 24.0);
    bodice.lineTo(25.5, 43.0);
    bodice.lineTo(16.5, 43.0);
    bodice.closeSubpath();
    p.setPen(QPen(OutlineInk, 0.5));
    p.setBrush(Cream);
    p.drawPath(bodice);
    p.setBrush(pal.trim);
    p.drawRect(QRectF(17.5, 30.0, 7.0, 13.0));
    p.setPen(QPen(Gold, 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath necklace;
    necklace.moveTo(17.0, 24.2);
    necklace.quadTo(21.0, 29.0, 25.0, 24.2);
    p.drawPath(necklace);
    Dot(p, QPointF(21.0, 27.0), 1.1, Gold);

    // Flower held in the left hand.
    p.setPen(QPen(Green, 0.8));
    p.drawLine(QPointF(9.0, 34.0), QPointF(9.0, 22.0));
    p.setPen(QPen(OutlineInk, 0.4));
    p.setBrush(pal.flower);
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart, starting straight up, since y grows downwards: the first
        // is centred at (9, 18.1). With radius 1.5 at a distance of 1.9 they leave a small hole in
        // the middle, which the gold dot covers.
        const qreal a = qDegreesToRadians(-90.0 + 72.0 * i);
        p.drawEllipse(QPointF(9.0 + 1.9 * qCos(a), 20.0 + 1.9 * qSin(a)), 1.5, 1.5);
    }
    Dot(p, QPointF(9.0, 20.0), 1.0, Gold);
    Hand(p, QPointF(9.0, 31.5));

    PaintFace(p, 12);
    // Golden hair parted under the tiara.
    QPainterPath hair;
    hair.moveTo(15.6, 13.0);
    hair.cubicTo(15.6, 8.0, 18.0, 7.2, 21.0, 7.2);
    hair.cubicTo(24.0, 7.2, 26.4, 8.0, 26.4, 13.0);
    hair.cubicTo(25.0, 10.0, 23.0, 9.6, 21.0, 10.4);
    hair.cubicTo(19.0, 9.6, 17.0, 10.0, 15.6, 13.0);
    p.setPen(QPen(OutlineInk, 0.5));
    p.setBrush(QColor(214, 160, 52));
    p.drawPath(hair);

    // Tiara of small arches with a jewel.
    QPainterPath tiara;
    tiara.moveTo(15.6, 8.4);
    tiara.lineTo(16.6, 4.6);
    tiara.lineTo(18.8, 6.6);
    tiara.lineTo(21.0, 3.0);
    tiara.lineTo(23.2, 6.6);
    tiara.lineTo(25.4, 4.6);
    tiara.lineTo(26.4, 8.4);
    tiara.quadTo(21.0, 6.8, 15.6, 8.4);
    tiara.closeSubpath();
    p.setBrush(Gold);
    p.drawPath(tiara);
    Dot(p, QPointF(21.0, 6.3), 0.8, pal.flower);
}

void PaintJack(QPainter &p, const Palette &pal)
{
    // Doublet with bands of the trim colour, buttons and a white ruff.
    QPainterPath doublet;
    doublet.moveTo(3, 43);
    doublet.lineTo(3, 33);
    doublet.cubicTo(3, 27, 8, 24.5, 14, 23.5);
    doublet.lineTo(28, 23.5);
    doublet.cubicTo(34, 24.5, 39, 27, 39, 33);
    doublet.lineTo(39, 43);
    doublet.closeSubpath();
    p.setPen(QPen(OutlineInk, 0.6));
    p.setBrush(pal.robe);
    p.drawPath(doublet);
    p.save();
    // The bands are rectangles across the full 42 units, so they are trimmed to the doublet.
    // Intersecting keeps the half-card clip already set by PaintCourtFigure, which a plain
    // replacement would drop until the restore.
    p.setClipPath(doublet, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(pal.trim);
    for (qreal y = 29; y < 43; y += 5)
        p.drawRect(QRectF(0, y, 42, 2.2));
    p.restore();
    for (qreal y = 27.5; y < 43; y += 3.5)
        Dot(p, QPointF(21, y), 0.8, Gold);
    QPainterPath ruff;
    ruff.moveTo(13.5, 24.5);
    // Eleven points, 1.5 apart, from x 13.5 to 28.5. Odd ones rise to y 21.6 and even ones drop to
    // 24.8, which makes five upward teeth.
    for (int i = 0; i <= 10; ++i)
        ruff.lineTo(13.5 + 1.5 * i, (i % 2) ? 21.6 : 24.8);
    ruff.lineTo(28.5, 24.5);
    ruff.closeSubpath();
    p.setPen(QPen(OutlineInk, 0.4));
    p.setBrush(Ermine);
    p.drawPath(ruff);

    // Halberd in the right hand.
    p.setPen(QPen(OutlineInk, 0.4));
    p.setBrush(QColor(122, 82, 48));
    p.drawRect(QRectF(34.4, 6.0, 1.3, 37.0));
    // The spike and the axe head are two closed subpaths of one path, so a single call fills and
    // outlines both.
    QPainterPath blade;
    blade.moveTo(35.05, 0.8);
    blade.lineTo(36.4, 6.2);
    blade.lineTo(33.7, 6.2);
    blade.closeSubpath();
    blade.moveTo(35.7, 7.0);
    blade.lineTo(39.6, 5.6);
    blade.quadTo(38.6, 8.8, 39.6, 12.0);
    blade.lineTo(35.7, 10.6);
    blade.closeSubpath();
    p.setBrush(QColor(176, 186, 196));
    p.drawPath(blade);

    Hand(p, QPointF(35.05, 31.5));

    // Short brown hair, face, then a flat cap with a feather.
    p.setPen(QPen(OutlineInk, 0.5));
    p.setBrush(QColor(140, 90, 40));
    p.drawEllipse(QRectF(14.8, 7.0, 12.4, 12.5));
    PaintFace(p, 11);

    // Drawn before the cap, which then hides the root of the feather.
    QPainterPath feather;
    feather.moveTo(17.5, 6.0);
    feather.cubicTo(13.0, 6.0, 10.0, 3.5, 8.6, 0.4);
    feather.cubicTo(13.0, 0.6, 17.0, 2.0, 19.5, 4.6);
    feather.closeSubpath();
    p.setBrush(Ermine);
    p.drawPath(feather);
    p.setPen(QPen(OutlineInk, 0.35));
    p.drawLine(QPointF(18.0, 5.0), QPointF(10.0, 1.0));
    p.setPen(QPen(OutlineInk, 0.5));
    QPainterPath cap;
    cap.moveTo(13.2, 9.0);
    cap.cubicTo(13.0, 4.5, 17.0, 3.0, 21.5, 3.0);
    cap.cubicTo(26.5, 3.0, 30.5, 5.0, 29.2, 9.0);
    cap.closeSubpath();
    p.setBrush(pal.trim);
    p.drawPath(cap);
    p.setBrush(Gold);
    p.drawRect(QRectF(14.6, 7.6, 13.0, 1.8));
}

} // namespace

// Codes run suit by suit, 13 to a suit: 1 to 13 give 0, 14 to 26 give 1, and 40 to 52 give 3. The
// cast relies on the enumerators being numbered in that order. A code outside 1 to 52 gives spades
// rather than an invalid value.
Suit SuitOfCode(int code)
{
    if (code < 1 || code > 52)
        return Suit::Spades;
    return static_cast<Suit>((code - 1) / 13);
}

bool IsRedSuit(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds; }

QColor SuitInk(Suit suit) { return IsRedSuit(suit) ? QColor(208, 16, 24) : QColor(20, 20, 24); }

// The paths are static, so the union work is done once and the returned reference stays valid
// until the program exits.
const QPainterPath &SuitShape(Suit suit)
{
    // The club and spade are unions of parts; uniting flattens curves with a fixed
    // tolerance, so they are built 1000 times larger and brought back to unit size.
    static const QTransform unit = QTransform::fromScale(0.001, 0.001);
    // Indexed by the value of the suit, so this order has to follow the numbering of the
    // enumerators: clubs, diamonds, hearts, spades.
    static const QPainterPath shapes[4] = {unit.map(ClubShape()), DiamondShape(), HeartShape(), unit.map(SpadeShape())};
    // The mask keeps the index within the four entries whatever the value: 4 would wrap round to
    // 0.
    return shapes[static_cast<int>(suit) & 3];
}

void PaintPip(QPainter &painter, Suit suit, QPointF centre, qreal height, bool upsideDown)
{
    PaintPip(painter, suit, centre, height, upsideDown, SuitInk(suit));
}

void PaintPip(QPainter &painter, Suit suit, QPointF centre, qreal height, bool upsideDown, const QColor &ink)
{
    painter.save();
    // Moving to the centre first makes the half turn and the scaling act about the middle of the
    // pip, so an upside-down pip stays in its place.
    painter.translate(centre);
    if (upsideDown)
        painter.rotate(180);
    painter.scale(height, height);
    // The scale would enlarge a pen too: a width of 1 would become as thick as the pip is high.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(SuitShape(suit));
    painter.restore();
}

void PaintCourtFigure(QPainter &painter, Suit suit, int rank, const QRectF &frame)
{
    PaintCourtFigure(painter, suit, rank, frame, SuitInk(suit));
}

// The ink colours the corner pips and the border only; the clothes follow the suit through
// PaletteOf.
void PaintCourtFigure(QPainter &painter, Suit suit, int rank, const QRectF &frame, const QColor &ink)
{
    // Designed in a 42 x 84 box: the upper half is painted, then the same half
    // turned about the centre, so the card reads the same both ways up.
    painter.save();
    painter.translate(frame.topLeft());
    // The two factors are independent, so a frame of other proportions stretches the figure: 84 by
    // 126 gives 2.0 across and 1.5 down.
    painter.scale(frame.width() / 42.0, frame.height() / 84.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Cream);
    painter.drawRect(QRectF(0, 0, 42, 84));

    const Palette pal = PaletteOf(suit);
    for (int half = 0; half < 2; ++half) {
        painter.save();
        if (half == 1) {
            // Together with the half turn this sends (x, y) to (42 - x, 84 - y): the corner pip at
            // (5, 6.5) lands at (37, 77.5).
            painter.translate(42, 84);
            painter.rotate(180);
        }
        // Set after the turn, so the same rectangle bounds whichever half is being painted. It
        // cuts off what the figures draw below y 42 and keeps any clip the caller had set.
        painter.setClipRect(QRectF(0, 0, 42, 42), Qt::IntersectClip);
        switch (rank) {
        case 11: PaintJack(painter, pal); break;
        case 12: PaintQueen(painter, pal); break;
        // Any rank other than 11 or 12 is painted as a king, not just 13.
        default: PaintKing(painter, pal); break;
        }
        PaintPip(painter, suit, QPointF(5.0, 6.5), 7.0, false, ink);
        painter.restore();
    }
    // The middle line and the border come after both halves, so that they lie on top of the seam
    // and of clothes that reach the edge.
    painter.setPen(QPen(OutlineInk, 0.6));
    painter.drawLine(QPointF(0, 42), QPointF(42, 42));
    painter.setPen(QPen(ink, 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, 42, 84));
    painter.restore();
}

// The flag changes colours, and adds cheeks to the red one; the shapes are otherwise the same. The
// area is filled by independent scaling across and down, as for the court figures, but no
// background is painted.
void PaintJester(QPainter &painter, const QRectF &area, bool red)
{
    // Designed in a 43 x 76 box.
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width() / 43.0, area.height() / 76.0);

    const QColor a = red ? Red : Charcoal;
    const QColor b = red ? QColor(250, 200, 30) : QColor(150, 150, 156);
    const QColor c = red ? Blue : QColor(20, 20, 24);
    const QColor bell = red ? Gold : QColor(215, 215, 220);
    const QColor face = red ? Skin : QColor(248, 248, 248);

    // Harlequin body.
    QPainterPath body;
    body.moveTo(5, 76);
    body.lineTo(7, 52);
    body.cubicTo(8, 46, 13, 43, 21.5, 43);
    body.cubicTo(30, 43, 35, 46, 36, 52);
    body.lineTo(38, 76);
    body.closeSubpath();
    painter.setPen(QPen(OutlineInk, 0.7));
    painter.setBrush(b);
    painter.drawPath(body);
    painter.save();
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    // Lozenges are 8 wide and 6 high, in rows 6 apart, with odd rows shifted by 4; the body colour
    // shows between them. Columns start at -1 so that the pattern runs past the left edge, and the
    // clip trims the excess.
    for (int row = 0; row < 6; ++row) {
        for (int col = -1; col < 6; ++col) {
            const qreal cx = 2 + col * 8 + (row % 2) * 4;
            const qreal cy = 46 + row * 6;
            QPainterPath lozenge;
            lozenge.moveTo(cx, cy - 3);
            lozenge.lineTo(cx + 4, cy);
            lozenge.lineTo(cx, cy + 3);
            lozenge.lineTo(cx - 4, cy);
            lozenge.closeSubpath();
            // For column -1 of row 0 the remainder is -1, which still counts as true, so the
            // alternation holds on the negative side as well.
            painter.setBrush(((row + col) % 2) ? a : c);
            painter.drawPath(lozenge);
        }
    }
    painter.restore();
    painter.setPen(QPen(OutlineInk, 0.7));
    painter.setBrush(Qt::NoBrush);
    // Outlined a second time because the lozenges have covered the inner half of the first
    // outline.
    painter.drawPath(body);

    // Pointed ruff.
    QPainterPath ruff;
    ruff.moveTo(9, 42);
    // Thirteen points from x 9 to 33.96; the six odd ones hang down to y 48.5. The curve that
    // follows returns to the start and forms the neckline.
    for (int i = 0; i <= 12; ++i)
        ruff.lineTo(9 + 2.08 * i, (i % 2) ? 48.5 : 41.5);
    ruff.quadTo(21.5, 38, 9, 42);
    ruff.closeSubpath();
    painter.setPen(QPen(OutlineInk, 0.5));
    painter.setBrush(red ? Ermine : QColor(200, 200, 205));
    painter.drawPath(ruff);

    // Face: grin, rosy or pale cheeks, a round nose.
    painter.setPen(QPen(OutlineInk, 0.6));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(21.5, 32), 7.5, 8.2);
    Dot(painter, QPointF(18.6, 30.0), 1.0, OutlineInk);
    Dot(painter, QPointF(24.4, 30.0), 1.0, OutlineInk);
    painter.setPen(QPen(OutlineInk, 0.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(17.2, 27.6), QPointF(19.8, 28.2));
    painter.drawLine(QPointF(23.2, 28.2), QPointF(25.8, 27.6));
    if (red) {
        Dot(painter, QPointF(16.6, 34.2), 1.6, QColor(246, 160, 150));
        Dot(painter, QPointF(26.4, 34.2), 1.6, QColor(246, 160, 150));
    }
    painter.setPen(QPen(MouthInk, 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath grin;
    grin.moveTo(17.2, 35.0);
    grin.quadTo(21.5, 39.8, 25.8, 35.0);
    painter.drawPath(grin);
    painter.setPen(QPen(OutlineInk, 0.4));
    painter.setBrush(red ? Red : Charcoal);
    painter.drawEllipse(QPointF(21.5, 32.8), 1.5, 1.4);

    // Three-pointed cap, each point ending in a bell.
    struct Point {
        // A horn runs from base1 to the tip and back to base2, each side bent by its own control
        // point. The table below fills the fields by position, so their order matters.
        QPointF base1, control1, tip, control2, base2;
        QColor colour;
    };
    const Point points[3] = {
        {{13.5, 26.0}, {6.0, 20.0}, {2.5, 24.5}, {5.5, 14.0}, {17.0, 19.0}, a},
        {{17.0, 22.0}, {16.0, 10.0}, {21.5, 3.0}, {27.0, 10.0}, {26.0, 22.0}, b},
        {{29.5, 26.0}, {37.0, 20.0}, {40.5, 24.5}, {37.5, 14.0}, {26.0, 19.0}, c},
    };
    painter.setPen(QPen(OutlineInk, 0.6));
    for (const Point &pt : points) {
        QPainterPath horn;
        horn.moveTo(pt.base1);
        horn.quadTo(pt.control1, pt.tip);
        horn.quadTo(pt.control2, pt.base2);
        horn.closeSubpath();
        painter.setBrush(pt.colour);
        painter.drawPath(horn);
    }
    QPainterPath band;
    band.moveTo(13.0, 27.0);
    band.quadTo(21.5, 20.0, 30.0, 27.0);
    band.lineTo(29.5, 24.0);
    band.quadTo(21.5, 17.5, 13.5, 24.0);
    band.closeSubpath();
    painter.setBrush(red ? Gold : QColor(90, 90, 96));
    painter.drawPath(band);
    // A second pass, once all the horns and the band are painted, so that none of them can cover a
    // bell.
    for (const Point &pt : points) {
        painter.setBrush(bell);
        painter.drawEllipse(pt.tip, 2.0, 2.0);
    }
    painter.restore();
}

// Gives centres from top to bottom, without saying which pips are turned over. The ace, the court
// ranks and any other rank outside 2 to 10 give an empty list.
QList<QPointF> PipPositions(int rank, const PipGrid &grid)
{
    const qreal left = grid.left, centre = grid.centre, right = grid.right;
    const qreal top = grid.top, bottom = grid.bottom, middle = grid.middle;
    // Nines and tens have four rows in the side columns. With top 0 and bottom 90 these are at 0,
    // 30, 60 and 90, and the two centre pips of a ten fall halfway between rows, at 15 and 75.
    const qreal third = (bottom - top) / 3.0;
    const qreal upperFour = top + third, lowerFour = bottom - third;
    switch (rank) {
    case 2: return {{centre, top}, {centre, bottom}};
    case 3: return {{centre, top}, {centre, middle}, {centre, bottom}};
    case 4: return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    case 5: return {{left, top}, {right, top}, {centre, middle}, {left, bottom}, {right, bottom}};
    case 6: return {{left, top}, {right, top}, {left, middle}, {right, middle}, {left, bottom}, {right, bottom}};
    case 7:
        return {{left, top},    {right, top},   {centre, (top + middle) / 2}, {left, middle}, {right, middle},
                {left, bottom}, {right, bottom}};
    case 8:
        return {{left, top},    {right, top},    {centre, (top + middle) / 2},
                {left, middle}, {right, middle}, {centre, (middle + bottom) / 2},
                {left, bottom}, {right, bottom}};
    case 9:
        return {{left, top},       {right, top},       {left, upperFour}, {right, upperFour}, {centre, middle},
                {left, lowerFour}, {right, lowerFour}, {left, bottom},    {right, bottom}};
    case 10:
        return {{left, top},
                {right, top},
                {centre, (top + upperFour) / 2},
                {left, upperFour},
                {right, upperFour},
                {left, lowerFour},
                {right, lowerFour},
                {centre, (lowerFour + bottom) / 2},
                {left, bottom},
                {right, bottom}};
    default: return {};
    }
}

qreal SaneRatio(qreal ratio)
{
    // NaN needs the explicit test, since it compares false with everything and would pass the
    // check against zero. Usable ratios are then held between 0.5 and 8: 0.2 becomes 0.5 and 12
    // becomes 8.
    if (!std::isfinite(ratio) || ratio <= 0)
        return 1.0;
    return qBound<qreal>(0.5, ratio, 8.0);
}

QFont LetterFont(qreal pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Qt wants a whole pixel size above zero, and a tiny card could round to 0; 1 is the least
    // used.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Only ranks 11 to 13 differ between the tables: 12 gives Q in English and D otherwise. A rank
// outside 1 to 13 gives a null string instead of reading past the table.
QString RankLetters(int rank, IndexLetters letters)
{
    static const char *const french[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R"};
    static const char *const english[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    if (rank < 1 || rank > 13)
        return QString();
    return QString::fromLatin1((letters == IndexLetters::English ? english : french)[rank - 1]);
}

// Has to agree with the tables in RankLetters. Id 24 is rank 11, since 23 % 13 + 1 = 11, and gives
// true; id 23 is rank 10 and gives false, as does any id outside 1 to 52.
bool LettersDiffer(int id) { return id >= 1 && id <= 52 && (id - 1) % 13 + 1 >= 11; }

// x is the centre of the text, not its left edge. Text that is too wide is narrowed without losing
// height: a width of 30 with a limit of 24 is scaled by 0.8 across.
void DrawCentredText(QPainter &p, const QString &text, const QFont &font, qreal x, qreal baseline, qreal maxWidth)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal squeeze = width > maxWidth ? maxWidth / width : 1.0;
    p.save();
    p.translate(x, baseline);
    p.scale(squeeze, 1.0);
    p.setFont(font);
    // The offset uses the full width because the scale applies to it too: -15 becomes -12 in the
    // example of 30 and 24, which keeps the text centred.
    p.drawText(QPointF(-width / 2.0, 0), text);
    p.restore();
}

} // namespace CardArt
