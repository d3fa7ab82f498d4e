// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names exactly as the system has them. A name is bytes, and Qt reads it as
// UTF-8, replacing each byte that UTF-8 does not allow (a Latin-1 é, a 0xFF) by
// U+FFFD: such a file could then never be opened, and a folder with such a name
// would lose the settings beside the program. Here each such byte becomes a code
// point of its own, U+DC80 + the byte (a lone low surrogate, which no valid UTF-8
// gives), and goes back to that very byte; every file the game opens, reads or
// writes by name goes through PathBytes, never through Qt's own file classes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string>
#include <sys/stat.h>

// Names from Qt's own classes (QFileInfo's absoluteFilePath, fileName...) keep these
// code points, as long as only their text is used.

// A name from the system (argv, readlink, an environment variable) as the game keeps it.
QString PathFromBytes(QByteArrayView bytes);
// The bytes to hand to the system for a name kept by the game: those it came from.
QByteArray PathBytes(const QString &path);
// The name as the player reads it (base/ReadablePath.h): its escaped bytes as \xHH.
QString ReadableLocalPath(const QString &path);

// The name's status (stat, following links); false when there is nothing there.
bool PathStatus(const QString &path, struct stat *status);
// Whether this user may write there (a file, or a folder to create files in).
bool PathWritable(const QString &path);

// The same bytes in a standard string, as the core keeps a file's name (Game::CurrentFile).
std::string PathString(const QString &path);
QString PathFromString(const std::string &bytes);
