// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrameTimes.h"
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace {

double MonotonicMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A frame of a widget window is one UpdateRequest: every widget painted, then the flush.
// Qt sends it to the window's widget, or to its QWindow, which hands it on.
class FrameTimes : public QObject {
public:
    FrameTimes(QWidget *window, std::FILE *out) : QObject(window), window_(window), out_(out)
    {
        window->installEventFilter(this);
    }
    ~FrameTimes() override { std::fclose(out_); }
    FrameTimes(const FrameTimes &) = delete;
    FrameTimes &operator=(const FrameTimes &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window's QWindow is watched too, once it is made.
        if (watched == window_ && event->type() == QEvent::WinIdChange && window_->windowHandle())
            window_->windowHandle()->installEventFilter(this);
        if (event->type() != QEvent::UpdateRequest || inFrame_)
            return false;
        inFrame_ = true;
        const double start = MonotonicMs();
        watched->event(event); // painted and flushed here, then taken as done
        std::fprintf(out_, "frame %.3f %.3f\n", start, MonotonicMs());
        std::fflush(out_);
        inFrame_ = false;
        return true;
    }

private:
    QWidget *window_;
    std::FILE *out_;
    bool inFrame_ = false;
};

} // namespace

void RecordFrameTimesOf(QWidget *window)
{
    if (!window || !qEnvironmentVariableIsSet("VELLOMAR_FRAME_TIMES"))
        return;
    const QByteArray path = QFile::encodeName(qEnvironmentVariable("VELLOMAR_FRAME_TIMES"));
    if (std::FILE *out = std::fopen(path.constData(), "w"))
        new FrameTimes(window, out);
}
