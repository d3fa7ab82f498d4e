// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/WindowBounds.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// Converts between a widget's client geometry and its outer bounds, and fits outer bounds to the
// screens. The frame margins serve both OuterBoundsOf and MinimumOuterSize. The shorter
// BoundedOnScreens only collects the application's screens and passes them to the longer one,
// which works on plain rectangles.
bool WindowPlacesKnown() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

QMargins FrameMarginsOf(const QWidget *w)
{
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    // QRect's right() is left + width - 1, but the offset cancels between two rectangles: a client
    // of 104..303 in a frame of 100..307 gives 4 on both sides.
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QRect OuterBoundsOf(const QWidget *w)
{
    const QRect inner =
        (w->isMinimized() || w->isMaximized() || w->isFullScreen()) ? w->normalGeometry() : w->geometry();
    // normalGeometry() can be invalid, in which case the current geometry is used.
    return (inner.isValid() ? inner : w->geometry()).marginsAdded(FrameMarginsOf(w));
}

namespace {

// How far [start, start + length) and [otherStart, otherStart + otherLength) overlap, in 64 bits.
qint64 Overlap(qint64 start, qint64 length, qint64 otherStart, qint64 otherLength)
{
    // Overlap(0, 100, 60, 100) is 100 - 60 = 40. Ranges apart would give a negative number;
    // without the floor at 0, two of them would multiply into a positive area.
    return std::max<qint64>(0, std::min(start + length, otherStart + otherLength) - std::max(start, otherStart));
}

qint64 OverlapArea(qint64 left, qint64 top, qint64 width, qint64 height, const QRect &r)
{
    return Overlap(left, width, r.left(), r.width()) * Overlap(top, height, r.top(), r.height());
}

// start brought inside [low, low + room - length], or to low when it cannot fit.
qint64 Inside(qint64 start, qint64 length, qint64 low, qint64 room)
{
    // The outer max lets low win: in a room of 1024 from 0, a start of 900 with length 300 becomes
    // 724, while length 1200 gives -176 and so 0.
    return std::max(low, std::min(start, low + room - length));
}

} // namespace

QRect BoundedOnScreens(qint64 left, qint64 top, qint64 width, qint64 height, const QSize &minimum,
                       const QList<ScreenArea> &screens)
{
    // With no screen at all, one of a common size stands in.
    const QList<ScreenArea> areas =
        screens.isEmpty() ? QList<ScreenArea>{{QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768)}} : screens;
    // Raised before the overlap is measured, so that a zero or negative stored size still has an
    // area to find its screen by.
    width = std::max<qint64>(width, minimum.width());
    height = std::max<qint64>(height, minimum.height());
    const ScreenArea *home = &areas.front();
    qint64 best = 0;
    for (const ScreenArea &screen : areas) {
        const qint64 area = OverlapArea(left, top, width, height, screen.geometry);
        // Strictly greater, so a tie keeps the earlier screen and no overlap at all keeps the
        // primary.
        if (area > best) {
            best = area;
            home = &screen;
        }
    }
    // The minimum is applied last and wins, even over a smaller available area.
    width = std::max<qint64>(std::min<qint64>(width, home->available.width()), minimum.width());
    height = std::max<qint64>(std::min<qint64>(height, home->available.height()), minimum.height());
    // Measured again because shrinking keeps the left and top edges: on a screen 1000 wide, left
    // -1500 and width 2000 shows 500, but cut to 1000 it ends at -500 and must be moved.
    const bool seen = std::any_of(areas.begin(), areas.end(), [&](const ScreenArea &screen) {
        return OverlapArea(left, top, width, height, screen.geometry) > 0;
    });
    if (!seen) {
        const QRect primary = areas.front().available;
        left = Inside(left, width, primary.left(), primary.width());
        top = Inside(top, height, primary.top(), primary.height());
    }
    return QRect(int(left), int(top), int(width), int(height));
}

QRect BoundedOnScreens(qint64 left, qint64 top, qint64 width, qint64 height, const QSize &minimum)
{
    QList<ScreenArea> screens;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screens.append({primary->geometry(), primary->availableGeometry()});
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.append({screen->geometry(), screen->availableGeometry()});
    return BoundedOnScreens(left, top, width, height, minimum, screens);
}

std::optional<QRect> BesideWindow(const QRect &main, const QSize &size, const QRect &available)
{
    // Height is not tested: a window too tall starts at the area's top.
    if (size.isEmpty() || available.isEmpty() || size.width() > available.width())
        return std::nullopt;
    const qint64 top = Inside(main.top(), size.height(), available.top(), available.height());
    // A side that keeps the whole width on the usable area; the right one first.
    const auto fits = [&](qint64 left) {
        return left >= available.left() && left + size.width() <= qint64(available.left()) + available.width();
    };
    // With an area of 0..1920, main at 1200 and 500 wide, a width of 300 would end at 2000 on the
    // right, so it goes left, at 900.
    for (const qint64 left : {qint64(main.left()) + main.width(), qint64(main.left()) - size.width()})
        if (fits(left))
            return QRect(int(left), int(top), size.width(), size.height());
    return std::nullopt;
}

QSize MinimumOuterSize(const QWidget *w)
{
    const QMargins m = FrameMarginsOf(w);
    // A widget without a layout may hint -1 by -1, hence the 1 by 1 floor.
    return w->minimumSize().expandedTo(w->minimumSizeHint()).expandedTo(QSize(1, 1))
        + QSize(m.left() + m.right(), m.top() + m.bottom());
}
