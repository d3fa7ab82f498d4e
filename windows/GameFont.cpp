// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/GameFont.h"

// Builds a font from two families tried in order, sized in pixels so the screen's DPI does not
// alter it.
QFont GameFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
