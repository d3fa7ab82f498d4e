// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows (windows/: on Qt Widgets).
// The automatic replay's pace on the desktop. After each of its steps comes the
// next one: at once, once the input that waited meanwhile has been handled, or after
// the delay dialog's seconds, the player's clicks and keys held until that card is
// played, as the game always held them. A box opened meanwhile (the close refused
// during the replay) holds the next card until it is closed.
#include "solution/Replay.h"
#include <QObject>
#include <functional>

class InputHold;
class Timers;

class ReplayPacer final {
public:
    // delaySeconds: the delay dialog's value, read before every wait; step: the next
    // step asked of the game and played.
    ReplayPacer(Timers &timers, InputHold &hold, QObject *context, std::function<int()> delaySeconds,
                std::function<void()> step);

    // What the step just played asked for next.
    void Continue(ReplayNext next);

private:
    void StepOnceFree();

    Timers &timers_;
    InputHold &hold_;
    QObject *context_;
    std::function<int()> delaySeconds_;
    std::function<void()> step_;
};
