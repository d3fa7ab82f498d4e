// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style, with the standard icons no window shows at start read
// when they are first drawn. The menu bar asks for its overflow arrow as it is
// made, and reading that picture loads every image reader Qt has; the arrow shows
// only when the window is too narrow for the menus. Everything else is the
// platform's own style, unchanged.
#include <QProxyStyle>

class LazyIconStyle : public QProxyStyle {
public:
    LazyIconStyle();
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
