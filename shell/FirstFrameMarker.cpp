/*
 * An event filter on the window waits for its first paint, then prints the time from a zero-delay
 * timer and deletes itself.
 */
#include "shell/FirstFrameMarker.h"
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so a second paint before the timer fires cannot queue a second
            // line.
            watched->removeEventFilter(this);
            // After the paint has been handed to the window system.
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("first-frame %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                // Needed before _Exit, which ends the process without flushing the stdio buffers.
                std::fflush(stdout);
                // "quit": for profiling the start-up alone.
                if (qEnvironmentVariable("VELLOMAR_FIRST_FRAME") == QLatin1String("quit"))
                    std::_Exit(0);
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void MarkFirstFrameOf(QWidget *window)
{
    // The window owns the filter, which therefore cannot outlive it.
    if (window && qEnvironmentVariableIsSet("VELLOMAR_FIRST_FRAME"))
        window->installEventFilter(new FirstFrame(window));
}
