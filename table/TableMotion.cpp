// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableMotion.h"
#include "art/CardArt.h"
#include "art/LookColours.h"
#include "art/PictureSet.h"
#include "table/CardSprite.h"
#include "table/RegionPainting.h"
#include "table/ScaledTable.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Draws cards in flight, the burst of a win and a dragged card on one see-through widget over the
// table. Remove, Deal and PutBack add flights, Start runs the frame timer and an application-wide
// event filter, and Tick works out every position from the clock, so a late frame skips ahead
// instead of slowing the motion. Sprites drawn here are concealed meanwhile, and LandFlight or
// EndDrag must show them again. Flights need a modern deck; the burst and the drag do not. Once
// nothing moves, StopIfIdle ends both timer and filter.
qreal EaseOut(qreal t) { return 1.0 - std::pow(1.0 - t, 3.0); }

QRectF Lerp(const QRectF &a, const QRectF &b, qreal t)
{
    return QRectF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t, a.width() + (b.width() - a.width()) * t,
                  a.height() + (b.height() - a.height()) * t);
}

// The same numbers at every win: the burst is part of the look, not a roll of dice.
class Sequence {
public:
    qreal Next()
    {
        // The unsigned product wraps at 64 bits, which is well defined and part of the sequence.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift leaves 53 bits, as many as a double holds exactly, so the result is at least 0
        // and always below 1.
        return qreal(state_ >> 11) / qreal(1ULL << 53);
    }

private:
    std::uint64_t state_ = 0x5eed;
};

constexpr int PipCount = 44;
constexpr qreal Gravity = 0.0011; // design pixels per square millisecond

} // namespace

TableMotion::TableMotion(ScaledTable *table, std::function<CardSprite *(int slot)> sprite, Clock &clock, QRect pile)
    : QWidget(table), table_(table), sprite_(std::move(sprite)), clock_(clock), pile_(pile)
{
    setObjectName(QStringLiteral("Motion"));
    // Clicks go through to the cards below, although this widget covers the whole table.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(table_->rect());
    table_->installEventFilter(this);
    frames_.setInterval(FrameMs);
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &TableMotion::Tick);
    show();
}

TableMotion::~TableMotion()
{
    if (filtering_)
        qApp->removeEventFilter(this);
}

// A drag does not count: it is repainted by the pointer's moves and needs no frames.
bool TableMotion::Busy() const { return !flights_.empty() || Celebrating(); }

int TableMotion::FlyingToPile() const
{
    return int(std::count_if(flights_.begin(), flights_.end(), [](const Flight &f) { return f.toPile; }));
}

// The corner is rounded on its own: with left 10 and scale 1.5, a design x of 21 gives 41.5 and so
// pixel 42. The size is worked out at the origin, so it does not vary by a pixel as the card
// travels.
QRect TableMotion::Pixels(const QRectF &design) const
{
    const TableScale &s = table_->Scale();
    // Sized as the table sizes its cards, so that a card lands on its sprite pixel for pixel.
    const QSize size = Mapped(s, QRect(0, 0, qRound(design.width()), qRound(design.height()))).size();
    return QRect(
        QPoint(int(std::lround(s.left + design.x() * s.scale)), int(std::lround(s.top + design.y() * s.scale))), size);
}

QRect TableMotion::StackPixels() const { return Pixels(pile_); }

// True while a dealt card still waits for its turn to leave. Removed cards and cards put back
// start at once and do not bring the stack up.
bool TableMotion::StackShown(std::int64_t now) const
{
    return std::any_of(flights_.begin(), flights_.end(), [now](const Flight &f) { return f.start > now; });
}

void TableMotion::RaiseOverCards()
{
    // Raised only when a card lies above: a raise paints the whole table again.
    const QObjectList &siblings = table_->children();
    // Later children of the table lie above earlier ones. Only a card counts here; other widgets
    // may stay on top.
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i)
        if (qobject_cast<CardSprite *>(siblings[i])) {
            raise();
            return;
        }
}

// May be called while motion is already running: timer and filter are then left as they are.
void TableMotion::Start()
{
    RaiseOverCards();
    if (!filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    if (!frames_.isActive())
        frames_.start();
}

void TableMotion::StopIfIdle()
{
    // A key press still to be dropped keeps the filter in place although nothing moves any more.
    if (Busy() || swallowKey_)
        return;
    frames_.stop();
    if (filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
}

void TableMotion::Remove(const std::vector<Leaving> &cards)
{
    if (!deck_)
        return;
    const std::int64_t now = clock_.TimeOfDayMs();
    for (const Leaving &card : cards) {
        const CardSprite *s = sprite_(card.slot);
        if (!s || !IsPlayingCard(card.code))
            continue;
        Flight f;
        f.code = card.code;
        // A start can be given in design coordinates; without one the card leaves from its place
        // on the table.
        f.from = card.from ? *card.from : QRectF(table_->DesignGeometry(s));
        f.to = pile_;
        f.start = now;
        f.duration = RemovalMs;
        f.endScale = 0.9;
        f.endOpacity = 0.0;
        f.toPile = true;
        flights_.push_back(f);
    }
    // Emitted once the flights are in the list, so a listener that asks FlyingToPile gets the new
    // count.
    emit pileChanged();
    Start();
    // Places the first frame now instead of one timer interval later.
    Tick();
}

void TableMotion::Deal(const std::vector<int> &cards)
{
    if (!deck_)
        return;
    const std::int64_t now = clock_.TimeOfDayMs();
    int order = 0;
    for (int slot : cards) {
        CardSprite *s = sprite_(slot);
        // isHidden rather than a test of visibility: it is also false for a card whose window is
        // not on screen yet. Cards skipped here take no turn, so they leave no gap in the deal.
        if (!s || s->isHidden() || s->PictureId() == NoCard)
            continue;
        Flight f;
        f.slot = slot;
        f.code = s->PictureId();
        f.from = pile_;
        f.to = table_->DesignGeometry(s);
        // The cards leave one after another: the first at once, the third after twice DealStepMs.
        f.start = now + std::int64_t(order++) * DealStepMs;
        f.duration = DealFlightMs;
        // Concealed from now on, even while waiting its turn, or the card would lie at its place
        // before it has flown there.
        s->SetConcealed(true);
        flights_.push_back(f);
    }
    Start();
    Tick();
}

void TableMotion::PutBack(int slot, CardCode code)
{
    CardSprite *s = sprite_(slot);
    if (!deck_ || !s || !IsPlayingCard(code))
        return;
    Flight f;
    f.slot = slot;
    // The code comes from the caller, so the sprite need not carry the returning card's picture
    // yet.
    f.code = code;
    f.from = pile_;
    f.to = table_->DesignGeometry(s);
    f.start = clock_.TimeOfDayMs();
    f.duration = PutBackMs;
    f.startOpacity = 0.4;
    s->SetConcealed(true);
    flights_.push_back(f);
    emit pileChanged();
    Start();
    Tick();
}

void TableMotion::Celebrate(std::function<void()> then)
{
    EndCelebration(true); // a burst still going ends first, its notice with it
    // EndCelebration takes a null callback to mean that no burst is on, so an empty one is
    // replaced by one that does nothing.
    celebrationDone_ = then ? std::move(then) : [] {};
    celebrationStart_ = clock_.TimeOfDayMs();
    Sequence random;
    const QRectF area(QPointF(0, 0), QSizeF(table_->DesignArea()));
    for (int i = 0; i < PipCount; ++i) {
        Pip pip;
        // Pips start in the middle half of the width, between 45 and 60 percent of the height.
        pip.from = QPointF(area.width() * (0.25 + 0.5 * random.Next()), area.height() * (0.45 + 0.15 * random.Next()));
        // In design pixels per millisecond, negative being upwards. The slowest pip, at 0.45,
        // peaks after about 409 ms and 92 pixels up; the fastest, near 0.8, after about 727 ms and
        // 291 pixels.
        pip.velocity = QPointF(0.5 * (random.Next() - 0.5), -0.45 - 0.35 * random.Next());
        pip.size = 14 + 14 * random.Next();
        pip.spin = 0.4 * (random.Next() - 0.5);
        pip.suit = i % 4;
        pip.at = pip.from;
        pips_.push_back(pip);
    }
    Start();
    Tick();
}

void TableMotion::MovePips(std::int64_t now)
{
    const qreal t = qreal(now - celebrationStart_);
    const qreal scale = table_->Scale().scale;
    for (Pip &pip : pips_) {
        // Worked out from the start of the burst rather than from the last frame, so uneven frames
        // do not bend the path.
        pip.at = pip.from + pip.velocity * t + QPointF(0, 0.5 * Gravity * t * t);
        pip.angle = pip.spin * t;
        // Full until 60 percent of the time, then down in a straight line: at 80 percent the
        // opacity is 0.5. The clamp holds it at 1 before and at 0 after.
        pip.opacity = std::clamp(1.0 - (t - CelebrationMs * 0.6) / (CelebrationMs * 0.4), 0.0, 1.0);
        const QRect around = Pixels(QRectF(pip.at - QPointF(pip.size, pip.size), QSizeF(2 * pip.size, 2 * pip.size)));
        if (around != pip.drawn) {
            update(pip.drawn);
            // The repainted area is wider by one design pixel on each side, rounded up: 2 pixels
            // at scale 1.5.
            update(around.adjusted(-qCeil(scale), -qCeil(scale), qCeil(scale), qCeil(scale)));
            pip.drawn = around.adjusted(-qCeil(scale), -qCeil(scale), qCeil(scale), qCeil(scale));
        }
    }
}

void TableMotion::EndCelebration(bool later)
{
    for (const Pip &pip : pips_)
        update(pip.drawn);
    pips_.clear();
    if (!celebrationDone_)
        return;
    // Taken out and cleared before it is called, so a callback that starts another burst does not
    // have it wiped afterwards.
    std::function<void()> done = std::move(celebrationDone_);
    celebrationDone_ = nullptr;
    // Never from inside the frame or the event that ended it: the notice is a modal box.
    if (later)
        QTimer::singleShot(0, this, done);
    else
        done();
}

void TableMotion::BeginDrag(CardSprite *sprite, QPoint at)
{
    if (dragged_)
        EndDrag();
    if (!sprite)
        return;
    dragged_ = sprite;
    // The picture is taken before the sprite is concealed and stands in for it until EndDrag.
    dragPicture_ = sprite->Picture();
    // The distance from pointer to corner stays fixed, so the card does not jump. A card at (100,
    // 50) gripped at (110, 70) gives (-10, -20); with the pointer at (210, 170) its corner is at
    // (200, 150).
    dragOffset_ = sprite->geometry().topLeft() - at;
    dragDrawn_ = QRect(sprite->geometry().topLeft(), sprite->size());
    sprite->SetConcealed(true);
    RaiseOverCards();
    update(dragDrawn_);
}

void TableMotion::MoveDrag(QPoint at)
{
    if (!dragged_)
        return;
    const QRect next(at + dragOffset_, dragged_->size());
    if (next == dragDrawn_)
        return;
    // The old place has to be repainted as well, or the card would leave a trail.
    update(dragDrawn_);
    update(next);
    dragDrawn_ = next;
}

QRectF TableMotion::EndDrag()
{
    if (!dragged_)
        return {};
    const TableScale &s = table_->Scale();
    // The reverse of Pixels: with left 10 and scale 2, a card dropped at pixel 50 lies at design x
    // 20. Without a drag the result is an empty rectangle.
    const QRectF design((dragDrawn_.x() - s.left) / s.scale, (dragDrawn_.y() - s.top) / s.scale, CardPixelWidth,
                        CardPixelHeight);
    // The sprite shows again at its own geometry, not where the card was dropped; the caller has
    // the returned rectangle for that.
    dragged_->SetConcealed(false);
    update(dragDrawn_);
    dragged_ = nullptr;
    dragPicture_ = QImage();
    return design;
}

void TableMotion::Place(Flight &f, std::int64_t now)
{
    // A flight that has not started keeps its invalid drawn rectangle, and painting skips it.
    if (now < f.start)
        return;
    // The divisor is at least 1, so a duration of zero cannot divide by zero.
    const qreal t = std::clamp(qreal(now - f.start) / std::max(1, f.duration), 0.0, 1.0);
    // Fast at first, then slowing: halfway through the time, e is 1 - 0.125 = 0.875 of the way.
    const qreal e = EaseOut(t);
    QRectF at = Lerp(f.from, f.to, e);
    const qreal scale = 1.0 + (f.endScale - 1.0) * e;
    if (scale != 1.0) {
        // Shrinks about the centre, so the card stays on its path. With an end scale of 0.9 and e
        // at 0.875 the factor is 0.9125.
        const QPointF centre = at.center();
        at.setSize(at.size() * scale);
        at.moveCenter(centre);
    }
    // A card fades out at the end of its way to the pile, and in at the start of its way back.
    const qreal fade =
        f.endOpacity < f.startOpacity ? std::clamp((t - 0.55) / 0.45, 0.0, 1.0) : std::clamp(t / 0.4, 0.0, 1.0);
    // The fade follows time, not the eased way. A fade-out begins at 0.55 of the time and is half
    // done at 0.775; a fade-in is complete at 0.4.
    const qreal opacity = f.startOpacity + (f.endOpacity - f.startOpacity) * fade;
    const QRect pixels = Pixels(at);
    if (pixels == f.drawn && opacity == f.opacity)
        return;
    update(f.drawn);
    update(pixels);
    f.drawn = pixels;
    f.opacity = opacity;
}

// Leaves the flight in the list; the caller takes it out.
void TableMotion::LandFlight(const Flight &f)
{
    update(f.drawn);
    if (CardSprite *s = sprite_(f.slot))
        s->SetConcealed(false);
}

void TableMotion::Tick()
{
    // One reading of the clock serves the whole frame, so flights, stack and burst agree on the
    // time.
    const std::int64_t now = clock_.TimeOfDayMs();
    bool pileChangedNow = false;
    for (Flight &f : flights_)
        Place(f, now);
    // Stable, because flights are painted in list order and overlapping cards would otherwise swap
    // places.
    const auto landed = std::stable_partition(flights_.begin(), flights_.end(),
                                              [now](const Flight &f) { return now < f.start + f.duration; });
    for (auto it = landed; it != flights_.end(); ++it) {
        LandFlight(*it);
        pileChangedNow = pileChangedNow || it->toPile;
    }
    flights_.erase(landed, flights_.end());
    const bool stack = StackShown(now);
    if (stack != stackShown_) {
        stackShown_ = stack;
        update(StackPixels());
    }
    if (Celebrating()) {
        MovePips(now);
        if (now - celebrationStart_ >= CelebrationMs)
            EndCelebration(true);
    }
    // Emitted after the landed flights are erased, so FlyingToPile no longer counts them.
    if (pileChangedNow)
        emit pileChanged();
    StopIfIdle();
}

// Ends every flight at once, including dealt cards that have not left yet, and shows their
// sprites. The list is emptied before the signal, so a listener finds no card in the air.
void TableMotion::Land()
{
    if (flights_.empty())
        return;
    bool toPile = false;
    for (const Flight &f : flights_) {
        LandFlight(f);
        toPile = toPile || f.toPile;
    }
    flights_.clear();
    if (stackShown_) {
        stackShown_ = false;
        update(StackPixels());
    }
    if (toPile)
        emit pileChanged();
    StopIfIdle();
}

void TableMotion::Finish()
{
    Land();
    EndCelebration(true);
    StopIfIdle();
}

bool TableMotion::eventFilter(QObject *watched, QEvent *event)
{
    // This branch serves the filter set on the table itself, which stays for good. Only a resize
    // matters here, and other events of the table pass on untouched.
    if (watched == table_) {
        if (event->type() == QEvent::Resize) {
            Land(); // the cards in the air were headed for places that have moved
            setGeometry(table_->rect());
        }
        return false;
    }
    // The application filter also sees events of objects that are not widgets, such as windows and
    // timers.
    if (!watched->isWidgetType())
        return false;
    if (swallowKey_ && event->type() == QEvent::KeyPress) {
        // Cleared before StopIfIdle, which would otherwise keep the filter and the timer going.
        swallowKey_ = false;
        StopIfIdle();
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        // Taken at once: the motion jumps to its end first. A click or key that ends
        // the burst of a win only ends it: the notice comes next, before anything else.
        const bool celebrating = Celebrating();
        if (celebrating && event->type() == QEvent::ShortcutOverride) {
            event->accept(); // no shortcut for that key: its press comes next, and is dropped too
            swallowKey_ = true;
        }
        // Finish clears the burst, which is why its state was read beforehand. Without a burst the
        // event goes on to its target, which finds the cards landed.
        Finish();
        return celebrating;
    }
    default: return false;
    }
}

void TableMotion::paintEvent(QPaintEvent *event)
{
    if (deck_) {
        const qreal ratio = table_->Scale().scale * devicePixelRatioF();
        // Pictures are made once for the frame, before painting, because PaintIn runs once for
        // each rectangle of the region. Flights outside the region are not scaled for nothing.
        for (Flight &f : flights_)
            if (f.drawn.isValid() && f.opacity > 0.0 && event->region().intersects(f.drawn))
                f.picture = FramePicture(f, ratio);
    }
    QPainter p(this);
    PaintRectangles(p, event->region(), [&](const QRect &r) { PaintIn(p, r); });
}

QImage TableMotion::FramePicture(const Flight &f, qreal ratio) const
{
    QImage picture = ModernPicture(f.code, ratio, *deck_);
    const qreal dpr = devicePixelRatioF();
    // In device pixels: a card drawn 70 by 90 on a screen of ratio 2 needs a picture of 140 by
    // 180.
    const QSize pixels = (QSizeF(f.drawn.size()) * dpr).toSize();
    if (picture.isNull() || pixels == picture.size())
        return picture;
    // Shrinking on its way to the pile: smoothed once for the frame, at the size it is
    // drawn, then copied into each rectangle like any other picture.
    QImage resized(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that the painter below works in the table's pixels, as
    // f.drawn does.
    resized.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels, which would show wherever the card's picture is
    // transparent.
    resized.fill(Qt::transparent);
    QPainter p(&resized);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), f.drawn.size()), picture);
    return resized;
}

// Paints from the bottom up: stack, flights, burst, then the dragged card over them all. Nothing
// is changed here but the painter, so it can run for any number of rectangles.
void TableMotion::PaintIn(QPainter &p, const QRect &area) const
{
    if (deck_) {
        if (stackShown_ && StackPixels().intersects(area))
            p.drawImage(StackPixels(), ModernCardBack(table_->Scale().scale * devicePixelRatioF(), *deck_));
        for (const Flight &f : flights_) {
            if (!f.drawn.isValid() || f.opacity <= 0.0 || f.picture.isNull() || !f.drawn.intersects(area))
                continue;
            p.setOpacity(f.opacity);
            p.drawImage(f.drawn, f.picture);
        }
        // The same painter goes on to the dragged card and the next rectangle, which must not
        // inherit a card's opacity.
        p.setOpacity(1.0);
    }
    if (!pips_.empty()) {
        // A burst can run without a deck; the colours are then those of the look that is not dark.
        const LookColours &colours = ModernLookColours(deck_ && deck_->dark);
        const QColor inks[4] = {colours.selectedOutline, colours.refusedOutline, colours.cardFace,
                                colours.selectedOutline.lighter(130)};
        const TableScale &s = table_->Scale();
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (const Pip &pip : pips_) {
            if (pip.opacity <= 0.0 || !pip.drawn.intersects(area))
                continue;
            p.save();
            p.setOpacity(pip.opacity);
            // Moved first, then turned and scaled, so that each pip turns about its own position
            // and not about the table's corner.
            p.translate(s.left + pip.at.x() * s.scale, s.top + pip.at.y() * s.scale);
            p.rotate(pip.angle);
            p.scale(pip.size * s.scale, pip.size * s.scale);
            p.setBrush(inks[pip.suit]);
            p.drawPath(CardArt::SuitShape(CardArt::Suit(pip.suit)));
            p.restore();
        }
        p.restore();
    }
    if (dragged_ && !dragPicture_.isNull() && dragDrawn_.intersects(area))
        p.drawImage(dragDrawn_, dragPicture_);
}
