// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/FocusRing.h"
#include "table/RegionPainting.h"
#include "table/ScaledTable.h"
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

// Draws the focus frame as a yellow band between two dark lines, sized by the table's scale. It
// starts hidden and takes neither the mouse nor the focus.
FocusRing::FocusRing(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::paintEvent(QPaintEvent *event)
{
    // A bright band with a dark edge on each side reads on the green and on a white card alike.
    const auto *table = qobject_cast<const ScaledTable *>(parentWidget());
    const qreal unit = table ? std::max(0.5, table->Scale().scale) : 1.0;
    const qreal band = 3.0 * unit;
    // The edge stays at least one pixel wide: at scale 0.4 the unit is held at 0.5, the band is
    // 1.5 and the edge 1.
    const qreal edge = std::max<qreal>(1.0, unit);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    // At unit 1 the insets are 0.5, 2.5 and 4.5: dark from 0 to 1, yellow from 1 to 4, dark from 4
    // to 5, which fills the 5 pixels of Margin.
    const QRectF inner = outer.adjusted(band + edge, band + edge, -band - edge, -band - edge);
    const QRectF middle = outer.adjusted((band + edge) / 2, (band + edge) / 2, -(band + edge) / 2, -(band + edge) / 2);
    p.setBrush(Qt::NoBrush);
    PaintRectangles(p, event->region(), [&](const QRect &) {
        p.setPen(QPen(QColor(20, 20, 20), edge));
        p.drawRoundedRect(outer, 6 * unit, 6 * unit);
        p.drawRoundedRect(inner, 3 * unit, 3 * unit);
        p.setPen(QPen(QColor(255, 210, 0), band));
        p.drawRoundedRect(middle, 5 * unit, 5 * unit);
    });
}
