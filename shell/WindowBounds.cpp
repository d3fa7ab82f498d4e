/*
 * Converts between a window's client geometry and its outer bounds. Apply sets the bounds at once;
 * if the window was still hidden, Shown sets them again and checks them once more from the event
 * loop.
 */
#include "shell/WindowBounds.h"
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

QMargins FrameMarginsOf(const QWidget *w)
{
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

namespace {

void SetOuter(QWidget *w, const QRect &bounds)
{
    const QMargins m = FrameMarginsOf(w);
    // An outer width of 800 with side margins of 4 gives a client width of 792, and never less
    // than 1.
    w->resize(std::max(1, bounds.width() - m.left() - m.right()), std::max(1, bounds.height() - m.top() - m.bottom()));
    w->move(bounds.topLeft()); // a top-level window's position is that of its frame
}
} // namespace

QRect OuterBoundsOf(const QWidget *w)
{
    const QRect inner =
        (w->isMinimized() || w->isMaximized() || w->isFullScreen()) ? w->normalGeometry() : w->geometry();
    // Without a valid restored geometry, the current one serves instead.
    return (inner.isValid() ? inner : w->geometry()).marginsAdded(FrameMarginsOf(w));
}

void OuterBoundsRequest::Apply(QWidget *window, const QRect &bounds)
{
    wanted_ = bounds;
    pending_ = !window->isVisible();
    SetOuter(window, bounds);
}

void OuterBoundsRequest::Shown(QWidget *window)
{
    if (!pending_)
        return;
    pending_ = false;
    SetOuter(window, wanted_);
    // Some window managers add the frame just after the first show.
    QPointer<QWidget> guard(window);
    // Copied, so the timer needs nothing of this object, which may be gone by then.
    const QRect wanted = wanted_;
    QTimer::singleShot(0, window, [guard, wanted] {
        if (guard && OuterBoundsOf(guard) != wanted)
            SetOuter(guard, wanted);
    });
}
