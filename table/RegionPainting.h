// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting a region one rectangle at a time, the painter clipped to each. Through a
// clip of one rectangle, Qt's raster engine copies or blends a picture straight; through
// a clip of many (a frame of the motion repaints the places of a dozen cards, a region
// of many rectangles) it goes span by span, and hands large drawings out to threads of
// its own: on a busy machine the frame then waits for threads that are not running.
#include <QPainter>
#include <QRegion>

// Calls paint(rectangle) for each rectangle of the region, the painter clipped to it.
template <typename Paint>
void PaintRectangles(QPainter &painter, const QRegion &region, Paint paint)
{
    for (const QRect &r : region) {
        painter.setClipRect(r);
        paint(r);
    }
}
