#include "table/CardSprite.h"
#include "art/PictureSet.h"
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
    inverted_ = other.inverted_;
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

void CardSprite::Put(CardCode code, bool inverted)
{
    const qreal ratio = PictureRatio();
    QImage image = PicturePixmap(code, ratio).toImage();
    if (image.isNull()) {
        // A code without a picture (only a damaged file holds one): a blank card-sized surface.
        image = QImage(QSize(qRound(CardPixelWidth * ratio), qRound(CardPixelHeight * ratio)),
                       QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        code = 0;
    } else if (inverted) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        image.invertPixels(QImage::InvertRgb); // alpha kept: the corners stay transparent
    }
    picture_ = image;
    pictureId_ = code;
    inverted_ = inverted && code != 0;
    update();
}

void CardSprite::LoadCardPicture(CardCode code) { Put(code, false); }
void CardSprite::DrawCard(CardCode code) { Put(code, false); }
void CardSprite::DrawCardInverted(CardCode code) { Put(code, true); }

void CardSprite::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    // Moved to a screen of another pixel ratio, or the table scaled: paint the picture again, sharp there.
    if (pictureId_ != 0 && !qFuzzyCompare(picture_.devicePixelRatio(), PictureRatio()))
        Put(pictureId_, inverted_);
    QPainter p(this);
    p.drawImage(QRect(QPoint(0, 0), size()), picture_);
}

void CardSprite::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void CardSprite::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release of the left button on the same sprite.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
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
