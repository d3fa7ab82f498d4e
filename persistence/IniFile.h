// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Persistence (persistence/: the files on disk, Qt Core).
// An ini file on disk: its text (formats/IniText.h, which holds the format's rules)
// read at once, without ever waiting on the file, and written back atomically.
// A missing or unreadable file, or anything but a regular file, reads as empty; a
// file over MaxIniFileSize is not read at all (it reads as empty and is never written),
// nor is a text that a write would take over it: the next start could not read it back.
//
// It stands for its text wherever the formats take one (WriteMainSettings(ini, ...)),
// and keeps the text's reads and writes by Qt strings, whose bytes are Latin-1.
#include "formats/IniText.h"
#include <QByteArray>
#include <QString>

class IniFile {
public:
    // Loads the file at once, without ever waiting on it (persistence/RegularFile.h).
    explicit IniFile(QString path);

    // Whether no file was there to read: nothing at the path, or no regular file (a
    // folder, a FIFO, a device), which is never written over either.
    bool NoFile() const { return noFile_; }

    // Whether the file was over MaxIniFileSize, and so left unread. Looks at the size only.
    static bool TooLarge(const QString &path);
    bool TooLarge() const { return tooLarge_; }

    IniText &Text() { return text_; }
    const IniText &Text() const { return text_; }
    operator IniText &() { return text_; }             // NOLINT: the file stands for its text
    operator const IniText &() const { return text_; } // NOLINT

    int ReadInteger(const QString &section, const QString &key, int def) const;
    bool HasKey(const QString &section, const QString &key) const;
    bool HasSection(const QString &section) const;
    QString ReadString(const QString &section, const QString &key, const QString &def = {}) const;
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteString(const QString &section, const QString &key, const QString &text);

    // Writes the whole file through a temporary file in the same folder renamed
    // over the old one, and only once every byte has reached the disk, so a
    // failure (a full disk among others) never leaves half a file. Refuses a file
    // that could not be read or was too large (its content would be lost), a file
    // marked read-only, and a folder where nothing can be created; then *error
    // (when given) is "Ne peut écrire dans " followed by the full path, and the
    // old file is intact.
    bool Save(QString *error = nullptr);

    const QString &Path() const { return path_; }
    // The bytes Save would write.
    QByteArray Content() const;

private:
    QString path_;
    IniText text_;
    bool noFile_ = false;
    bool unreadable_ = false;
    bool tooLarge_ = false;
};
