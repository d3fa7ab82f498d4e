// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/IniFile.h"
#include "persistence/AtomicWrite.h"
#include "persistence/FilesLog.h"
#include "persistence/LocalPath.h"
#include "persistence/RegularFile.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdint>
#include <sys/stat.h>

namespace {
std::string Bytes(const QString &text) { return text.toLatin1().toStdString(); }
} // namespace

bool IniFile::TooLarge(const QString &path)
{
    struct stat status { };
    return PathStatus(path, &status) && S_ISREG(status.st_mode) && status.st_size > MaxIniFileSize;
}

IniFile::IniFile(QString path) : path_(std::move(path))
{
    FileBytes file = ReadRegularFile(path_, MaxIniFileSize);
    switch (file.status) {
    case FileReadStatus::Read: break;
    case FileReadStatus::Absent: noFile_ = true; return;
    case FileReadStatus::TooLarge:
        qCInfo(lcFiles, "%s is over %lld bytes: left unread", qPrintable(path_), MaxIniFileSize);
        tooLarge_ = true;
        return;
    case FileReadStatus::NotRegular:
        // A folder, a FIFO or a device: nothing to read, and nothing to replace with a file of ours.
        qCInfo(lcFiles, "%s is not a regular file: read as empty", qPrintable(path_));
        noFile_ = true;
        unreadable_ = true;
        return;
    case FileReadStatus::Unreadable:
        qCWarning(lcFiles, "%s could not be read", qPrintable(path_));
        unreadable_ = true;
        return;
    }
    text_ = IniText(std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
}

bool IniFile::HasKey(const QString &section, const QString &key) const
{
    return text_.HasKey(Bytes(section), Bytes(key));
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    return text_.ReadInteger(Bytes(section), Bytes(key), def);
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    if (!HasKey(section, key))
        return def;
    const std::string value = text_.ReadString(Bytes(section), Bytes(key));
    return QString::fromLatin1(value.data(), static_cast<qsizetype>(value.size()));
}

bool IniFile::HasSection(const QString &section) const { return text_.HasSection(Bytes(section)); }

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    text_.WriteInteger(Bytes(section), Bytes(key), value);
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &text)
{
    text_.WriteString(Bytes(section), Bytes(key), Bytes(text));
}

QByteArray IniFile::Content() const
{
    const std::string bytes = text_.Content();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool IniFile::Save(QString *error)
{
    // Text alone: the absolute name keeps the bytes the system gave (persistence/LocalPath.h).
    const QString absolute = QFileInfo(path_).absoluteFilePath();
    const auto refuse = [&] {
        const QString shown = ReadableLocalPath(absolute);
        qCWarning(lcFiles, "%s not written", qPrintable(shown));
        if (error)
            *error = QCoreApplication::translate("IniFile", "Ne peut écrire dans %1").arg(shown);
        return false;
    };
    // A file we could not read, or left unread for its size, would lose its content;
    // a file marked read-only is refused even where the folder would let the rename replace it,
    // and so is anything but a regular file that has come to that path since (a folder, a FIFO).
    struct stat status { };
    const bool exists = PathStatus(path_, &status);
    if (unreadable_ || tooLarge_ || (exists && !S_ISREG(status.st_mode)))
        return refuse();
    constexpr mode_t anyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if (exists && (!PathWritable(path_) || !(status.st_mode & anyWrite)))
        return refuse();
    const QByteArray bytes = Content();
    if (bytes.size() > MaxIniFileSize)
        return refuse(); // the next start would leave it unread, and everything in it
    if (!WriteFileAtomically(path_, bytes))
        return refuse();
    return true;
}
