// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small transparent image control showing one picture of the picture set,
// clickable (the status face of the table, the face of the About box).
#include "art/ModernCardArt.h"
#include <QWidget>
#include <optional>

class FaceImage : public QWidget {
    Q_OBJECT
public:
    explicit FaceImage(QWidget *parent = nullptr);
    void SetPicture(int pictureId);
    int PictureId() const { return pictureId_; }
    // The scale of the table it lies on: the picture is painted at the scale times the screen's pixel ratio.
    void SetScale(qreal scale);
    // The modern look's flat faces, or none for the game's own.
    void SetModernDeck(std::optional<ModernDeck> deck);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int pictureId_ = 0;
    bool pressed_ = false;
    qreal scale_ = 1.0;
    std::optional<ModernDeck> deck_;
};
