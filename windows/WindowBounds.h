// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window places and sizes as the settings file keeps them: the outer bounds,
// frame included, and for a minimised or maximised window its restored bounds.
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// Whether the windowing system tells and takes the places of top-level windows:
// not under Wayland, where the compositor alone places them and every window seems
// to stand at 0, 0. Where it does not, the places stored are left as they were.
bool WindowPlacesKnown();

// The window frame around the client area, as the window manager has drawn it
// (nothing before the window is framed).
QMargins FrameMarginsOf(const QWidget *window);

QRect OuterBoundsOf(const QWidget *window);

// A screen as the bounding sees it: its whole area, and the part windows may use.
struct ScreenArea {
    QRect geometry;
    QRect available;
};

// Stored bounds made safe to apply, whatever 32-bit values the file held; all the
// sums are done in 64 bits. A size below minimum is brought up to it; a size
// larger than the available area of the screen the window lies on (the one it
// overlaps most, else the primary) is brought down to it. A window that then has
// no part on any screen is moved onto the primary screen's available area, just
// inside the nearest edges; one partly off screen stays as read. Sensible bounds
// come back unchanged. screens.front() is the primary screen.
QRect BoundedOnScreens(qint64 left, qint64 top, qint64 width, qint64 height, const QSize &minimum,
                       const QList<ScreenArea> &screens);
// The same on the application's screens.
QRect BoundedOnScreens(qint64 left, qint64 top, qint64 width, qint64 height, const QSize &minimum);

// Where a window of outer size `size` stands beside the window `main` on a screen
// whose usable area is `available`: to its right where there is room, else to its
// left, its top level with main's top as far as the area allows. None when there is
// room on neither side.
std::optional<QRect> BesideWindow(const QRect &main, const QSize &size, const QRect &available);

// The smallest outer size the window takes: its minimum, or what its layout needs.
QSize MinimumOuterSize(const QWidget *window);
