// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/SettingsFile.h"
#include "persistence/IniFile.h"
#include "persistence/InstallLayout.h"
#include "persistence/LocalPath.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The extension of the file name (not of a folder) replaced, or appended when there is none.
QString ReplaceExtension(const QString &path, const QString &extension)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot > slash + 1 ? path.left(dot) : path) + extension;
}

// Without a home Qt falls back to the filesystem's root ("/.config"): no folder then.
QString ConfigFolder()
{
    if (qEnvironmentVariableIsEmpty("HOME") && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

} // namespace

// An installed copy keeps the player's files out of the program's folder even
// where that folder is writable (run as root, or installed under the home folder).
bool PlayerFilesBesideProgram(const QString &programPath)
{
    return PathWritable(QFileInfo(programPath).absolutePath()) && !IsInstalledCopy(programPath);
}

QString SettingsFilePathFor(const QString &programPath, bool besideProgram, const QString &configFolder)
{
    if (besideProgram || configFolder.isEmpty())
        return ReplaceExtension(QFileInfo(programPath).absoluteFilePath(), QStringLiteral(".ini"));
    return configFolder + QStringLiteral("/vellomar.ini");
}

QString SettingsFilePathFor(const QString &programPath, bool besideProgram)
{
    return SettingsFilePathFor(programPath, besideProgram, ConfigFolder());
}

QString SettingsFilePath()
{
    const QString program = ProgramPath();
    const bool beside = PlayerFilesBesideProgram(program);
    const QString config = beside ? QString() : ConfigFolder();
    if (!config.isEmpty())
        QDir().mkpath(config);
    return SettingsFilePathFor(program, beside, config);
}

QString StoredLanguageCode()
{
    const QString program = ProgramPath();
    const IniFile file(SettingsFilePathFor(program, PlayerFilesBesideProgram(program)));
    return file.ReadString(QStringLiteral("Form1"), QStringLiteral("Langue"));
}

QString GameFolderFor(const QString &programPath, bool besideProgram)
{
    QString folder = besideProgram ? QFileInfo(programPath).absolutePath()
                                   : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString GameFolder()
{
    const QString program = ProgramPath();
    return GameFolderFor(program, PlayerFilesBesideProgram(program));
}
