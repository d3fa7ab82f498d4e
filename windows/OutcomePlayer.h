// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows (windows/: on Qt Widgets).
// Plays the game's outcomes on the desktop: each effect in order, the cards and the
// face on the card table, the rest through the window's hooks. What takes time (a
// flash, a card put back, a pause) runs on the timers while the player's input
// waits (InputHold), and a notice is a modal box that what follows waits for: so the
// table shows, sounds and times exactly as when the game itself waited. An outcome
// that comes while another plays waits its turn.
#include "game/Outcome.h"
#include <QObject>
#include <deque>
#include <functional>
#include <optional>

class CardTable;
class InputHold;
class Timers;

// What the window does for the effects that are not the table's.
struct OutcomeHooks {
    std::function<void(SoundId)> sound;
    std::function<void(const Text &, std::function<void()> closed)> notice;
    std::function<void()> beginLongOperation;
    std::function<void()> endLongOperation;
    std::function<void()> showSolutionWindow;
    std::function<void(bool enabled)> enableSolutionWindow;
    std::function<void()> focusTable;
    // The board shown has settled: the face was set, a notice is about to show, or an
    // outcome was played through.
    std::function<void()> settled;
};

class OutcomePlayer final {
public:
    OutcomePlayer(CardTable &table, Timers &timers, InputHold &hold, QObject *context, OutcomeHooks hooks);

    // Plays the outcome once those before it are played; `then` once it has been.
    void Play(Outcome outcome, std::function<void()> then = {});
    // An outcome is playing, or waiting to.
    bool Busy() const { return current_.has_value() || !queue_.empty(); }
    // Forgets what is left to play: the game is ending. A box open stays until closed.
    void Drop();

private:
    struct Playing {
        Outcome outcome;
        std::function<void()> then;
        std::size_t next = 0;
        bool followed = false; // the table's motion has followed it
    };
    void Continue();
    // Plays one effect; false when it takes time, and Continue comes once it is over.
    bool PlayEffect(const Effect &effect);
    void Resume();

    CardTable &table_;
    Timers &timers_;
    InputHold &hold_;
    QObject *context_;
    OutcomeHooks hooks_;
    std::deque<Playing> queue_;
    std::optional<Playing> current_;
    bool running_ = false; // inside Continue
    bool waiting_ = false; // an effect takes its time
    int generation_ = 0;   // what Drop forgot does not come back
};
