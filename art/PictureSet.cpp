// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/PictureSet.h"

#include "art/CardArt.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResource>
#include <cmath>

using CardArt::DrawCentredText;
using CardArt::LetterFont;
using CardArt::RankLetters;
using CardArt::SaneRatio;
using CardArt::Suit;

namespace {

const QSize CardSize(CardPixelWidth, CardPixelHeight);
const QSize FaceSize(32, 32);
const QSize TitleSize(105, 55);

const QColor CardBorder(70, 70, 76);
const QColor OutlineInk(45, 32, 22);

QPainterPath CardOutline()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, CardPixelWidth - 1, CardPixelHeight - 1), 5, 5);
    return path;
}

void PaintCardBlank(QPainter &p, const QColor &fill, const QColor &border)
{
    p.setPen(QPen(border, 1.0));
    p.setBrush(fill);
    p.drawPath(CardOutline());
}

// Rank and small pip in the top-left corner; the caller turns the painter for
// the opposite corner. Both sit in the top 30 pixels that stay visible when
// cards overlap in a column.
void PaintCornerIndex(QPainter &p, int rank, Suit suit, IndexLetters letters)
{
    const QFont font = LetterFont(13);
    p.setPen(CardArt::SuitInk(suit));
    DrawCentredText(p, RankLetters(rank, letters), font, 7.6, 13.5, 11.5);
    CardArt::PaintPip(p, suit, QPointF(7.6, 21.0), 9.0);
}

void PaintCard(QPainter &p, int code, IndexLetters letters)
{
    const Suit suit = CardArt::SuitOfCode(code);
    const int rank = (code - 1) % 13 + 1;
    PaintCardBlank(p, Qt::white, CardBorder);

    if (rank >= 11) {
        CardArt::PaintCourtFigure(p, suit, rank, QRectF(15.5, 7.5, 40, 81));
    } else if (rank == 1) {
        CardArt::PaintPip(p, suit, QPointF(35.5, 48), suit == Suit::Spades ? 36 : 30);
    } else {
        for (const QPointF &at : CardArt::PipPositions(rank, {22.5, 35.5, 48.5, 18.0, 48.0, 78.0}))
            CardArt::PaintPip(p, suit, at, 12, at.y() > 48.5);
    }

    PaintCornerIndex(p, rank, suit, letters);
    p.save();
    p.translate(CardPixelWidth, CardPixelHeight);
    p.rotate(180);
    PaintCornerIndex(p, rank, suit, letters);
    p.restore();
}

void PaintJoker(QPainter &p, bool red)
{
    PaintCardBlank(p, Qt::white, CardBorder);
    CardArt::PaintJester(p, QRectF(14, 9, 43, 78), red);

    // "JOKER" read downwards in two opposite corners, as on printed jokers.
    const QFont font = LetterFont(8.5);
    const QColor ink = red ? QColor(208, 16, 24) : QColor(20, 20, 24);
    const QString word = QStringLiteral("JOKER");
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(CardPixelWidth, CardPixelHeight);
            p.rotate(180);
        }
        p.setPen(ink);
        for (int i = 0; i < word.size(); ++i)
            DrawCentredText(p, word.mid(i, 1), font, 7.0, 11.0 + 8.0 * i, 8.0);
        p.restore();
    }
}

void PaintSpentReserve(QPainter &p) { PaintCardBlank(p, QColor(0, 255, 0), Qt::black); }

void PaintFace(QPainter &p, bool happy)
{
    const QPointF centre(16, 16);
    QRadialGradient shade(QPointF(12.5, 11), 17);
    if (happy) {
        shade.setColorAt(0, QColor(255, 244, 120));
        shade.setColorAt(1, QColor(246, 196, 0));
    } else {
        shade.setColorAt(0, QColor(255, 184, 96));
        shade.setColorAt(1, QColor(232, 110, 0));
    }
    p.setPen(QPen(OutlineInk, 1.2));
    p.setBrush(shade);
    p.drawEllipse(centre, 14.6, 14.6);

    p.setPen(Qt::NoPen);
    p.setBrush(OutlineInk);
    p.drawEllipse(QPointF(11.3, 12.5), 1.9, 2.7);
    p.drawEllipse(QPointF(20.7, 12.5), 1.9, 2.7);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(OutlineInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth;
    if (happy) {
        mouth.moveTo(9.0, 18.5);
        mouth.quadTo(16.0, 27.5, 23.0, 18.5);
    } else {
        mouth.moveTo(10.0, 24.5);
        mouth.quadTo(16.0, 17.5, 22.0, 24.5);
        // Brows raised in the middle make the frown read at a glance.
        p.setPen(QPen(OutlineInk, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8.5, 9.6), QPointF(13.0, 7.8));
        p.drawLine(QPointF(19.0, 7.8), QPointF(23.5, 9.6));
        p.setPen(QPen(OutlineInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    }
    p.drawPath(mouth);
}

void PaintTitle(QPainter &p)
{
    // A green baize plaque with the name in gold and the four suits beneath.
    QLinearGradient baize(0, 0, 0, 55);
    baize.setColorAt(0, QColor(24, 140, 60));
    baize.setColorAt(1, QColor(0, 92, 32));
    p.setPen(QPen(QColor(214, 170, 40), 1.6));
    p.setBrush(baize);
    p.drawRoundedRect(QRectF(1, 1, 103, 53), 7, 7);

    const QFont font = LetterFont(19);
    const QString name = QStringLiteral("Vellomar");
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(name);
    QPainterPath letters;
    letters.addText(QPointF((105 - width) / 2.0, 27), font, name);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 40, 10, 170));
    p.drawPath(letters.translated(1.0, 1.2));
    QLinearGradient goldInk(0, 12, 0, 28);
    goldInk.setColorAt(0, QColor(255, 240, 160));
    goldInk.setColorAt(1, QColor(230, 170, 20));
    p.setBrush(goldInk);
    p.setPen(QPen(QColor(110, 70, 0), 0.6));
    p.drawPath(letters);

    p.setPen(QPen(QColor(70, 70, 76), 0.7));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(25.5, 34.5, 54, 14), 4, 4);
    const Suit suits[4] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    for (int i = 0; i < 4; ++i)
        CardArt::PaintPip(p, suits[i], QPointF(33.5 + 12.7 * i, 41.5), 10);
}

void Paint(QPainter &p, int id, IndexLetters letters)
{
    if (id >= 1 && id <= 52)
        PaintCard(p, id, letters);
    else if (id == RedJoker || id == BlackJoker)
        PaintJoker(p, id == RedJoker);
    else if (id == SpentReserveCard)
        PaintSpentReserve(p);
    else if (id == HappyFacePicture || id == SadFacePicture)
        PaintFace(p, id == HappyFacePicture);
    else if (id == TitlePicture)
        PaintTitle(p);
}

// (picture, ratio x 1000); an English court card is kept under its identifier plus
// EnglishKey, so the two decks' pictures never meet.
using CacheKey = QPair<int, int>;
constexpr int EnglishKey = 100000;
QHash<CacheKey, QPixmap> &Cache()
{
    static QHash<CacheKey, QPixmap> cache;
    return cache;
}
// The ratios in the cache, the one last asked for at the end. A window resized by
// hand goes through many scales: only the last few are kept.
QList<int> &CachedRatios()
{
    static QList<int> ratios;
    return ratios;
}
constexpr qsizetype MaxCachedRatios = 4;

// Pixmaps belong to the application's windowing side: drop them while it still exists.
void ClearCache()
{
    Cache().clear();
    CachedRatios().clear();
}

void NoteRatioUsed(int ratioKey)
{
    QList<int> &ratios = CachedRatios();
    if (!ratios.isEmpty() && ratios.back() == ratioKey)
        return;
    ratios.removeOne(ratioKey);
    ratios.append(ratioKey);
    while (ratios.size() > MaxCachedRatios) {
        const int oldest = ratios.takeFirst();
        Cache().removeIf([oldest](const auto &entry) { return entry.key().second == oldest; });
    }
}

} // namespace

QSize PictureSize(int id)
{
    if (id >= 1 && id <= 54)
        return CardSize;
    switch (id) {
    case SpentReserveCard: return CardSize;
    case HappyFacePicture:
    case SadFacePicture: return FaceSize;
    case TitlePicture: return TitleSize;
    default: return QSize();
    }
}

bool HasPicture(int id) { return !PictureSize(id).isEmpty(); }

QImage PaintPicture(int id, qreal devicePixelRatio, IndexLetters letters)
{
    const QSize size = PictureSize(id);
    if (size.isEmpty())
        return QImage();
    const qreal ratio = SaneRatio(devicePixelRatio);
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // The painter picks up the image's ratio, so the drawing works in logical pixels;
    // but only a ratio above 1: a smaller one (a table below its design size) is
    // scaled here, or the picture would be drawn full size and cut.
    QPainter painter(&image);
    const qreal applied = painter.deviceTransform().m11();
    if (applied > 0 && !qFuzzyCompare(applied, ratio))
        painter.scale(ratio / applied, ratio / applied);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    Paint(painter, id, letters);
    painter.end();
    return image;
}

bool PaintPictureOn(QPainter &painter, int id, IndexLetters letters)
{
    if (!HasPicture(id))
        return false;
    Paint(painter, id, letters);
    return true;
}

QList<int> PictureIds()
{
    QList<int> ids;
    for (int id = 1; id <= BlackJoker; ++id)
        ids << id;
    ids << SpentReserveCard << HappyFacePicture << SadFacePicture << TitlePicture;
    return ids;
}

QList<qreal> PaintedInAdvanceRatios() { return {1.0, 2.0}; }

QList<qreal> CachedPictureRatios()
{
    QList<qreal> ratios;
    for (int key : CachedRatios())
        ratios << key / 1000.0;
    return ratios;
}

QString PaintedInAdvancePath(int id, qreal devicePixelRatio)
{
    return QStringLiteral(":/pictures/%1/%2").arg(qRound(SaneRatio(devicePixelRatio) * 100)).arg(id);
}

namespace {

// The picture the build painted in advance, or a null image when there is none
// (a ratio it was not painted at, or a program built without them).
QImage PaintedInAdvance(int id, qreal ratio)
{
    if (!PaintedInAdvanceRatios().contains(ratio))
        return {};
    const QResource resource(PaintedInAdvancePath(id, ratio));
    if (!resource.isValid())
        return {};
    // The pictures of ordinary screens are stored as they are and read in place;
    // the larger ones are stored compressed.
    const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
        ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size())
        : resource.uncompressedData();
    const QSize size = PictureSize(id) * ratio;
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    if (bytes.size() != rowBytes * size.height())
        return {};
    // A copy of its own: the bytes may belong to the resource.
    QImage image = QImage(reinterpret_cast<const uchar *>(bytes.constData()), size.width(), size.height(), rowBytes,
                          QImage::Format_ARGB32_Premultiplied)
                       .copy();
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QPixmap PicturePixmap(int id, qreal devicePixelRatio, IndexLetters letters)
{
    if (!HasPicture(id))
        return QPixmap();
    const qreal ratio = SaneRatio(devicePixelRatio);
    const bool english = letters == IndexLetters::English && CardArt::LettersDiffer(id);
    const CacheKey key(english ? id + EnglishKey : id, qRound(ratio * 1000));
    auto &cache = Cache();
    NoteRatioUsed(key.second);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    static bool clearAtExit = false;
    if (!clearAtExit) {
        qAddPostRoutine(ClearCache);
        clearAtExit = true;
    }
    QImage image = english ? QImage() : PaintedInAdvance(id, ratio);
    if (image.isNull())
        image = PaintPicture(id, ratio, letters);
    QPixmap pixmap = QPixmap::fromImage(image);
    cache.insert(key, pixmap);
    return pixmap;
}
