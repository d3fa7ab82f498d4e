// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrameTimes.h"
#include <QApplication>
#include <QFile>
#include <QPaintEvent>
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
class FrameTimes : public QObject {
public:
    FrameTimes(QWidget *window, std::FILE *out) : QObject(window), window_(window), out_(out)
    {
        qApp->installEventFilter(this);
    }
    ~FrameTimes() override { std::fclose(out_); }
    FrameTimes(const FrameTimes &) = delete;
    FrameTimes &operator=(const FrameTimes &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && inFrame_) {
            // The pixels painted, counted once however many widgets lie over them.
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->window() == window_)
                painted_ += static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(window_, QPoint()));
        } else if (event->type() == QEvent::UpdateRequest && !inFrame_
                   && (watched == window_ || watched == static_cast<QObject *>(window_->windowHandle()))) {
            inFrame_ = true;
            painted_ = QRegion();
            const double start = MonotonicMs();
            watched->event(event); // painted and flushed here, then taken as done
            long long pixels = 0;
            for (const QRect &r : painted_)
                pixels += (long long)r.width() * r.height();
            std::fprintf(out_, "frame %.3f %.3f %lld\n", start, MonotonicMs(), pixels);
            std::fflush(out_);
            inFrame_ = false;
            return true;
        }
        return false;
    }

private:
    QWidget *window_;
    std::FILE *out_;
    bool inFrame_ = false;
    QRegion painted_;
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
