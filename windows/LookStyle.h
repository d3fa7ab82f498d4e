// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style with the few touches the looks need, over the style it
// wraps (the desktop's), which draws everything else. Over Fusion (Qt's own style,
// the one the game gets on a Linux desktop), in every look:
// - check boxes and radio buttons outlined in a shade of the text, so that they show
//   whatever the palette (Fusion draws their edge in a shade of the window's colour,
//   lost on Sombre's dark grey and faint on a light one);
// - the choices of a menu's set (the looks, the languages) each with a ring, filled
//   for the one chosen: Fusion draws nothing for the others.
// Over any other style, nothing changes there. Over any style, the sizes the style
// gives the marks, the menus' margins, the notices' icons and the dialogs' margins
// and spacing grow with the scale of what surrounds the table, as their texts do
// (windows/DialogScale.h); at the design size they are the style's own.
#include <QProxyStyle>

class LookStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The application's style, put over the one it had the first time.
    static LookStyle *Installed();

    // The scale of the menus, dialogs and notices (ChromeScale); 1 at the design size.
    void SetChromeScale(double scale) { scale_ = scale; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    explicit LookStyle(QStyle *base);
    bool overFusion_;
    double scale_ = 1.0;
};
