// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ReplayPacer.h"
#include "table/InputHold.h"
#include "table/Timers.h"
#include <QApplication>
#include <QTimer>
#include <algorithm>

namespace {
// How often a replay held by a box looks whether it was closed.
constexpr int ModalPollMs = 20;
} // namespace

ReplayPacer::ReplayPacer(Timers &timers, InputHold &hold, QObject *context, std::function<int()> delaySeconds,
                         std::function<void()> step)
    : timers_(timers), hold_(hold), context_(context), delaySeconds_(std::move(delaySeconds)), step_(std::move(step))
{
}

void ReplayPacer::Continue(ReplayNext next)
{
    if (next == ReplayNext::AtOnce) {
        timers_.After(0, context_, step_);
        return;
    }
    if (next != ReplayNext::AfterDelay)
        return;
    const int seconds =
        std::clamp(delaySeconds_ ? delaySeconds_() : DefaultReplayDelay, MinReplayDelay, MaxReplayDelay);
    hold_.Hold();
    timers_.After(seconds * 1000, context_, [this] { StepOnceFree(); });
}

void ReplayPacer::StepOnceFree()
{
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(ModalPollMs, context_, [this] { StepOnceFree(); });
        return;
    }
    // The card is played, then the input that waited comes: a stop asked for meanwhile
    // ends the replay after this card, and a notice the card brought has the keyboard.
    step_();
    hold_.Release();
}
