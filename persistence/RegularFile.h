// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file the player or another program may have put anything in place of.
// The file is opened without blocking and looked at before a byte is read: only a
// regular file is read. A FIFO, a device, a socket or a folder would hold the game
// in open() or read() for good, or feed it without end; they count as no file.
#include "formats/IniText.h"
#include "formats/StoredGame.h"
#include <QByteArray>
#include <QString>

enum class FileReadStatus {
    Read,       // a regular file, read whole
    Absent,     // nothing at that path
    NotRegular, // something that is not a regular file: a folder, a FIFO, a device, a socket
    TooLarge,   // over the limit given: left unread
    Unreadable, // a regular file that could not be opened or read (permissions, an I/O error)
};

struct FileBytes {
    FileReadStatus status = FileReadStatus::Absent;
    QByteArray bytes; // only for Read
};

// Reads the file at path when it is a regular file of at most maxSize bytes. Never
// waits on the file, and stops reading once past maxSize, even in a file that grows
// meanwhile.
FileBytes ReadRegularFile(const QString &path, qint64 maxSize);

// A file offered as a game, or read as one (an open, --solve): its bytes for the
// core (formats/GameFile.h), by the same rules, within MaxIniFileSize.
LoadedFile LoadGameFile(const QString &path);
