// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/InstallLayout.h"
#include "persistence/LocalPath.h"
#include <QDir>
#include <QFileInfo>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString WithTrailingSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Any wave file, or the help file named after the program, marks the folder as the game's own.
// Read by bytes: the folder's name may hold any (persistence/LocalPath.h).
bool HoldsGameFiles(const QFileInfo &program)
{
    const QByteArray folder = PathBytes(program.absolutePath()) + '/';
    const QByteArray help = PathBytes(program.completeBaseName()) + ".HLP";
    DIR *entries = ::opendir(folder.constData());
    if (!entries)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!name.endsWith(".wav") && name != help)
            continue;
        struct stat status { };
        const QByteArray path = folder + name;
        if (::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && ::access(path.constData(), R_OK) == 0) {
            found = true;
            break;
        }
    }
    ::closedir(entries);
    return found;
}

QString SharedFolder(const QFileInfo &program)
{
    return QDir::cleanPath(program.absolutePath() + QStringLiteral("/../share/vellomar"));
}

} // namespace

QString ProgramPath()
{
    // The link's bytes as they are: Qt's own reading would lose those UTF-8 does not allow.
    char bytes[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", bytes, sizeof bytes);
    if (length <= 0 || length >= ssize_t(sizeof bytes))
        return {};
    return PathFromBytes(QByteArrayView(bytes, length));
}

bool IsInstalledCopy(const QString &programPath)
{
    const QFileInfo program(programPath);
    struct stat shared { };
    return !HoldsGameFiles(program) && PathStatus(SharedFolder(program), &shared) && S_ISDIR(shared.st_mode);
}

QString DataFolderFor(const QString &programPath)
{
    const QFileInfo program(programPath);
    return WithTrailingSlash(IsInstalledCopy(programPath) ? SharedFolder(program) : program.absolutePath());
}

QString DataFolder() { return DataFolderFor(ProgramPath()); }
