#pragma once
// What the game says of a settings or game file it will not read: the same words
// in the notices of the table and on the terminal (vellomar --solve), in the
// language installed (French unless English was chosen).
#include "persistence/GameFile.h"
#include <QString>

// A path as the messages show it: the letters A to Z lowered, every other character kept.
QString LowerAsciiLetters(const QString &text);

// "Le fichier <path> n'existe pas."
QString NotFoundNotice(const QString &path);
// "Le fichier <path> ne contient pas de partie Vellomar."
QString NotAGameNotice(const QString &path);
// The notice for a settings or game file too large to be one of ours, left unread.
QString TooLargeNotice(const QString &path);

// Why a file offered as a game is refused; empty for a game.
QString GameFileRefusal(const QString &path, GameFileContent content);
