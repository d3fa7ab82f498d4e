// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One settings file for the windows of one game, owned by whoever starts the game
// (main, or a test). The file is read once, when the session starts; each window
// reads its own keys from that reading and joins with its keys as they stand. The
// file is written from every window's keys together: soon after a change of the
// game (WriteSoon: at most one write a second, off the thread that paints), and
// once at exit, when the last window leaves.
//
// Every write loads the file afresh, so what was written into it meanwhile (a game
// saved onto the settings file) stays, as do lines the game does not know; then
// the keys of the windows that left go in, in the order they left, and those of
// the windows still there, the last to join first: the order in which they will
// leave. So a write during play holds what a quit at that moment would write.
#include "persistence/IniFile.h"
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <thread>
#include <vector>

class SettingsSession {
public:
    using Keys = std::function<void(IniFile &)>;

    explicit SettingsSession(QString path);
    ~SettingsSession(); // waits for a write under way

    const QString &Path() const { return path_; }
    // The file as it was when the session started.
    const IniFile &Read() const { return read_; }
    // The file was over MaxIniFileSize when the session started: the windows read
    // their defaults, and the file is left as it is, never written.
    bool Refused() const { return refused_; }

    // A window joins with its keys as they stand whenever the file is written.
    int Join(Keys current);
    // It leaves with its last keys. The last one to leave writes the file and
    // returns false when that write was refused, with *error "Ne peut écrire dans <path>".
    bool Leave(int member, Keys last, QString *error);

    // The file written about a second from now, off this thread; more changes within
    // that second go into the same write. A refused write here is only noted: the
    // write at exit says so.
    void WriteSoon();
    // The file written now, on this thread, once a write under way is done.
    bool WriteNow(QString *error);
    // Tests: how long WriteSoon waits.
    void SetDelay(int ms) { timer_.setInterval(ms); }
    bool WritePending() const { return timer_.isActive(); }
    // Waits for a write under way on the other thread.
    void Settle();

    // Whether a settings write at exit of this process has been refused.
    static bool AnyWriteRefused();

    SettingsSession(const SettingsSession &) = delete;
    SettingsSession &operator=(const SettingsSession &) = delete;

private:
    // The file as it would be written now.
    IniFile Composed() const;
    void WriteInBackground();

    QString path_;
    IniFile read_;
    bool refused_ = false;
    int nextMember_ = 0;
    std::map<int, Keys> members_; // by joining order
    std::vector<Keys> left_;      // in leaving order
    QTimer timer_;
    std::thread writer_;
};
