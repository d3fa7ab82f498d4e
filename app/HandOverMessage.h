// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a later copy of the game hands to the running one, and its bytes on the
// local channel (app/LocalChannel carries them).
//
// The bytes are those QDataStream writes for a QString tag and a QStringList of
// game files (big-endian sizes, UTF-16 text), so copies of every version read the
// files of one another; then, from this version on, the deal asked for with
// --deal and --level and the language of --lang. A copy that knows only the tag
// and the files reads those and leaves the rest.
//
// The decoder is written for bytes from anybody: it checks the tag before
// anything else, bounds the number of files and the length of each text before it
// reserves any room, and refuses whatever a copy of ours would not send (an empty
// path, a NUL in a path, a level other than 1 or 2, an unknown language, bytes
// left over) as a whole, with nothing taken from it.
#include "language/Language.h"
#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <optional>

// The most game files one hand-over may name: a few hundred.
inline constexpr quint32 MaxHandedFiles = 300;
// The longest path a hand-over may name, in UTF-16 units (PATH_MAX).
inline constexpr quint32 MaxHandedPathLength = 4096;

struct HandOverRequest {
    QStringList files;                // absolute paths, opened one after the other
    std::uint32_t dealNumber = 0;     // --deal; 0 for none
    int dealLevel = 2;                // --level, 1 or 2
    std::optional<Language> language; // --lang: for the rest of that run, never stored

    // Whether it asks for more than bringing the running game to the front.
    bool AsksSomething() const { return !files.isEmpty() || dealNumber != 0 || language.has_value(); }
};

bool operator==(const HandOverRequest &a, const HandOverRequest &b);

QByteArray EncodeHandOver(const HandOverRequest &request);
// Nothing for bytes that are not a whole hand-over of ours.
std::optional<HandOverRequest> DecodeHandOver(const QByteArray &message);
