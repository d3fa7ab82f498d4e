// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LazyIconStyle.h"
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace {

// An icon that asks the style for its pictures only when it is drawn or measured.
class LaterIconEngine final : public QIconEngine {
public:
    LaterIconEngine(QStyle *style, QStyle::StandardPixmap which) : style_(style), which_(which) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // A copy made before the first read asks the style for itself; one made later carries the
    // picture already read.
    QIconEngine *clone() const override { return new LaterIconEngine(*this); }
    QString key() const override { return QStringLiteral("LaterIconEngine"); }
    // Every style has these arrows: asking whether there is one reads nothing.
    bool isNull() override { return read_ && icon_.isNull(); }

private:
    // The drawing and measuring calls above all come through here: the first reads the picture,
    // the later ones reuse it. read_ is set before the style is asked, so an icon that comes back
    // null is kept as the answer and isNull reports it from then on.
    const QIcon &Icon()
    {
        if (!read_) {
            read_ = true;
            if (style_)
                icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    // Turns null when the style is destroyed: an icon not read by then stays empty instead of
    // calling through a dangling pointer.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool read_ = false;
    QIcon icon_;
};

} // namespace

LazyIconStyle::LazyIconStyle() = default;

QIcon LazyIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    // The engine gets the base style: with this one, its first read would be handed another
    // LaterIconEngine, and so on without end. The option and the widget are left out, as the read
    // comes after this call has returned.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new LaterIconEngine(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
