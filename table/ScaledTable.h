// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The green table of the main window: its children are placed in design
// coordinates and drawn at the scale that fits the table area, centred (see
// cards/TableScale.h). At the design size every child stands exactly where its
// design puts it, in the font it was given.
#include "view/TableScale.h"
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QWidget>

class ScaledTable : public QWidget {
    Q_OBJECT
public:
    explicit ScaledTable(QWidget *parent = nullptr);

    // A child placed at a rectangle of the design; its font is scaled with the table.
    void Place(QWidget *child, const QRect &design);
    // A child made at its design place: its geometry and font now are those of the design.
    void Adopt(QWidget *child);
    // A child whose style sheet was changed: a new sheet takes the font back to the
    // one set before it, so the child gets its font at the table's scale again.
    void Restyled(QWidget *child);
    // Where the design puts a child; its geometry for a child the table does not place.
    QRect DesignGeometry(const QWidget *child) const;

    const TableScale &Scale() const { return scale_; }
    // The table area at the design size, from what the window puts around the table
    // (frame and menu bar): measured at every resize and whenever the window moves
    // (a window manager frames it after it shows), guessed before the first.
    QSize DesignArea() const { return designArea_; }
    void SetChrome(const QSize &chrome);
    // What the window puts above the table beyond its design size: the menu bar grown
    // with the window. Left out of what is measured, so the design area stays the design's.
    void SetChromeGrowth(int height);
    // Where the table's area lies in the window's frame at the design size.
    QPoint AreaAtDesign() const;

signals:
    void scaleChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Design {
        QPointer<QWidget> widget;
        QRect rect;
        QFont font;
    };
    void Apply(Design &d) const;
    void Relayout();
    // Measures what the window puts around the table and fits the table again.
    void Refit();

    QHash<const QWidget *, Design> designs_;
    TableScale scale_;
    QSize designArea_;
    int chromeGrowth_ = 0;
};

// The table's scale on Qt's rectangles and sizes.
QRect Mapped(const TableScale &scale, const QRect &design);
inline Size SizeOf(const QSize &size) { return Size{size.width(), size.height()}; }
inline QSize QSizeOf(const Size &size) { return QSize(size.width, size.height); }
// A font grown (or shrunk) with a scale; the font itself at 1. Never below one pixel or point.
QFont ScaledFont(const QFont &font, double scale);
