// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableFelt.h"
#include "art/LookColours.h"
#include "table/RegionPainting.h"
#include "table/ScaledTable.h"
#include "view/TableLayout.h"
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace {
// The pile grows with the cards on it, up to this many design pixels for the whole deck.
constexpr qreal PileThickness = 8.0;

// A rectangle of the design, in the table's pixels, unrounded.
QRectF MapF(const TableScale &s, const QRectF &design)
{
    return QRectF(s.left + design.x() * s.scale, s.top + design.y() * s.scale, design.width() * s.scale,
                  design.height() * s.scale);
}
} // namespace

TableFelt::TableFelt(ScaledTable *table, const BoardState &board) : QObject(table), table_(table), board_(board) { }

TableFelt::~TableFelt()
{
    if (deck_)
        table_->removeEventFilter(this);
}

QRect TableFelt::PileRect()
{
    // Under the last column, in the row of the reserve: a corner of the table no card uses.
    const SlotPlace last = SlotGeometry(ColumnSlot(ColumnCount, 1));
    return QRect(last.left, ReserveTop, CardPixelWidth, CardPixelHeight);
}

QRect TableFelt::ColumnPlace(int column)
{
    const SlotPlace top = SlotGeometry(ColumnSlot(std::clamp(column, 1, ColumnCount), 1));
    return QRect(top.left, top.top, CardPixelWidth, CardPixelHeight);
}

void TableFelt::SetDeck(std::optional<ModernDeck> deck)
{
    if (deck == deck_)
        return;
    const bool wasOn = deck_.has_value();
    deck_ = deck;
    felt_ = QImage();
    pile_ = QImage();
    if (deck_ && !wasOn) {
        table_->installEventFilter(this);
        table_->setAutoFillBackground(false);
        table_->setAttribute(Qt::WA_OpaquePaintEvent, true);
    } else if (!deck_ && wasOn) {
        table_->removeEventFilter(this);
        table_->setAttribute(Qt::WA_OpaquePaintEvent, false);
        table_->setAutoFillBackground(true);
    }
    emptyColumns_ = EmptyColumns();
    pileCount_ = PileCount();
    table_->update();
}

int TableFelt::RemovedCards() const
{
    // Before the first deal no cell of the reserve holds anything: nothing was removed.
    if (board_.nCardArray[FirstReserveSlot] == NoCard)
        return 0;
    int removed = 0;
    for (int s = 1; s <= SlotCount; ++s)
        if (board_.nCardArray[s] == NoCard || board_.nCardArray[s] == SpentReserveCard)
            ++removed;
    return removed;
}

int TableFelt::PileCount() const { return std::max(0, RemovedCards() - flying_); }

unsigned TableFelt::EmptyColumns() const
{
    unsigned empty = 0;
    for (int c = 1; c <= ColumnCount; ++c) {
        bool any = false;
        for (int r = 1; r <= ColumnHeight; ++r)
            any = any || SlotShown(board_, ColumnSlot(c, r));
        if (!any)
            empty |= 1u << c;
    }
    return empty;
}

QRect TableFelt::PileArea() const
{
    const TableScale &s = table_->Scale();
    return Mapped(s, PileRect().adjusted(-2, -int(PileThickness) - 2, 2, 2));
}

void TableFelt::BoardChanged()
{
    if (!deck_)
        return;
    const unsigned empty = EmptyColumns();
    const unsigned changed = empty ^ emptyColumns_;
    emptyColumns_ = empty;
    for (int c = 1; c <= ColumnCount; ++c)
        if (changed & (1u << c))
            table_->update(Mapped(table_->Scale(), ColumnPlace(c)));
    const int pile = PileCount();
    if (pile != pileCount_) {
        pileCount_ = pile;
        table_->update(PileArea());
    }
}

void TableFelt::SetCardsFlyingToPile(int count)
{
    if (count == flying_)
        return;
    flying_ = count;
    BoardChanged();
}

bool TableFelt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table_ && deck_) {
        if (event->type() == QEvent::Paint) {
            Paint(static_cast<QPaintEvent *>(event));
            return false; // the table's own painting (none) goes on
        }
        if (event->type() == QEvent::Resize)
            felt_ = QImage();
    }
    return QObject::eventFilter(watched, event);
}

void TableFelt::Paint(QPaintEvent *event)
{
    const qreal dpr = table_->devicePixelRatioF();
    const QSize pixels = table_->size() * dpr;
    if (felt_.size() != pixels) {
        // Painted once for each size: a frame of the motion only copies the part it needs.
        const LookColours &colours = ModernLookColours(deck_->dark);
        felt_ = QImage(pixels, QImage::Format_RGB32);
        felt_.setDevicePixelRatio(dpr);
        QPainter f(&felt_);
        const QRectF area(QPointF(0, 0), QSizeF(table_->size()));
        QRadialGradient light(QPointF(area.width() / 2, area.height() * 0.4),
                              std::max(area.width(), area.height()) * 0.75);
        light.setColorAt(0, colours.feltCentre);
        light.setColorAt(1, colours.feltEdge);
        f.fillRect(area, light);
        pile_ = QImage();
    }
    const TableScale &s = table_->Scale();
    const qreal ratio = s.scale * dpr;
    const QRect pileArea = PileArea();
    const QRegion &region = event->region();
    if (region.intersects(pileArea) && (pile_.isNull() || pileDrawn_ != pileCount_)) {
        // The pile on its felt, kept until a card joins or leaves it: cards fly over it
        // frame after frame, and each of those frames then only copies it.
        pile_ = felt_.copy(QRect(QPointF(pileArea.topLeft() * dpr).toPoint(), pileArea.size() * dpr));
        pile_.setDevicePixelRatio(dpr);
        QPainter p(&pile_);
        p.translate(-pileArea.topLeft());
        PaintPile(p, ratio);
        pileDrawn_ = pileCount_;
    }
    const QImage place = ModernPicture(SpentReserveCard, ratio, *deck_);
    QPainter p(table_);
    PaintRectangles(p, region, [&](const QRect &r) {
        p.drawImage(r, felt_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
        for (int c = 1; c <= ColumnCount; ++c) {
            const QRect at = Mapped(s, ColumnPlace(c));
            if ((emptyColumns_ & (1u << c)) && r.intersects(at))
                p.drawImage(at, place);
        }
        if (r.intersects(pileArea))
            p.drawImage(pileArea, pile_);
    });
}

void TableFelt::PaintPile(QPainter &p, qreal ratio) const
{
    const TableScale &s = table_->Scale();
    const QRect base = Mapped(s, PileRect());
    if (pileCount_ == 0) {
        p.drawImage(base, ModernPicture(SpentReserveCard, ratio, *deck_));
        return;
    }
    // The stack's edge from the felt up to its top card, the top card's back over it.
    const LookColours &colours = ModernLookColours(deck_->dark);
    const qreal thickness = PileThickness * std::min(pileCount_, SlotCount) / SlotCount;
    const QRectF body = ModernCardBody().translated(PileRect().topLeft());
    const QRectF edge = MapF(s, body.adjusted(0, -thickness, 0, 0.6));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colours.cardEdge, std::max<qreal>(0.8, 0.8 * s.scale)));
    p.setBrush(colours.cardFace.darker(118));
    p.drawRoundedRect(edge, 6 * s.scale, 6 * s.scale);
    p.restore();
    const QRect top = Mapped(s, PileRect().translated(0, -qRound(thickness)));
    p.drawImage(top, ModernCardBack(ratio, *deck_));
}
