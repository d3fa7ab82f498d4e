/*
 * Words the refusals of a file that is missing, holds no game or is too large, and picks the one
 * that fits a GameFileContent. The path goes in after the translation, lowered for display only.
 */
#include "persistence/FileNotices.h"
#include <QCoreApplication>

// Works on a copy, so the caller's path can still open the file: "/Jeux/Été.VLM" is shown as
// "/jeux/Été.vlm".
QString LowerAsciiLetters(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return out;
}

QString NotFoundNotice(const QString &path)
{
    return QCoreApplication::translate("FileNotices", "Le fichier %1 n'existe pas.").arg(LowerAsciiLetters(path));
}

QString NotAGameNotice(const QString &path)
{
    return QCoreApplication::translate("FileNotices", "Le fichier %1 ne contient pas de partie Vellomar.")
        .arg(LowerAsciiLetters(path));
}

QString TooLargeNotice(const QString &path)
{
    return QCoreApplication::translate("FileNotices", "Le fichier %1 est trop volumineux pour être lu.")
        .arg(LowerAsciiLetters(path));
}

QString GameFileRefusal(const QString &path, GameFileContent content)
{
    switch (content) {
    case GameFileContent::Game: break;
    case GameFileContent::Missing: return NotFoundNotice(path);
    case GameFileContent::NoBoard: return NotAGameNotice(path);
    case GameFileContent::TooLarge: return TooLargeNotice(path);
    }
    return {};
}
