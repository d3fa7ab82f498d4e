// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's icon: the PNG sizes the build draws from resources/org.vellomar.Vellomar.svg,
// built into the program so that a copy run from any folder shows the same icon as the
// installed menu entry.
#include <QIcon>

// The window icons go up to this size (128 also serves 64 on a HiDPI screen).
constexpr int MaxWindowIconSide = 128;

// Every size the build made, up to MaxWindowIconSide; the window system picks the
// one it needs. Read once, on the first call.
QIcon GameIcon();

class QWidget;
// The icon of every window of the game, set right after the first frame of `window`
// (seven pictures to read, which that frame does not need).
void SetGameIconAfterFirstFrameOf(QWidget *window);
