// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ScaledTable.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include <QResizeEvent>
#include <cmath>

ScaledTable::ScaledTable(QWidget *parent) : QWidget(parent)
{
    SetChrome(QSize(0, 0));
    if (parent)
        parent->window()->installEventFilter(this);
}

void ScaledTable::Place(QWidget *child, const QRect &design)
{
    auto found = designs_.find(child);
    // An entry whose widget has gone may name a new widget made at the same address.
    if (found == designs_.end() || found->widget != child) {
        designs_.removeIf([](const auto &entry) { return entry.value().widget.isNull(); });
        found = designs_.insert(child, Design{child, design, child->font()});
    } else {
        found->rect = design;
    }
    Apply(*found);
}

void ScaledTable::Adopt(QWidget *child) { Place(child, child->geometry()); }

void ScaledTable::Restyled(QWidget *child)
{
    const auto found = designs_.find(child);
    if (found != designs_.end() && found->widget == child)
        Apply(*found);
}

QRect ScaledTable::DesignGeometry(const QWidget *child) const
{
    const auto found = designs_.constFind(child);
    return found != designs_.constEnd() && found->widget == child ? found->rect : child->geometry();
}

void ScaledTable::Apply(Design &d) const
{
    QWidget *w = d.widget;
    if (!w)
        return;
    w->setGeometry(Mapped(scale_, d.rect));
    if (auto *card = qobject_cast<CardSprite *>(w)) {
        card->SetScale(scale_.scale);
        return;
    }
    if (auto *face = qobject_cast<FaceImage *>(w))
        face->SetScale(scale_.scale);
    // Only a scaled table touches the fonts: at scale 1 each child keeps the font it was made with.
    const QFont font = ScaledFont(d.font, scale_.scale);
    if (w->font() != font)
        w->setFont(font);
}

void ScaledTable::Relayout()
{
    for (Design &d : designs_)
        Apply(d);
}

void ScaledTable::SetChrome(const QSize &chrome)
{
    const QSize design = QSizeOf(DesignTableArea(SizeOf(chrome)));
    if (design == designArea_)
        return;
    designArea_ = design;
    setMinimumSize(QSizeOf(MinimumTableArea(SizeOf(designArea_))));
}

void ScaledTable::SetChromeGrowth(int height)
{
    if (height == chromeGrowth_)
        return;
    chromeGrowth_ = height;
    Refit();
}

QPoint ScaledTable::AreaAtDesign() const
{
    const QWidget *w = window();
    const QPoint inFrame = mapTo(w, QPoint(0, 0)) + (w->geometry().topLeft() - w->frameGeometry().topLeft());
    return inFrame - QPoint(0, chromeGrowth_);
}

void ScaledTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Refit();
}

bool ScaledTable::eventFilter(QObject *watched, QEvent *event)
{
    // The frame comes with the window moved into it: the room around the table changes without a resize.
    if (watched == window() && watched != this && event->type() == QEvent::Move)
        Refit();
    return QWidget::eventFilter(watched, event);
}

void ScaledTable::Refit()
{
    // What the window puts around the table (frame, menu bar) does not grow with it.
    if (window() != this)
        SetChrome(window()->frameGeometry().size() - size() - QSize(0, chromeGrowth_));
    const TableScale fitted = FitTable(SizeOf(size()), SizeOf(designArea_));
    if (fitted == scale_)
        return;
    scale_ = fitted;
    Relayout();
    emit scaleChanged();
}

QRect Mapped(const TableScale &scale, const QRect &design)
{
    const Rect r = scale.Map(Rect{design.x(), design.y(), design.width(), design.height()});
    return QRect(r.left, r.top, r.width, r.height);
}

QFont ScaledFont(const QFont &font, double scale)
{
    if (scale == 1.0)
        return font;
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    else
        scaled.setPointSizeF(std::max(1.0, font.pointSizeF() * scale));
    return scaled;
}
