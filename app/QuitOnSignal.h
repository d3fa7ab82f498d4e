// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A logout is a quit: SIGTERM (the desktop ending its session, a shutdown), SIGHUP
// (the terminal gone) and SIGINT (Ctrl+C) end the game as its Quitter button does,
// with everything written. The handler only writes the signal's number into a pipe
// of its own; the game hears it on its own thread, through a socket notifier, and
// does the rest there: nothing but write() runs inside the handler.
#include <QObject>
#include <functional>

class QSocketNotifier;

class QuitOnSignal : public QObject {
public:
    // quit is called on this thread, once per signal received.
    explicit QuitOnSignal(std::function<void(int signal)> quit, QObject *parent = nullptr);
    ~QuitOnSignal() override; // the signals back to what they did before

    QuitOnSignal(const QuitOnSignal &) = delete;
    QuitOnSignal &operator=(const QuitOnSignal &) = delete;

private:
    void Heard();

    std::function<void(int)> quit_;
    QSocketNotifier *notifier_ = nullptr;
};
