// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's end when the desktop or the terminal asks for it (app/QuitOnSignal:
// SIGTERM, SIGHUP, SIGINT), from the start, before any window: the game writes
// what it can, says on the error output what it could not write (never in a box
// nobody will click), and ends. Until the main window is there, the notices of
// the start are closed as they come, and the end waits for the window.
#include "app/QuitOnSignal.h"
#include <QObject>
#include <QTimer>
#include <functional>

class SessionEnd : public QObject {
public:
    explicit SessionEnd(QObject *parent = nullptr);

    // Ends the game as a signal does (a logout, a signal).
    void End();
    // Whether End has been asked for.
    bool Ending() const { return ending_; }

    // The main window's own end (TForm1::EndSession), once the window is made; an
    // end asked for before is done now.
    void SetWindowEnd(std::function<void()> endWindow);
    // The window is going: signals do what they did before the game started.
    void Withdraw();

private:
    void CloseStartNotices();

    std::unique_ptr<QuitOnSignal> signals_;
    std::function<void()> endWindow_;
    QTimer waitForWindow_;
    bool ending_ = false;
};
