// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FileNotices.h"
#include "base/ReadablePath.h"
#include "base/TextTools.h"

// Turns a path that cannot be opened as a game into the sentence shown to the player.
// GameFileRefusal picks the notice from the content found, and each notice puts the path, lowered
// and made readable, in place of %1.
Text NotFoundNotice(const std::string &path)
{
    return Text(TEXT_NOOP("FileNotices", "Le fichier %1 n'existe pas."))
        .Arg(Text::Verbatim(ReadablePath(LowerAsciiLetters(path))));
}

Text NotAGameNotice(const std::string &path)
{
    return Text(TEXT_NOOP("FileNotices", "Le fichier %1 ne contient pas de partie Vellomar."))
        .Arg(Text::Verbatim(ReadablePath(LowerAsciiLetters(path))));
}

Text TooLargeNotice(const std::string &path)
{
    return Text(TEXT_NOOP("FileNotices", "Le fichier %1 est trop volumineux pour être lu."))
        .Arg(Text::Verbatim(ReadablePath(LowerAsciiLetters(path))));
}

Text GameFileRefusal(const std::string &path, GameFileContent content)
{
    // A GameFileContent value added without a case here would end in the empty text, which stands
    // for an accepted game.
    switch (content) {
    case GameFileContent::Game: break;
    case GameFileContent::Missing: return NotFoundNotice(path);
    case GameFileContent::NoBoard: return NotAGameNotice(path);
    case GameFileContent::TooLarge: return TooLargeNotice(path);
    }
    return {};
}
