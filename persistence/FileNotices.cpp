#include "persistence/FileNotices.h"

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
    return QStringLiteral("Le fichier ") + LowerAsciiLetters(path) + QStringLiteral(" n'existe pas.");
}

QString NotAGameNotice(const QString &path)
{
    return QStringLiteral("Le fichier ") + LowerAsciiLetters(path)
        + QStringLiteral(" ne contient pas de partie Vellomar.");
}

QString TooLargeNotice(const QString &path)
{
    return QStringLiteral("Le fichier ") + LowerAsciiLetters(path)
        + QStringLiteral(" est trop volumineux pour être lu.");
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
