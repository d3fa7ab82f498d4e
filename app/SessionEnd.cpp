// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionEnd.h"
#include "windows/WriteErrorBox.h"
#include <QApplication>
#include <QDialog>
#include <QWidget>

SessionEnd::SessionEnd(QObject *parent)
    : QObject(parent), signals_(std::make_unique<QuitOnSignal>([this](int) { End(); }))
{
    // As often as the window's own end looks again (TForm1::FinishEndingSession).
    waitForWindow_.setInterval(20);
    connect(&waitForWindow_, &QTimer::timeout, this, [this] {
        if (endWindow_) {
            waitForWindow_.stop();
            endWindow_();
            return;
        }
        CloseStartNotices();
    });
}

void SessionEnd::End()
{
    // From now on a refused write is said on the error output.
    SetWriteErrorReport(WriteErrorReport::ErrorOutput);
    ending_ = true;
    if (endWindow_) {
        endWindow_();
        return;
    }
    // A notice of the start (a settings file too large, a game that does not answer)
    // runs a loop of its own: it ends, then the window, once made, ends the game.
    CloseStartNotices();
    waitForWindow_.start();
}

void SessionEnd::CloseStartNotices()
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void SessionEnd::SetWindowEnd(std::function<void()> endWindow)
{
    endWindow_ = std::move(endWindow);
    if (ending_ && !waitForWindow_.isActive())
        waitForWindow_.start();
}

void SessionEnd::Withdraw()
{
    waitForWindow_.stop();
    endWindow_ = nullptr;
    signals_.reset();
}
