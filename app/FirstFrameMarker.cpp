// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FirstFrameMarker.h"
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

const QString FirstFrameName = QStringLiteral("vellomarFirstFrame");

// What waits for a window's first frame: each work runs once, just after the first
// paint, in turn, each from the event loop (input that comes meanwhile goes between them).
class FirstFrame : public QObject {
public:
    // The window's one list, made on the first call.
    static FirstFrame &Of(QWidget *window)
    {
        if (auto *found = window->findChild<QObject *>(FirstFrameName, Qt::FindDirectChildrenOnly))
            return *static_cast<FirstFrame *>(found);
        return *new FirstFrame(window);
    }

    void Add(std::function<void()> work) { works_.push_back(std::move(work)); }
    void AddFirst(std::function<void()> work) { works_.push_front(std::move(work)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has been handed to the window system.
            QTimer::singleShot(0, this, [this] { RunNext(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit FirstFrame(QWidget *window) : QObject(window)
    {
        setObjectName(FirstFrameName);
        window->installEventFilter(this);
    }

    void RunNext()
    {
        if (works_.empty()) {
            deleteLater();
            return;
        }
        const std::function<void()> work = std::move(works_.front());
        works_.pop_front();
        work();
        QTimer::singleShot(0, this, [this] { RunNext(); });
    }

    std::deque<std::function<void()>> works_;
};

} // namespace

void MarkFirstFrameOf(QWidget *window)
{
    if (!window || !qEnvironmentVariableIsSet("VELLOMAR_FIRST_FRAME"))
        return;
    // First of all that waits for the frame: the time is the frame's own.
    FirstFrame::Of(window).AddFirst([] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first-frame %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        // "quit": for profiling the start-up alone.
        if (qEnvironmentVariable("VELLOMAR_FIRST_FRAME") == QLatin1String("quit"))
            std::_Exit(0);
    });
}

void AfterFirstFrameOf(QWidget *window, std::function<void()> work)
{
    if (window)
        FirstFrame::Of(window).Add(std::move(work));
}
