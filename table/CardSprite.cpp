// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/CardSprite.h"
#include "art/PictureSet.h"
#include "table/RegionPainting.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

CardSprite::CardSprite(QWidget *parent) : QWidget(parent)
{
    // Nothing is filled behind the picture: the transparent corners show what lies beneath.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void CardSprite::CopyPictureFrom(const CardSprite &other)
{
    picture_ = other.picture_;
    pictureId_ = other.pictureId_;
    mark_ = other.mark_;
    update();
}

void CardSprite::SetScale(qreal scale)
{
    if (scale <= 0 || scale == scale_)
        return;
    scale_ = scale;
    update(); // painted again at the new ratio when next shown
}

qreal CardSprite::PictureRatio() const { return scale_ * devicePixelRatioF(); }

void CardSprite::Put(CardCode code, CardMark mark)
{
    MakePicture(code, mark);
    update();
}

void CardSprite::MakePicture(CardCode code, CardMark mark)
{
    const qreal ratio = PictureRatio();
    QImage image = deck_ ? ModernPicture(code, ratio, *deck_, mark) : PicturePixmap(code, ratio, letters_).toImage();
    if (image.isNull()) {
        // A code without a picture (only a damaged file holds one): a blank card-sized surface.
        image = QImage(QSize(qRound(CardPixelWidth * ratio), qRound(CardPixelHeight * ratio)),
                       QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        code = 0;
    } else if (mark != CardMark::None && !deck_) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        image.invertPixels(QImage::InvertRgb); // alpha kept: the corners stay transparent
    }
    picture_ = image;
    pictureId_ = code;
    mark_ = code != 0 ? mark : CardMark::None;
}

void CardSprite::LoadCardPicture(CardCode code) { Put(code, CardMark::None); }
void CardSprite::DrawCard(CardCode code) { Put(code, CardMark::None); }
void CardSprite::DrawCardInverted(CardCode code) { Put(code, CardMark::Selected); }
void CardSprite::DrawCardMarked(CardCode code, CardMark mark) { Put(code, mark); }

void CardSprite::SetDeck(std::optional<ModernDeck> deck, IndexLetters letters)
{
    if (deck == deck_ && letters == letters_)
        return;
    deck_ = deck;
    letters_ = letters;
    Redraw();
}

void CardSprite::Redraw()
{
    if (pictureId_ != 0)
        Put(pictureId_, mark_);
}

void CardSprite::SetConcealed(bool concealed)
{
    if (concealed == concealed_)
        return;
    concealed_ = concealed;
    update();
}

void CardSprite::paintEvent(QPaintEvent *event)
{
    if (picture_.isNull())
        return;
    // Moved to a screen of another pixel ratio, or the table scaled: paint the picture
    // again, sharp there (this paint shows it: no other is asked for).
    if (pictureId_ != 0 && !qFuzzyCompare(picture_.devicePixelRatio(), PictureRatio()))
        MakePicture(pictureId_, mark_);
    if (concealed_)
        return;
    QPainter p(this);
    const QRect whole(QPoint(0, 0), size());
    PaintRectangles(p, event->region(), [&](const QRect &) { p.drawImage(whole, picture_); });
}

void CardSprite::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    dragging_ = false;
    pressedAt_ = event->position().toPoint();
}

void CardSprite::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    // A hand that shakes a little while clicking still clicks.
    if (!dragging_ && (at - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    const QPoint inParent = mapToParent(at);
    if (!dragging_) {
        dragging_ = true;
        emit dragStarted(this, mapToParent(pressedAt_));
    }
    emit dragMoved(this, inParent);
}

void CardSprite::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const bool wasPressed = pressed_;
    const bool dragged = dragging_;
    pressed_ = false;
    dragging_ = false;
    if (dragged) {
        emit dragEnded(this, mapToParent(at));
        return;
    }
    // A click is a press and a release of the left button on the same sprite.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(at))
        emit clicked(this);
}

void LoadCardPicture(CardSprite *sprite, CardCode code)
{
    if (sprite)
        sprite->LoadCardPicture(code);
}
void DrawCard(CardSprite *sprite, CardCode code)
{
    if (sprite)
        sprite->DrawCard(code);
}
void DrawCardInverted(CardSprite *sprite, CardCode code)
{
    if (sprite)
        sprite->DrawCardInverted(code);
}
