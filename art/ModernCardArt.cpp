// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ModernCardArt.h"

#include "art/CardArt.h"
#include "art/LookColours.h"
#include "art/PictureSet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

using CardArt::Suit;

using CardArt::DrawCentredText;
using CardArt::LetterFont;
using CardArt::RankLetters;
using CardArt::SaneRatio;

namespace {

// The body leaves room under it for the shadow; a lifted body rises into the room above.
constexpr qreal BodyLeft = 1.5;
constexpr qreal BodyTop = 2.0;
constexpr qreal BodyWidth = 68.0;
constexpr qreal BodyHeight = 90.5;
constexpr qreal Lift = 2.0;
constexpr qreal Radius = 6.0;

// The ink of a suit: red and near-black, or with the four colours clubs green and
// diamonds blue; from the look's palette, where each reads on the card's face.
QColor Ink(Suit suit, ModernDeck deck)
{
    const LookColours &colours = ModernLookColours(deck.dark);
    switch (suit) {
    case Suit::Hearts: return colours.redInk;
    case Suit::Diamonds: return deck.fourColours ? colours.fourColourDiamonds : colours.redInk;
    case Suit::Clubs: return deck.fourColours ? colours.fourColourClubs : colours.blackInk;
    case Suit::Spades: return colours.blackInk;
    }
    return colours.blackInk;
}

// A soft shadow: rounded layers, each a little larger and fainter, dropped under the body.
void PaintShadow(QPainter &p, const QRectF &body, qreal drop, qreal spread, int alpha)
{
    p.save();
    p.setPen(Qt::NoPen);
    constexpr int Layers = 5;
    for (int i = Layers; i >= 1; --i) {
        const qreal grow = spread * i / Layers;
        p.setBrush(QColor(0, 0, 0, alpha));
        p.drawRoundedRect(body.translated(0, drop).adjusted(-grow * 0.6, -grow * 0.4, grow * 0.6, grow),
                          Radius + grow * 0.5, Radius + grow * 0.5);
    }
    p.restore();
}

// Rank over a small pip, in the band of a card that stays in sight when the cards
// of a column overlap (its top 30 pixels); the caller turns the painter for the
// opposite corner.
void PaintCornerIndex(QPainter &p, const QRectF &body, int rank, Suit suit, ModernDeck deck)
{
    const QColor ink = Ink(suit, deck);
    p.setPen(ink);
    DrawCentredText(p, RankLetters(rank, deck.letters), LetterFont(17), body.left() + 8.0, body.top() + 14.5, 12.5);
    CardArt::PaintPip(p, suit, QPointF(body.left() + 8.0, body.top() + 21.8), 8.5, false, ink);
}

void PaintOutline(QPainter &p, const QRectF &body, const QColor &colour)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    QColor glow = colour;
    glow.setAlpha(90);
    p.setPen(QPen(glow, 3.6));
    p.drawRoundedRect(body.adjusted(0.4, 0.4, -0.4, -0.4), Radius, Radius);
    p.setPen(QPen(colour, 2.0));
    p.drawRoundedRect(body.adjusted(1.0, 1.0, -1.0, -1.0), Radius - 1.0, Radius - 1.0);
    p.restore();
}

void PaintCard(QPainter &p, int code, ModernDeck deck, CardMark mark)
{
    const LookColours &colours = ModernLookColours(deck.dark);
    const bool lifted = mark == CardMark::Selected;
    const QRectF body = ModernCardBody(lifted);
    PaintShadow(p, body, lifted ? 2.4 : 1.0, lifted ? 3.4 : 2.0, lifted ? 15 : 13);
    p.setPen(QPen(colours.cardEdge, 0.8));
    p.setBrush(colours.cardFace);
    p.drawRoundedRect(body, Radius, Radius);

    const Suit suit = CardArt::SuitOfCode(code);
    const int rank = (code - 1) % 13 + 1;
    const QColor ink = Ink(suit, deck);
    if (rank >= 11) {
        CardArt::PaintCourtFigure(p, suit, rank, QRectF(body.left() + 18.0, body.top() + 7.0, 32.0, 76.5), ink);
    } else if (rank == 1) {
        CardArt::PaintPip(p, suit, body.center(), suit == Suit::Spades ? 34 : 28, false, ink);
    } else {
        const CardArt::PipGrid grid{body.left() + 22.5, body.center().x(), body.right() - 22.5,
                                    body.top() + 17.0,  body.center().y(), body.bottom() - 17.0};
        for (const QPointF &at : CardArt::PipPositions(rank, grid))
            CardArt::PaintPip(p, suit, at, 12, at.y() > body.center().y() + 0.5, ink);
    }

    PaintCornerIndex(p, body, rank, suit, deck);
    p.save();
    p.translate(body.center());
    p.rotate(180);
    p.translate(-body.center());
    PaintCornerIndex(p, body, rank, suit, deck);
    p.restore();

    switch (mark) {
    case CardMark::Selected:
    case CardMark::PutBack: PaintOutline(p, body, colours.selectedOutline); break;
    case CardMark::Refused: PaintOutline(p, body, colours.refusedOutline); break;
    case CardMark::None: break;
    }
}

// A place with no card: a faint outline on the felt.
void PaintPlace(QPainter &p, ModernDeck deck)
{
    const LookColours &colours = ModernLookColours(deck.dark);
    p.setPen(QPen(colours.placeLine, 1.2));
    p.setBrush(colours.placeFill);
    p.drawRoundedRect(ModernCardBody().adjusted(1.0, 1.0, -1.0, -1.0), Radius - 1.0, Radius - 1.0);
}

void PaintBack(QPainter &p, ModernDeck deck)
{
    const LookColours &colours = ModernLookColours(deck.dark);
    const QRectF body = ModernCardBody();
    PaintShadow(p, body, 1.0, 2.0, 13);
    p.setPen(QPen(colours.cardEdge, 0.8));
    p.setBrush(colours.cardFace);
    p.drawRoundedRect(body, Radius, Radius);
    const QRectF inner = body.adjusted(3.5, 3.5, -3.5, -3.5);
    QPainterPath panel;
    panel.addRoundedRect(inner, Radius - 2.5, Radius - 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colours.backFill);
    p.drawPath(panel);
    // A fine lattice, as on printed backs.
    p.save();
    p.setClipPath(panel);
    p.setPen(QPen(colours.backLine, 0.8));
    for (qreal x = inner.left() - inner.height(); x < inner.right(); x += 6.0) {
        p.drawLine(QPointF(x, inner.top()), QPointF(x + inner.height(), inner.bottom()));
        p.drawLine(QPointF(x, inner.bottom()), QPointF(x + inner.height(), inner.top()));
    }
    p.restore();
}

// A flat face in the look's colours: yellow and smiling, or orange and frowning.
void PaintFace(QPainter &p, bool happy, ModernDeck deck)
{
    const QColor ink = deck.dark ? QColor(30, 24, 16) : QColor(52, 36, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QPointF(16, 16.8), 14.6, 14.6);
    p.setBrush(happy ? QColor(250, 204, 72) : QColor(240, 140, 60));
    p.drawEllipse(QPointF(16, 16), 14.4, 14.4);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(12.5, 10.5), 6.0, 4.0);
    p.setBrush(ink);
    p.drawEllipse(QPointF(11.3, 13.0), 1.8, 2.4);
    p.drawEllipse(QPointF(20.7, 13.0), 1.8, 2.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth;
    if (happy) {
        mouth.moveTo(9.5, 19.0);
        mouth.quadTo(16.0, 26.5, 22.5, 19.0);
    } else {
        mouth.moveTo(10.5, 24.0);
        mouth.quadTo(16.0, 18.0, 21.5, 24.0);
    }
    p.drawPath(mouth);
}

// Identifiers of the modern set that the picture set does not have.
constexpr int BackPicture = -1;

QImage Blank(QSize size, qreal ratio)
{
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// A picture of the modern set, one the picture set does not have (the back) included.
void PaintModern(QPainter &p, int id, ModernDeck deck, CardMark mark)
{
    if (id >= 1 && id <= 52)
        PaintCard(p, id, deck, mark);
    else if (id == SpentReserveCard)
        PaintPlace(p, deck);
    else if (id == BackPicture)
        PaintBack(p, deck);
    else
        PaintFace(p, id == HappyFacePicture, deck);
}

bool IsModernPicture(int id)
{
    return id == BackPicture || (id >= 1 && id <= 52) || id == SpentReserveCard || id == HappyFacePicture
        || id == SadFacePicture;
}

QImage Paint(int id, qreal ratio, ModernDeck deck, CardMark mark)
{
    const QSize size = id == BackPicture ? QSize(CardPixelWidth, CardPixelHeight) : PictureSize(id);
    if (size.isEmpty())
        return {};
    if (!IsModernPicture(id)) // the jokers and the title have no modern picture: the game's own
        return PaintPicture(id, ratio);
    QImage image = Blank(size, ratio);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    PaintModern(p, id, deck, mark);
    p.end();
    return image;
}

struct CacheKey {
    int id;
    int ratio; // ratio x 1000
    int mark;
    bool dark;
    bool fourColours;
    bool english;
    bool operator==(const CacheKey &) const = default;
};
size_t qHash(const CacheKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.id, k.ratio, k.mark, k.dark, k.fourColours, k.english);
}

QHash<CacheKey, QImage> &Cache()
{
    static QHash<CacheKey, QImage> cache;
    return cache;
}

// A window resized by hand goes through many scales: the pictures of the last few only are kept.
void NoteRatioUsed(int ratioKey)
{
    static QList<int> ratios;
    if (!ratios.isEmpty() && ratios.back() == ratioKey)
        return;
    ratios.removeOne(ratioKey);
    ratios.append(ratioKey);
    while (ratios.size() > 4) {
        const int oldest = ratios.takeFirst();
        Cache().removeIf([oldest](const auto &entry) { return entry.key().ratio == oldest; });
    }
}

QImage Kept(int id, qreal devicePixelRatio, ModernDeck deck, CardMark mark)
{
    const qreal ratio = SaneRatio(devicePixelRatio);
    const CacheKey key{id,        qRound(ratio * 1000), int(mark),
                       deck.dark, deck.fourColours,     deck.letters == IndexLetters::English};
    NoteRatioUsed(key.ratio);
    auto &cache = Cache();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    QImage image = Paint(id, ratio, deck, mark);
    if (!image.isNull())
        cache.insert(key, image);
    return image;
}

} // namespace

QRectF ModernCardBody(bool lifted) { return QRectF(BodyLeft, BodyTop - (lifted ? Lift : 0.0), BodyWidth, BodyHeight); }

QImage ModernPicture(int id, qreal devicePixelRatio, ModernDeck deck, CardMark mark)
{
    if (!HasPicture(id))
        return {};
    if (!(id >= 1 && id <= 52))
        mark = CardMark::None;
    return Kept(id, devicePixelRatio, deck, mark);
}

bool PaintModernPictureOn(QPainter &painter, int id, ModernDeck deck, CardMark mark)
{
    if (id == 0)
        id = BackPicture;
    if (!IsModernPicture(id))
        return PaintPictureOn(painter, id, deck.letters); // the jokers and the title: the game's own
    if (!(id >= 1 && id <= 52))
        mark = CardMark::None;
    PaintModern(painter, id, deck, mark);
    return true;
}

QImage ModernCardBack(qreal devicePixelRatio, ModernDeck deck)
{
    return Kept(BackPicture, devicePixelRatio, deck, CardMark::None);
}
