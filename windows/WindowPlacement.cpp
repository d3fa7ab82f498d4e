// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/WindowPlacement.h"
#include "windows/WindowBounds.h"
#include "windows/dial.h"
#include <QEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <algorithm>

namespace {

// How often, and for how long, a window shown but not framed yet is looked at.
constexpr int FrameLookInterval = 50; // ms
constexpr int FrameLooks = 60;

// start brought inside [low, low + room - length], or to low when it cannot fit.
int Inside(int start, int length, int low, int room) { return std::max(low, std::min(start, low + room - length)); }

// The outer size a window will have once framed: a window not framed yet is
// guessed to get a frame like the window it opens by.
QSize ExpectedOuterSize(const QWidget *window, const QSize &outerNow, WindowPlacement::Kept kept,
                        const QWidget *reference)
{
    // A window whose outer size is applied keeps it, framed or not.
    if (kept == WindowPlacement::Kept::PlaceAndSize || !FrameMarginsOf(window).isNull() || !reference)
        return outerNow;
    return outerNow.grownBy(FrameMarginsOf(reference));
}

} // namespace

WindowPlacement::WindowPlacement(QWidget *window, Kept kept) : window_(window), kept_(kept)
{
    window_->installEventFilter(this);
    frameWatch_.setInterval(FrameLookInterval);
    connect(&frameWatch_, &QTimer::timeout, this, [this] {
        FrameMaybeKnown();
        if (!awaitingFrame_ || --frameLooksLeft_ <= 0)
            frameWatch_.stop();
    });
}

void WindowPlacement::Restore(qint64 left, qint64 top, qint64 width, qint64 height, bool placeStored)
{
    placeStored_ = placeStored;
    if (kept_ == Kept::PlaceAndSize) {
        Apply(BoundedOnScreens(left, top, width, height, MinimumOuterSize(window_)));
        return;
    }
    // Its size is fixed: only a place off every screen is moved.
    const QSize size = OuterBounds().size();
    Apply(BoundedOnScreens(left, top, size.width(), size.height(), size));
}

void WindowPlacement::OpenBeside(const QWidget *table, Qt::AlignmentFlag level, const WindowPlacement *clearOf)
{
    const QPointer<const QWidget> guard(table);
    const QPointer<const WindowPlacement> other(clearOf);
    const Kept kept = kept_;
    QWidget *window = window_;
    opening_ = [guard, other, level, kept, window](const QSize &outerNow) -> std::optional<QPoint> {
        if (!guard || !guard->screen())
            return std::nullopt;
        const QSize size = ExpectedOuterSize(window, outerNow, kept, guard);
        const QRect available = guard->screen()->availableGeometry();
        QRect main = OuterBoundsOf(guard);
        // Level with the table's bottom: the same rule with the table's top moved down.
        if (level == Qt::AlignBottom)
            main.moveTop(main.bottom() + 1 - size.height());
        std::optional<QRect> place = BesideWindow(main, size, available);
        if (!place)
            return std::nullopt;
        const QRect otherBounds = other ? other->BoundsToStore() : QRect();
        if (place->intersects(otherBounds))
            place->moveTop(
                std::max(available.top(), std::min(otherBounds.bottom() + 1, available.bottom() + 1 - size.height())));
        return place->topLeft();
    };
}

void WindowPlacement::OpenCentredOver(const QWidget *table)
{
    const QPointer<const QWidget> guard(table);
    const Kept kept = kept_;
    QWidget *window = window_;
    opening_ = [guard, kept, window](const QSize &outerNow) -> std::optional<QPoint> {
        if (!guard)
            return std::nullopt;
        return CentreOver(OuterBoundsOf(guard), ExpectedOuterSize(window, outerNow, kept, guard));
    };
}

void WindowPlacement::SetOuter(const QRect &bounds)
{
    const QMargins m = FrameMarginsOf(window_);
    const QSize inside(std::max(1, bounds.width() - m.left() - m.right()),
                       std::max(1, bounds.height() - m.top() - m.bottom()));
    // The size it takes: Qt keeps a window within its minimum and maximum.
    asked_ = QRect(bounds.topLeft(), inside.expandedTo(window_->minimumSize()).boundedTo(window_->maximumSize()));
    window_->resize(inside);
    window_->move(bounds.topLeft()); // a top-level window's place is that of its frame
}

bool WindowPlacement::StandsAsAsked() const
{
    if (!asked_.isValid())
        return true;
    const QRect inside = window_->geometry();
    // A minimum known only once the window was laid out may have grown it.
    if (inside.size() != asked_.size() && inside.size() != asked_.size().expandedTo(window_->minimumSize()))
        return false;
    // Framed where it was asked (its inside moved into the frame), or framed around it where it stood.
    const QMargins m = FrameMarginsOf(window_);
    return inside.topLeft() == asked_.topLeft() + QPoint(m.left(), m.top()) || inside.topLeft() == asked_.topLeft();
}

QRect WindowPlacement::OuterBounds() const
{
    if (!InNormalState()) {
        // Never framed in its normal state: its normal bounds are the ones asked, which
        // it takes again once restored.
        if (normalPending_ && wanted_.isValid())
            return wanted_;
        // A window manager frames a maximised window otherwise (no border, say): its
        // normal bounds are measured with the frame it had in its normal state.
        const QRect inside = window_->normalGeometry();
        if (!normalFrame_.isNull() && inside.isValid())
            return inside.marginsAdded(normalFrame_);
    }
    return OuterBoundsOf(window_);
}

void WindowPlacement::SetOuterBounds(const QRect &bounds) { Apply(bounds); }

QRect WindowPlacement::BoundsToStore() const
{
    if (!shownOnce_ && !placeStored_) {
        const QRect opening = OpeningBounds();
        if (opening.isValid())
            return opening;
    }
    return OuterBounds();
}

QRect WindowPlacement::OpeningBounds() const
{
    if (!opening_)
        return {};
    // A window of its own size keeps the one asked, whatever frame it has got since.
    const QSize size = kept_ == Kept::PlaceAndSize && wanted_.isValid() ? wanted_.size() : OuterBounds().size();
    const std::optional<QPoint> place = opening_(size);
    return place ? QRect(*place, size) : QRect();
}

void WindowPlacement::Apply(const QRect &bounds)
{
    if (kept_ == Kept::Place) {
        window_->move(bounds.topLeft());
        wanted_ = QRect(bounds.topLeft(), OuterBounds().size());
        return;
    }
    wanted_ = bounds;
    askAgainOnShow_ = !window_->isVisible();
    SetOuter(bounds);
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Restoring a minimised window is a spontaneous show: nothing to place then.
        if (!static_cast<QShowEvent *>(event)->spontaneous())
            FirstShow();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (window_->isVisible() && InNormalState() && !FrameMarginsOf(window_).isNull())
            normalFrame_ = FrameMarginsOf(window_);
        // A window manager's frame comes with the window moved inside it.
        FrameMaybeKnown();
        break;
    case QEvent::WindowStateChange:
        // Restored for the first time since it showed: its normal bounds are asked again
        // once the frame is known, as they would have been had it opened in its normal state.
        if (normalPending_ && InNormalState()) {
            normalPending_ = false;
            restoring_ = true;
            awaitingFrame_ = true;
            frameLooksLeft_ = FrameLooks;
            frameWatch_.start();
            QTimer::singleShot(0, this, &WindowPlacement::FrameMaybeKnown);
        }
        break;
    default: break;
    }
    return false;
}

void WindowPlacement::BeforeShow()
{
    if (openingDone_)
        return;
    openingDone_ = true;
    if (placeStored_)
        return;
    const QRect opening = OpeningBounds();
    if (opening.isValid()) {
        Apply(opening);
        openedAtOpeningPlace_ = true;
    }
}

void WindowPlacement::FirstShow()
{
    BeforeShow();
    shownOnce_ = true;
    if (kept_ == Kept::PlaceAndSize && askAgainOnShow_) {
        askAgainOnShow_ = false;
        // The frame may be known now that the window exists on the screen. Shown
        // maximised, its normal bounds are asked once it is restored: asked now, they
        // would take it out of its state.
        if (InNormalState())
            SetOuter(wanted_);
        else
            normalPending_ = true;
    }
    QTimer::singleShot(0, this, &WindowPlacement::FrameMaybeKnown);
    if (awaitingFrame_ && !frameWatch_.isActive()) {
        frameLooksLeft_ = FrameLooks;
        frameWatch_.start();
    }
}

bool WindowPlacement::InNormalState() const
{
    return (window_->windowState() & ~Qt::WindowActive) == Qt::WindowNoState;
}

void WindowPlacement::FrameMaybeKnown()
{
    if (!awaitingFrame_ || !shownOnce_ || !window_->isVisible())
        return;
    // Maximised, minimised or full screen from the start: its normal bounds wait until it is restored.
    if (!InNormalState()) {
        normalPending_ = true;
        return;
    }
    if (FrameMarginsOf(window_).isNull())
        return;
    awaitingFrame_ = false;
    // Asked once what the frame changes elsewhere (the room the table has, its minimum) is settled.
    QTimer::singleShot(0, this, &WindowPlacement::ApplyFramed);
}

void WindowPlacement::ApplyFramed()
{
    if (!window_->isVisible())
        return;
    // Minimised, maximised or full screen since: its normal bounds wait until it is restored.
    if (!InNormalState()) {
        normalPending_ = true;
        return;
    }
    normalFrame_ = FrameMarginsOf(window_);
    if (kept_ == Kept::PlaceAndSize) {
        if (OuterBoundsOf(window_) == wanted_) {
            restoring_ = false;
            return;
        }
        if (!StandsAsAsked()) {
            // Just restored, its normal bounds may be still to come: looked at again, a while.
            if (restoring_ && --frameLooksLeft_ > 0) {
                awaitingFrame_ = true;
                if (!frameWatch_.isActive())
                    frameWatch_.start();
                return;
            }
            // Moved or resized since it was placed, before or after the frame came: the
            // player's bounds stand, and are the ones stored.
            restoring_ = false;
            wanted_ = OuterBoundsOf(window_);
            return;
        }
        restoring_ = false;
        SetOuter(wanted_);
    } else if (OuterBoundsOf(window_).topLeft() != wanted_.topLeft()) {
        if (window_->geometry().topLeft() != wanted_.topLeft())
            return;                       // moved since: the place is no longer ours to keep
        window_->move(wanted_.topLeft()); // placed by its inside, once made on the screen
    }
    // Placed beside or over the table with a frame guessed: placed again with its own.
    if (kept_ == Kept::Place && openedAtOpeningPlace_) {
        const QRect again = OpeningBounds();
        if (again.isValid() && again.topLeft() != wanted_.topLeft()) {
            wanted_ = again;
            window_->move(again.topLeft());
        }
    }
    // A window the frame (known only now) or its minimum makes larger than asked
    // stays whole on the screen it was put on whole.
    const QScreen *screen = window_->screen();
    const QRect outer = OuterBoundsOf(window_);
    if (!screen || !screen->availableGeometry().contains(wanted_) || screen->availableGeometry().contains(outer))
        return;
    const QRect area = screen->availableGeometry();
    window_->move(Inside(outer.left(), outer.width(), area.left(), area.width()),
                  Inside(outer.top(), outer.height(), area.top(), area.height()));
}
