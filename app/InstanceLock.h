// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock beside a settings file that says a copy of the game plays on it.
// It is a lock the system holds for the process (flock on the lock file), not
// the file itself: it ends with the process however that ends, and a copy of
// the file (a folder copied while the game runs) or a file left by a copy that
// crashed is never a live lock. Nor is a file of another user's, even one that
// user's game holds (a shared game folder): it is no lock of ours at all.
#include <QString>

class InstanceLock {
public:
    explicit InstanceLock(QString path);
    // Releases the lock and removes the file when it was held.
    ~InstanceLock();

    enum class State {
        Held,     // ours now
        Taken,    // a running copy holds it
        Unusable, // no lock of ours can be had at that path (a folder, a FIFO, no access, another
                  // user's file): no copy of ours holds it
    };
    State TryLock();

    const QString &Path() const { return path_; }

    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

private:
    QString path_;
    int fd_ = -1;
};
