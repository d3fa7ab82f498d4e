// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's focus ring: a frame drawn over the table around the part of the
// focused card that shows. It lies above the cards, lets the mouse through and
// paints nothing inside the frame, so no card's picture changes under it.
#include <QWidget>

class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget *parent = nullptr);
    // How far the frame lies outside the card, in design pixels.
    static constexpr int Margin = 5;

protected:
    void paintEvent(QPaintEvent *event) override;
};
