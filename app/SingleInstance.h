// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game per settings file. The first copy started on a settings file holds a
// lock beside it ("<settings file>.lock", app/InstanceLock) and listens on a local
// socket named after it (app/LocalChannel). A later copy started on the same file
// hands what its command line asks (game files, a deal, a language; possibly
// nothing) to the first one and ends without a table; the first comes to the front
// and does it. A copy on another settings file is not concerned. The lock ends with
// the copy that held it, however it ends: a lock file left by a crash, copied with
// the folder, or another user's file (held or not), is no lock. A socket name
// another user's program took first is no copy of ours: the first copy listens
// under the next name, and later copies look there too. Where no lock can be had
// at all, the copy plays on as the only one.
#include "app/HandOverMessage.h"
#include "app/InstanceLock.h"
#include <QObject>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>

class LocalListener;

// What a copy says when another one holds the lock and does not answer.
QString UnreachableNotice();

// One notice for the refusals of the hand-overs done together: each one on its
// line, the first few only, then how many more; then, when requests were left
// aside while the table was busy (at most a few wait), how many.
QString HandOverRefusals(const QStringList &refusals, qsizetype leftAside = 0);

// The addresses the first copy on that settings file may listen at, in order: a
// later copy tries each one.
QStringList InstanceSocketAddresses(const QString &settingsPath);

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // patience: how long a later copy keeps trying to reach the first one (it may be
    // just starting, or just ending and about to free the lock).
    explicit SingleInstance(const QString &settingsPath, std::chrono::milliseconds patience = std::chrono::seconds(2));
    ~SingleInstance() override;

    enum class Role {
        First,       // this copy runs the game
        HandedOver,  // the running copy took the request: end, successfully
        Unreachable, // another copy holds the lock but never answered: say so (UnreachableNotice)
    };
    // Takes the lock and listens, or hands the request (its files made absolute) to the copy that holds it.
    Role Start(const HandOverRequest &request);

    // In the first copy, what a hand-over does, set by whoever owns the windows before
    // Serve. Each may be left empty: that part of a request is then not done.
    struct Window {
        std::function<void()> bringToFront; // every hand-over, at once
        std::function<bool()> canActNow;    // false while a modal window, a replay or a long operation holds the table
        std::function<void(Language)> useLanguage;                 // --lang: for the rest of this run, not stored
        std::function<void(std::uint32_t number, int level)> deal; // --deal
        std::function<QString(const QString &path)> openGameFile;  // the refusal, empty once opened
        std::function<void(const QString &text)> showNotice;
    };
    // From now on each hand-over brings the window to the front and does what it
    // asks there, the language first, then the deal or the files one after the
    // other, as "&Ouvrir..." would; while the window cannot act, the requests wait
    // for it, the last MaxWaitingRequests of them. The files refused, and the
    // requests left aside, are named in one notice (HandOverRefusals).
    void Serve(Window window);
    // The window is going: nothing more is done through it, and the socket closes, so
    // that a later copy waits for the lock instead of handing over to a game that ends.
    void Withdraw();

    // Requests beyond this many, while the window cannot act, push the oldest aside.
    static constexpr std::size_t MaxWaitingRequests = 4;

    // The requests a hand-over has brought and not yet done.
    const std::deque<HandOverRequest> &Pending() const { return pending_; }

private:
    bool HandOver(const HandOverRequest &request);
    void Listen();
    char Receive(const QByteArray &message);
    void Queue(HandOverRequest request);
    void DoPending();

    QStringList socketAddresses_;
    std::chrono::milliseconds patience_;
    InstanceLock lock_;
    LocalListener *listener_ = nullptr;
    Window window_;
    bool serving_ = false;
    std::deque<HandOverRequest> pending_;
    qsizetype leftAside_ = 0; // requests pushed out of pending_ since the last notice
    bool retryQueued_ = false;
};
