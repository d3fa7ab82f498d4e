// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ColumnsLabel.h"
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

// Splits the label's text into lines and tab-separated fields, works out where the columns start,
// and draws from that. Lines() and Stops() feed the size hint, the painting and FieldRect alike,
// so the three agree on positions. Nothing is cached: a changed text or font is picked up at the
// next call.
ColumnsLabel::ColumnsLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QList<QStringList> ColumnsLabel::Lines() const
{
    QList<QStringList> lines;
    for (const QString &line : text().split(u'\n'))
        lines << line.split(u'\t');
    return lines;
}

QList<int> ColumnsLabel::Stops(const QList<QStringList> &lines) const
{
    const QFontMetrics metrics = fontMetrics();
    // Where a label puts its tab stops when it expands tabs itself.
    const int step = std::max(1, metrics.horizontalAdvance(u'x') * 8);
    QList<int> stops{0};
    for (int field = 0;; ++field) {
        // Stays -1 when no line goes past this field. An empty field still gives at least 0, so
        // its column gets a stop.
        int end = -1;
        // A line's last field is left out, as nothing follows it: a long single-field line moves
        // no column.
        for (const QStringList &line : lines)
            if (field + 1 < line.size())
                end = std::max(end, stops[field] + metrics.horizontalAdvance(line[field]));
        if (end < 0)
            return stops;
        // Goes to the first stop strictly past the end: with a step of 56, an end of 55 gives 56,
        // and an end of 56 gives 112.
        stops << (end / step + 1) * step;
    }
}

QRect ColumnsLabel::FieldRect(int line, int field) const
{
    const QList<QStringList> lines = Lines();
    if (line < 0 || line >= lines.size() || field < 0 || field >= lines[line].size())
        return {};
    const QList<int> stops = Stops(lines);
    const QFontMetrics metrics = fontMetrics();
    const QRect area = contentsRect();
    return QRect(area.left() + stops.value(field), area.top() + line * metrics.lineSpacing(),
                 metrics.horizontalAdvance(lines[line][field]), metrics.height());
}

QSize ColumnsLabel::sizeHint() const
{
    const QList<QStringList> lines = Lines();
    const QList<int> stops = Stops(lines);
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    // split() gives at least one field even for an empty text, so constLast() has something to
    // read. The right edge of a line is that of its last field.
    for (const QStringList &line : lines)
        width = std::max(width, stops.value(line.size() - 1) + metrics.horizontalAdvance(line.constLast()));
    // The last line counts for its height alone, without the spacing to a next one.
    const int height = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize ColumnsLabel::minimumSizeHint() const { return sizeHint(); }

void ColumnsLabel::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QList<QStringList> lines = Lines();
    const QList<int> stops = Stops(lines);
    const QFontMetrics metrics = fontMetrics();
    const QRect area = contentsRect();
    for (int l = 0; l < lines.size(); ++l) {
        const int top = area.top() + l * metrics.lineSpacing();
        if (top > event->rect().bottom() || top + metrics.height() < event->rect().top())
            continue;
        // drawText takes the baseline, hence the ascent added to the top of the line.
        for (int f = 0; f < lines[l].size(); ++f)
            p.drawText(QPoint(area.left() + stops.value(f), top + metrics.ascent()), lines[l][f]);
    }
}
