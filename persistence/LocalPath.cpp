// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/LocalPath.h"
#include "base/ReadablePath.h"
#include <unistd.h>

namespace {

constexpr char16_t EscapedByteBase = 0xDC00; // byte b (0x80..0xFF) stands as U+DC00 + b

// The length of the valid UTF-8 character at `at`; 0 when the byte there starts none.
qsizetype Utf8Length(QByteArrayView bytes, qsizetype at)
{
    const QByteArrayView rest = bytes.sliced(at);
    return qsizetype(Utf8CharLength(std::string_view(rest.data(), std::size_t(rest.size()))));
}

} // namespace

QString PathFromBytes(QByteArrayView bytes)
{
    QString path;
    path.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = Utf8Length(bytes, at);
        if (length == 0) {
            path += QChar(char16_t(EscapedByteBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            path += QString::fromUtf8(bytes.sliced(at, length));
            at += length;
        }
    }
    return path;
}

QByteArray PathBytes(const QString &path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0; // the start of the run of ordinary text not yet written
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        const bool escaped = unit >= EscapedByteBase + 0x80 && unit <= EscapedByteBase + 0xFF;
        // A low surrogate after a high one is half of an ordinary character.
        const bool paired = i > 0 && path[i - 1].isHighSurrogate();
        if (!escaped || paired)
            continue;
        bytes += QStringView(path).sliced(start, i - start).toUtf8();
        bytes += char(unit - EscapedByteBase);
        start = i + 1;
    }
    bytes += QStringView(path).sliced(start).toUtf8();
    return bytes;
}

QString ReadableLocalPath(const QString &path)
{
    const QByteArray bytes = PathBytes(path);
    return QString::fromStdString(ReadablePath(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

bool PathStatus(const QString &path, struct stat *status)
{
    return !path.isEmpty() && ::stat(PathBytes(path).constData(), status) == 0;
}

bool PathWritable(const QString &path) { return !path.isEmpty() && ::access(PathBytes(path).constData(), W_OK) == 0; }

std::string PathString(const QString &path) { return PathBytes(path).toStdString(); }

QString PathFromString(const std::string &bytes)
{
    return PathFromBytes(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}
