// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/LookStyle.h"
#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace {

QColor Mixed(const QColor &a, const QColor &b, qreal weightOfA)
{
    const auto mix = [weightOfA](int x, int y) { return qRound(x * weightOfA + y * (1 - weightOfA)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The style under every proxy wrapped in it.
bool IsFusion(const QStyle *style)
{
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

} // namespace

LookStyle::LookStyle(QStyle *base) : QProxyStyle(base), overFusion_(IsFusion(base)) { }

namespace {

// What grows with the menus' and dialogs' texts.
bool GrowsWithTheText(QStyle::PixelMetric metric)
{
    switch (metric) {
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_MessageBoxIconSize:
    case QStyle::PM_MenuBarItemSpacing:
    case QStyle::PM_MenuBarHMargin:
    case QStyle::PM_MenuBarVMargin:
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
    case QStyle::PM_LayoutHorizontalSpacing:
    case QStyle::PM_LayoutVerticalSpacing: return true;
    default: return false;
    }
}

} // namespace

LookStyle *LookStyle::Installed()
{
    if (auto *style = qobject_cast<LookStyle *>(QApplication::style()))
        return style;
    // The style wrapped becomes this one's (not the application's): it is not deleted.
    auto *style = new LookStyle(QApplication::style());
    QApplication::setStyle(style);
    return style;
}

int LookStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return scale_ != 1 && value > 0 && GrowsWithTheText(metric) ? qRound(value * scale_) : value;
}

QSize LookStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget) const
{
    QSize styled = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (scale_ == 1)
        return styled;
    // The room a menu bar's item leaves around its caption (a style sheet's padding grows by itself).
    if (type == CT_MenuBarItem && (!widget || widget->styleSheet().isEmpty())) {
        const QSize room = styled - size;
        return size + QSize(qRound(room.width() * scale_), qRound(room.height() * scale_));
    }
    // Fusion draws a menu's column of marks as wide as 0.79 of the item's height, but
    // counts at most 21 pixels for it: with a larger text the caption would be cut.
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (overFusion_ && type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator) {
        const int column = int(styled.height() * 0.79);
        const int counted = std::max(item->maxIconWidth, 21);
        if (column > counted)
            styled.rwidth() += column - counted;
    }
    return styled;
}

void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (!overFusion_ || (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton))
        return;
    // Halfway between the text and its ground reads on the window and on a field alike;
    // on a menu's item under the mouse, the highlighted text's colour.
    const QPalette &pal = option->palette;
    const QColor line = (option->state & State_Selected)
        ? pal.color(QPalette::HighlightedText)
        : Mixed(pal.color(QPalette::Text), pal.color(QPalette::Base), 0.6);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(line, std::max(1.0, option->rect.height() / 14.0)));
    painter->setBrush(Qt::NoBrush);
    const QRectF r(option->rect);
    if (element == PE_IndicatorCheckBox) {
        painter->drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        const qreal radius = std::min(r.width(), r.height()) / 2 - 1;
        painter->drawEllipse(r.center() + QPointF(0.5, 0.5), radius, radius);
    }
    painter->restore();
}

void LookStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!overFusion_ || element != CE_MenuItem || !item || item->checkType != QStyleOptionMenuItem::Exclusive) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The item as one not chosen (Fusion draws no mark for it), then the mark in the
    // column of the marks.
    QStyleOptionMenuItem plain = *item;
    plain.checked = false;
    plain.state &= ~(State_On | State_Sunken);
    QProxyStyle::drawControl(element, &plain, painter, widget);

    const bool enabled = item->state & State_Enabled;
    const bool selected = item->state & State_Selected;
    const QColor ink = item->palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                           !enabled       ? QPalette::Text
                                               : selected ? QPalette::HighlightedText
                                                          : QPalette::ButtonText);
    const QRect &r = item->rect;
    const int column = std::max({int(r.height() * 0.79), item->maxIconWidth, 21});
    const qreal side = std::max<qreal>(6, std::min<qreal>(column - 7, r.height() - 4));
    QRectF mark(r.left() + 7.5, r.top() + (r.height() - side) / 2 + 0.5, side, side);
    if (item->direction == Qt::RightToLeft)
        mark.moveRight(r.right() - 7.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ink, std::max(1.0, side / 12)));
    painter->setBrush(Qt::NoBrush);
    const qreal ring = side * 0.36;
    painter->drawEllipse(mark.center(), ring, ring);
    if (item->checked) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        const qreal dot = side * 0.2;
        painter->drawEllipse(mark.center(), dot, dot);
    }
    painter->restore();
}
