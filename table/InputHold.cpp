// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/InputHold.h"
#include <QCoreApplication>
#include <QEvent>

InputHold::InputHold() { QCoreApplication::instance()->installEventFilter(this); }

InputHold::~InputHold()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void InputHold::Hold() { ++depth_; }

void InputHold::Release()
{
    if (depth_ == 0 || --depth_ > 0 || handing_)
        return;
    handing_ = true;
    // Handed on one by one: a key kept may start a new hold (a refused pair), and
    // then what follows it waits again.
    while (!kept_.empty() && depth_ == 0) {
        Kept next = std::move(kept_.front());
        kept_.erase(kept_.begin());
        if (next.receiver)
            QCoreApplication::sendEvent(next.receiver, next.event.get());
    }
    handing_ = false;
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    // A shortcut's key comes as input first, then as the shortcut's own event: both
    // wait. The question asked before a shortcut (ShortcutOverride) is answered at once.
    const bool input = event->isInputEvent() && event->type() != QEvent::ShortcutOverride;
    if (depth_ > 0 && (input || event->type() == QEvent::Shortcut)) {
        kept_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
    return QObject::eventFilter(watched, event);
}
