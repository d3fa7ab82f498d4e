#include "table/Timers.h"
#include <QTimer>

void QtTimers::After(int ms, QObject *context, std::function<void()> then)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(then));
}
