#pragma once
// Window places and sizes as the settings file keeps them: the outer bounds,
// frame included, and for a minimised or maximised window its restored bounds.
#include <QMargins>
#include <QRect>

class QWidget;

// The window frame around the client area, as the window manager has drawn it
// (nothing before the window is framed).
QMargins FrameMarginsOf(const QWidget *window);

QRect OuterBoundsOf(const QWidget *window);

// Gives a window outer bounds. The frame is known only once the window has been
// shown and framed, so a window asked before that is asked again when it shows.
class OuterBoundsRequest {
public:
    void Apply(QWidget *window, const QRect &bounds);
    // Call from the window's showEvent.
    void Shown(QWidget *window);

private:
    QRect wanted_;
    bool pending_ = false;
};
