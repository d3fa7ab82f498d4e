// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/FaceImage.h"
#include "art/PictureSet.h"
#include <QMouseEvent>
#include <QPainter>

// Paints one picture by its id, from the modern deck when one is set and otherwise from the
// classic set, and reports a left click. The setters only store a value and ask for a repaint; the
// picture is fetched while painting.
FaceImage::FaceImage(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }

void FaceImage::SetPicture(int pictureId)
{
    pictureId_ = pictureId;
    update();
}

void FaceImage::SetScale(qreal scale)
{
    if (scale <= 0 || scale == scale_)
        return;
    scale_ = scale;
    update();
}

void FaceImage::SetModernDeck(std::optional<ModernDeck> deck)
{
    if (deck == deck_)
        return;
    deck_ = deck;
    update();
}

void FaceImage::paintEvent(QPaintEvent *)
{
    if (!pictureId_)
        return;
    // At scale 1.5 on a screen of ratio 2 the picture is asked for at 3, then drawn into the
    // widget's logical size, so it stays sharp.
    const qreal ratio = scale_ * devicePixelRatioF();
    if (deck_) {
        const QImage image = ModernPicture(pictureId_, ratio, *deck_);
        if (!image.isNull())
            QPainter(this).drawImage(QRect(QPoint(0, 0), size()), image);
        return;
    }
    const QPixmap pixmap = PicturePixmap(pictureId_, ratio);
    if (pixmap.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(QRect(QPoint(0, 0), size()), pixmap);
}

void FaceImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void FaceImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared whatever the outcome, so a release outside the face cancels the press.
    pressed_ = false;
    if (click)
        emit clicked();
}
