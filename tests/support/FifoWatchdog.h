// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A FIFO in place of a file, and a guard for the code that reads it: a reader
// that waits on the FIFO (in open() for a writer, or in read() for bytes) is let
// go after a while by a writer that comes and leaves at once, and the guard says
// it had to. A reader that does not wait is never slowed down.
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

inline bool MakeFifo(const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString &fifo, std::chrono::seconds patience = std::chrono::seconds(10))
        : path_(QFile::encodeName(fifo)), thread_([this, patience] { Watch(patience); })
    {
    }
    ~FifoWatchdog() { Finish(); }

    // Ends the watch; true when the reader had waited on the FIFO and was let go.
    bool Finish()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return released_;
    }

private:
    void Watch(std::chrono::seconds patience)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, patience, [this] { return done_; }))
            return;
        // Still not done: let the reader go, as often as it takes, until it is.
        while (!done_) {
            lock.unlock();
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                released_ = true;
                ::close(fd);
            }
            lock.lock();
            wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
        }
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> released_{false};
    std::thread thread_;
};
