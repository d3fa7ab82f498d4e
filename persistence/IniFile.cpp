#include "persistence/IniFile.h"
#include "persistence/FilesLog.h"
#include "persistence/RegularFile.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdint>

namespace {
std::string Bytes(const QString &text) { return text.toLatin1().toStdString(); }
} // namespace

bool IniFile::TooLarge(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > MaxIniFileSize;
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
    const QFileInfo info(path_);
    const auto refuse = [&] {
        qCWarning(lcFiles, "%s not written", qPrintable(info.absoluteFilePath()));
        if (error)
            *error = QCoreApplication::translate("IniFile", "Ne peut écrire dans %1").arg(info.absoluteFilePath());
        return false;
    };
    // A file we could not read, or left unread for its size, would lose its content;
    // a file marked read-only is refused even where the folder would let the rename replace it,
    // and so is anything but a regular file that has come to that path since (a folder, a FIFO).
    if (unreadable_ || tooLarge_ || (info.exists() && !info.isFile()))
        return refuse();
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite)))
        return refuse();
    const QByteArray bytes = Content();
    if (bytes.size() > MaxIniFileSize)
        return refuse(); // the next start would leave it unread, and everything in it
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return refuse();
    // The bytes sit in Qt's buffer until the flush, and commit() does not report a
    // flush that failed (a full disk): flush and check before the rename.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return refuse();
    }
    if (!file.commit())
        return refuse();
    return true;
}
