// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstanceLock.h"
#include "persistence/LocalPath.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock::InstanceLock(QString path) : path_(std::move(path)) { }

InstanceLock::~InstanceLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that no copy can lock the file on its way out
    // and believe itself alone (TryLock checks that the file it holds is still there).
    ::unlink(PathBytes(path_).constData());
    ::close(fd_);
}

InstanceLock::State InstanceLock::TryLock()
{
    if (fd_ >= 0)
        return State::Held;
    const QByteArray path = PathBytes(path_);
    // A few rounds: the copy that held the file may remove it between our open and our lock.
    for (int round = 0; round < 5; ++round) {
        // Without O_NONBLOCK a FIFO at that path would hold the start for good; without
        // O_NOFOLLOW a link there would make us create or lock a file elsewhere.
        constexpr int flags = O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY;
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0600);
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
            fd = ::open(path.constData(),
                        O_RDONLY | flags); // our file made read-only, a read-only folder: a lock all the same
        if (fd < 0)
            return State::Unusable;
        struct stat held { };
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return State::Unusable;
        }
        // Another user's file in a folder we share: whoever holds it, it says nothing of
        // our copies, and we may not replace it. It is no lock of ours.
        if (held.st_uid != ::geteuid()) {
            ::close(fd);
            return State::Unusable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? State::Taken : State::Unusable;
        }
        struct stat there { };
        if (::stat(path.constData(), &there) == 0 && there.st_dev == held.st_dev && there.st_ino == held.st_ino) {
            fd_ = fd;
            return State::Held;
        }
        ::close(fd); // removed by the copy that ended: lock the file there now
    }
    return State::Unusable;
}
