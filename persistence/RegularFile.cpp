// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/RegularFile.h"
#include "persistence/LocalPath.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

FileBytes ReadRegularFile(const QString &path, qint64 maxSize)
{
    if (path.isEmpty())
        return {FileReadStatus::Absent, {}};
    // O_NONBLOCK: opening a FIFO with no writer, or a device, returns at once instead of waiting.
    Descriptor file;
    file.fd = ::open(PathBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.fd < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR: return {FileReadStatus::Absent, {}};
        case ENXIO: // a socket, or a device without its driver
        case ENODEV: return {FileReadStatus::NotRegular, {}};
        default: return {FileReadStatus::Unreadable, {}};
        }
    }
    struct stat info { };
    if (::fstat(file.fd, &info) != 0)
        return {FileReadStatus::Unreadable, {}};
    if (!S_ISREG(info.st_mode))
        return {FileReadStatus::NotRegular, {}};
    if (info.st_size > maxSize)
        return {FileReadStatus::TooLarge, {}};
    // Read by pieces, never past the limit: the file may have grown since fstat, or
    // tell no size at all (a file of /proc).
    FileBytes result{FileReadStatus::Read, {}};
    result.bytes.reserve(qsizetype(info.st_size));
    char piece[16384];
    for (;;) {
        const ssize_t n = ::read(file.fd, piece, sizeof piece);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {FileReadStatus::Unreadable, {}};
        if (n == 0)
            break;
        result.bytes.append(piece, qsizetype(n));
        if (result.bytes.size() > maxSize)
            return {FileReadStatus::TooLarge, {}};
    }
    return result;
}

LoadedFile LoadGameFile(const QString &path)
{
    FileBytes file = ReadRegularFile(path, MaxIniFileSize);
    LoadedFile loaded;
    switch (file.status) {
    case FileReadStatus::Read:
        loaded.status = LoadedFile::Status::Read;
        loaded.bytes = file.bytes.toStdString();
        break;
    case FileReadStatus::Absent:
    case FileReadStatus::NotRegular: loaded.status = LoadedFile::Status::Missing; break;
    case FileReadStatus::TooLarge: loaded.status = LoadedFile::Status::TooLarge; break;
    case FileReadStatus::Unreadable: loaded.status = LoadedFile::Status::Unreadable; break;
    }
    return loaded;
}
