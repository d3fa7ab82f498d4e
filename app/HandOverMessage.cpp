// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HandOverMessage.h"
#include <QtEndian>

namespace {

// The first bytes of every hand-over: this tag, as QDataStream writes a QString.
const QString HandOverTag = QStringLiteral("vellomar-remise-1");
constexpr quint32 NullString = 0xFFFFFFFF; // QDataStream's length of a null QString
// The longest language code read: "fr", "en", with room for a later one.
constexpr quint32 MaxLanguageCodeLength = 16;

void PutUint32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void PutString(QByteArray &out, const QString &text)
{
    if (text.isNull()) {
        PutUint32(out, NullString);
        return;
    }
    PutUint32(out, quint32(text.size()) * 2);
    for (const QChar c : text) {
        char bytes[2];
        qToBigEndian(c.unicode(), bytes);
        out.append(bytes, 2);
    }
}

QByteArray EncodedTag()
{
    QByteArray tag;
    PutString(tag, HandOverTag);
    return tag;
}

// Reads from a message that may hold anything: every read says whether it could.
class Reader {
public:
    explicit Reader(const QByteArray &bytes) : bytes_(bytes) { }

    qsizetype Left() const { return bytes_.size() - at_; }

    bool Skip(qsizetype count)
    {
        if (count > Left())
            return false;
        at_ += count;
        return true;
    }

    bool Uint32(quint32 *value)
    {
        if (Left() < 4)
            return false;
        *value = qFromBigEndian<quint32>(bytes_.constData() + at_);
        at_ += 4;
        return true;
    }

    // A QString of at most maxLength units; its length is checked against the bytes
    // left before any room is taken. A null string reads as one.
    bool String(quint32 maxLength, QString *text)
    {
        quint32 size = 0;
        if (!Uint32(&size))
            return false;
        if (size == NullString) {
            *text = QString();
            return true;
        }
        if (size % 2 != 0 || size / 2 > maxLength || qsizetype(size) > Left())
            return false;
        QString read(qsizetype(size / 2), Qt::Uninitialized);
        QChar *out = read.data();
        for (quint32 i = 0; i < size / 2; ++i)
            out[i] = QChar(qFromBigEndian<quint16>(bytes_.constData() + at_ + 2 * qsizetype(i)));
        at_ += size;
        *text = std::move(read);
        return true;
    }

private:
    const QByteArray &bytes_;
    qsizetype at_ = 0;
};

} // namespace

bool operator==(const HandOverRequest &a, const HandOverRequest &b)
{
    return a.files == b.files && a.dealNumber == b.dealNumber && a.dealLevel == b.dealLevel && a.language == b.language;
}

QByteArray EncodeHandOver(const HandOverRequest &request)
{
    QByteArray out = EncodedTag();
    PutUint32(out, quint32(request.files.size()));
    for (const QString &file : request.files)
        PutString(out, file);
    PutUint32(out, request.dealNumber);
    PutUint32(out, quint32(request.dealLevel));
    PutString(out, request.language ? LanguageCode(*request.language) : QString());
    return out;
}

std::optional<HandOverRequest> DecodeHandOver(const QByteArray &message)
{
    static const QByteArray tag = EncodedTag();
    if (!message.startsWith(tag))
        return std::nullopt;
    Reader in(message);
    in.Skip(tag.size());

    HandOverRequest request;
    quint32 count = 0;
    // Each path takes four bytes at least: a count the bytes left cannot hold is a lie.
    if (!in.Uint32(&count) || count > MaxHandedFiles || qsizetype(count) * 4 > in.Left())
        return std::nullopt;
    request.files.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        QString file;
        if (!in.String(MaxHandedPathLength, &file) || file.isEmpty() || file.contains(QChar(0)))
            return std::nullopt;
        request.files << file;
    }
    // A copy of an earlier version sends the files alone.
    if (in.Left() == 0)
        return request;

    quint32 number = 0, level = 0;
    QString code;
    if (!in.Uint32(&number) || !in.Uint32(&level) || !in.String(MaxLanguageCodeLength, &code) || in.Left() != 0)
        return std::nullopt;
    if (level != 1 && level != 2)
        return std::nullopt;
    // The command line never gives a deal and a file together.
    if (number != 0 && !request.files.isEmpty())
        return std::nullopt;
    request.dealNumber = number;
    request.dealLevel = int(level);
    if (!code.isNull()) {
        request.language = LanguageFromCode(code);
        if (!request.language)
            return std::nullopt;
    }
    return request;
}
