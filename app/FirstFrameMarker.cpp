#include "app/FirstFrameMarker.h"
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Calls its work once, just after the watched window's first paint.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget *window, std::function<void()> work) : QObject(window), work_(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has been handed to the window system.
            QTimer::singleShot(0, this, [this] {
                work_();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> work_;
};

} // namespace

void MarkFirstFrameOf(QWidget *window)
{
    if (!window || !qEnvironmentVariableIsSet("VELLOMAR_FIRST_FRAME"))
        return;
    new FirstFrame(window, [] {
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
        new FirstFrame(window, std::move(work));
}
