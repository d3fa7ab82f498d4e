// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/Timers.h"
#include <QTimer>

void QtTimers::After(int ms, QObject *context, std::function<void()> then)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(then));
}
