#pragma once
// What the game says of a file it does not read: a game file it will not open, a
// settings file left unread. The same words on the table and on the command line.
#include <QString>

// A path as the messages show it: the letters A to Z lowered, every other character kept.
QString LowerAsciiLetters(const QString &text);

// "Le fichier <path> n'existe pas."
QString NotFoundNotice(const QString &path);
// "Le fichier <path> ne contient pas de partie Vellomar."
QString NotAGameNotice(const QString &path);
// A settings or game file too large to be one of ours, left unread.
QString TooLargeNotice(const QString &path);
