// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the decoder of the local channel's hand-overs, as any
// program of the machine may send them to a running game. Any crash, sanitizer
// report, leak, or broken promise below (abort) is a finding: what the decoder
// takes stays within its bounds, reads as the earlier copies' own reader
// (QDataStream) reads it, and comes back the same once encoded again.
#include "app/HandOverMessage.h"
#include <QDataStream>
#include <cstdint>
#include <cstdlib>

namespace {

// The tag and the files as a copy of an earlier version reads them.
void RequireReadAsEarlierCopies(const QByteArray &bytes, const HandOverRequest &request)
{
    QDataStream in(bytes);
    QString tag;
    QStringList files;
    in >> tag >> files;
    if (in.status() != QDataStream::Ok || tag != QStringLiteral("vellomar-remise-1") || files != request.files)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<HandOverRequest> request = DecodeHandOver(bytes);
    if (!request)
        return 0;
    if (quint32(request->files.size()) > MaxHandedFiles)
        std::abort();
    for (const QString &file : request->files)
        if (file.isEmpty() || quint32(file.size()) > MaxHandedPathLength || file.contains(QChar(0)))
            std::abort();
    if (request->dealLevel != 1 && request->dealLevel != 2)
        std::abort();
    if (request->dealNumber != 0 && !request->files.isEmpty())
        std::abort();
    RequireReadAsEarlierCopies(bytes, *request);

    // The same bytes again: as they came, or, from an earlier copy, without what it never sent.
    const QByteArray again = EncodeHandOver(*request);
    const bool earlier = request->dealNumber == 0 && request->dealLevel == 2 && !request->language;
    constexpr qsizetype EarlierLacks = 12; // the deal, its level, no language
    if (again != bytes && !(earlier && again.chopped(EarlierLacks) == bytes))
        std::abort();
    if (DecodeHandOver(again) != request)
        std::abort();
    return 0;
}
