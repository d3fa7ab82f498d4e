// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuitOnSignal.h"
#include "app/InstanceLog.h"
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> Signals{SIGTERM, SIGHUP, SIGINT};
// Global because a signal handler receives nothing but the signal number, so one QuitOnSignal at a
// time may own the pipe.
int pipeEnds[2] = {-1, -1};
struct sigaction before[Signals.size()];

void Handler(int signal)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe drops the byte: the quit it asks for is under way already.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

} // namespace

QuitOnSignal::QuitOnSignal(std::function<void(int signal)> quit, QObject *parent)
    : QObject(parent), quit_(std::move(quit))
{
    // Non-blocking at both ends: a full pipe cannot stall the handler, and an empty one ends the
    // loop in Heard.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcInstance, "no pipe for the signals: a logout will not save the game");
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignal::Heard);
    struct sigaction action = {};
    action.sa_handler = Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &action, &before[i]);
}

QuitOnSignal::~QuitOnSignal()
{
    // Without a pipe no handler was installed, and before holds nothing to restore.
    if (!notifier_)
        return;
    // Handlers go back before the pipe closes, or a late signal could write to a closed or reused
    // descriptor.
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &before[i], nullptr);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void QuitOnSignal::Heard()
{
    unsigned char number = 0;
    // One wake-up may cover several signals: SIGTERM then SIGINT leave bytes 15 and 2, and quit_
    // runs for each in that order.
    while (::read(pipeEnds[0], &number, 1) == 1) {
        qCInfo(lcInstance, "signal %d: the game ends as Quitter ends it", int(number));
        quit_(number);
    }
}
