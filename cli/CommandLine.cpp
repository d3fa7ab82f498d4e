// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"
#include "game/DealNumberInput.h"
#include "language/Translated.h"
#include "persistence/LocalPath.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>

namespace {

const QString Program = QStringLiteral("vellomar");

QString Said(const char *source) { return QCoreApplication::translate("CommandLine", source); }

QString GameFileArgument() { return Said(QT_TRANSLATE_NOOP("CommandLine", "partie.vlm")); }

struct OptionRow {
    QStringList names;       // one letter for -x, longer for --name
    const char *valueName;   // nullptr for a switch
    const char *description; // one line of the help
};

// Every option of the game, in the order the help lists them. Their words are
// translated when shown, in the language installed then.
const QList<OptionRow> &OptionTable()
{
    static const QList<OptionRow> rows{
        {{QStringLiteral("h"), QStringLiteral("help")},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Affiche cette aide et quitte.")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Affiche la version du jeu et quitte.")},
        {{QStringLiteral("solve")},
         QT_TRANSLATE_NOOP("CommandLine", "fichier"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Dit si la partie du fichier peut encore être gagnée, et comment, puis quitte.")},
        {{QStringLiteral("deal")},
         QT_TRANSLATE_NOOP("CommandLine", "numéro"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Distribue la donne de ce numéro (de 1 à 4 294 967 295) ; avec --solve, "
                           "dit si elle peut être gagnée.")},
        {{QStringLiteral("level")},
         "1|2",
         QT_TRANSLATE_NOOP("CommandLine", "Le niveau de la donne de --deal (2 sans cette option).")},
        {{QStringLiteral("lang")},
         "fr|en",
         QT_TRANSLATE_NOOP("CommandLine",
                           "Choisit la langue pour cette fois, sans la garder : fr (français) ou en (anglais).")},
    };
    return rows;
}

QString Dashed(const QString &name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

QString HelpText()
{
    QList<QPair<QString, QString>> lines;
    for (const OptionRow &row : OptionTable()) {
        QStringList names;
        for (const QString &name : row.names)
            names << Dashed(name);
        QString left = names.join(QStringLiteral(", "));
        if (row.valueName)
            left += QStringLiteral(" <") + Said(row.valueName) + u'>';
        lines.append({left, Said(row.description)});
    }
    const QString argument = GameFileArgument();
    const QString argumentLine = Said(
        QT_TRANSLATE_NOOP("CommandLine", "Partie enregistrée à ouvrir au démarrage, comme avec Fichier, Ouvrir..."));
    qsizetype width = argument.size();
    for (const auto &line : lines)
        width = qMax(width, line.first.size());
    auto row = [width](const QString &left, const QString &right) {
        return QStringLiteral("  ") + left.leftJustified(width + 2) + right + u'\n';
    };

    QString text = Said(QT_TRANSLATE_NOOP("CommandLine", "Utilisation : %1 [options] [%2]")).arg(Program, argument)
        + u'\n'
        + Said(QT_TRANSLATE_NOOP("CommandLine",
                                 "Vellomar, jeu de patience : retirez les cartes par paires de même valeur."))
        + QStringLiteral("\n\n") + Said(QT_TRANSLATE_NOOP("CommandLine", "Options :")) + u'\n';
    for (const auto &line : lines)
        text += row(line.first, line.second);
    text += u'\n' + Said(QT_TRANSLATE_NOOP("CommandLine", "Arguments :")) + u'\n' + row(argument, argumentLine);
    return text;
}

QString MissingValue(const QString &option)
{
    return Said(QT_TRANSLATE_NOOP("CommandLine", "il manque une valeur après « %1 »")).arg(option);
}

// "--solve", "--deal"...: an option of ours written without its "=value".
bool TakesValue(const QString &argument)
{
    if (!argument.startsWith(QLatin1String("--")))
        return false;
    const QString name = argument.mid(2);
    for (const OptionRow &row : OptionTable())
        if (row.valueName && row.names.contains(name))
            return true;
    return false;
}

// "-x", "--name", "--name=value": an option, and never the value of the one before.
// "-5" is a value (a wrong number given to --deal), and so is "-" alone.
bool LooksLikeOption(const QString &argument)
{
    return argument.size() > 1 && argument.at(0) == u'-' && (argument.at(1) == u'-' || argument.at(1).isLetter());
}

// What the parser refused, in the game's words: an unknown option, a value missing
// after an option or one given to a switch (Qt words only those, in English).
QString ParseError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return Said(QT_TRANSLATE_NOOP("CommandLine", "option inconnue « %1 »")).arg(Dashed(unknown.constFirst()));
    const QString error = parser.errorText();
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const auto m = missing.match(error); m.hasMatch())
        return MissingValue(m.captured(1));
    if (const auto m = unexpected.match(error); m.hasMatch())
        return Said(QT_TRANSLATE_NOOP("CommandLine", "l'option « %1 » ne prend pas de valeur")).arg(m.captured(1));
    return Said(QT_TRANSLATE_NOOP("CommandLine", "ligne de commande incorrecte (%1)")).arg(error);
}

CommandLine Refused(const QString &reason)
{
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.text = Said(QT_TRANSLATE_NOOP("CommandLine", "vellomar : %1.")).arg(reason) + u'\n'
        + Said(QT_TRANSLATE_NOOP("CommandLine", "Essayez « vellomar --help » pour en savoir plus.")) + u'\n';
    return refused;
}

// Everything but the language, from a line the parser took.
CommandLine Interpret(const QCommandLineParser &parser);

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    for (const OptionRow &row : OptionTable())
        parser.addOption(QCommandLineOption(row.names, QString::fromUtf8(row.description),
                                            row.valueName ? QString::fromUtf8(row.valueName) : QString()));
    // An empty list has no program name to skip.
    QStringList withProgram = arguments.isEmpty() ? QStringList{Program} : arguments;
    // Options are options wherever they stand: one that follows an option taking a
    // value is not that value ("--solve --help" asks for the help, "--solve --lang en
    // --deal 5" for a deal). The value is then missing, or for --solve, the file is
    // the argument of the line.
    QString missingValue;
    for (qsizetype i = 1; i < withProgram.size(); ++i) {
        const QString &argument = withProgram.at(i);
        if (argument == u"--")
            break;
        if (!TakesValue(argument))
            continue;
        if (i + 1 == withProgram.size() || LooksLikeOption(withProgram.at(i + 1))) {
            if (argument != u"--solve" && missingValue.isEmpty())
                missingValue = argument;
            withProgram[i] = argument + u'=';
        } else {
            ++i; // its value, whatever it looks like
        }
    }
    const bool parsed = parser.parse(withProgram);
    // The parser goes through the whole line before it refuses it: --lang is read even then.
    std::optional<Language> language;
    if (parser.isSet(QStringLiteral("lang")))
        language = LanguageFromCode(parser.value(QStringLiteral("lang")));
    CommandLine command = !parsed ? Refused(ParseError(parser))
        : missingValue.isEmpty()  ? Interpret(parser)
                                  : Refused(MissingValue(missingValue));
    command.language = language;
    return command;
}

namespace {

CommandLine Interpret(const QCommandLineParser &parser)
{
    CommandLine command;
    if (parser.isSet(QStringLiteral("lang"))) {
        const QString language = parser.value(QStringLiteral("lang"));
        if (!LanguageFromCode(language))
            return Refused(Said(QT_TRANSLATE_NOOP("CommandLine", "--lang prend fr ou en, pas « %1 »")).arg(language));
    }
    const bool dealt = parser.isSet(QStringLiteral("deal"));
    if (dealt) {
        const DealNumberReading reading = ParseDealNumber(parser.value(QStringLiteral("deal")).toStdString());
        if (reading.problem != DealNumberProblem::None)
            return Refused(Said(QT_TRANSLATE_NOOP("CommandLine", "--deal : %1"))
                               .arg(Translated(DealNumberProblemText(reading.problem)).chopped(1).toLower()));
        command.dealNumber = reading.number;
    }
    if (parser.isSet(QStringLiteral("level"))) {
        const QString level = parser.value(QStringLiteral("level"));
        if (!dealt)
            return Refused(Said(QT_TRANSLATE_NOOP("CommandLine", "--level va avec --deal")));
        if (level != u"1" && level != u"2")
            return Refused(Said(QT_TRANSLATE_NOOP("CommandLine", "--level prend 1 ou 2, pas « %1 »")).arg(level));
        command.dealLevel = level.toInt();
    }
    if (parser.isSet(QStringLiteral("help"))) {
        command.action = CommandLine::Action::ShowHelp;
        command.text = HelpText();
        return command;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        command.action = CommandLine::Action::ShowVersion;
        command.text = Program + u' ' + QStringLiteral(VELLOMAR_VERSION) + u'\n';
        return command;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("solve"))) {
        // The file right after --solve, or, when an option stood there, the line's argument.
        QStringList solved = files;
        if (const QString given = parser.value(QStringLiteral("solve")); !given.isEmpty())
            solved.prepend(given);
        if (dealt) {
            if (!solved.isEmpty())
                return Refused(Said(QT_TRANSLATE_NOOP("CommandLine", "--solve --deal ne prend pas de fichier")));
            command.action = CommandLine::Action::Solve;
            return command;
        }
        if (solved.isEmpty())
            return Refused(MissingValue(QStringLiteral("--solve")));
        if (solved.size() > 1)
            return Refused(Said(QT_TRANSLATE_NOOP("CommandLine", "--solve prend un seul fichier, « %1 » est de trop"))
                               .arg(solved.at(1)));
        command.action = CommandLine::Action::Solve;
        command.gameFile = solved.constFirst();
        return command;
    }
    if (dealt && !files.isEmpty())
        return Refused(
            Said(QT_TRANSLATE_NOOP("CommandLine", "--deal distribue une donne, « %1 » ne peut s'ouvrir en même temps"))
                .arg(files.constFirst()));
    if (files.size() > 1)
        return Refused(Said(QT_TRANSLATE_NOOP("CommandLine", "une seule partie s'ouvre à la fois, « %1 » est de trop"))
                           .arg(files.at(1)));
    if (!files.isEmpty()) {
        if (files.constFirst().isEmpty())
            return Refused(Said(QT_TRANSLATE_NOOP("CommandLine", "le nom de la partie est vide")));
        command.gameFile = QDir::cleanPath(QFileInfo(files.constFirst()).absoluteFilePath());
    }
    return command;
}

} // namespace

QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << PathFromBytes(argv[i]); // a file's name keeps every byte
    return arguments;
}

int AnswerWithoutWindow(const CommandLine &command)
{
    const QByteArray text = command.text.toLocal8Bit();
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        std::fputs(text.constData(), stdout);
        std::fflush(stdout);
        return 0;
    case CommandLine::Action::Refuse: std::fputs(text.constData(), stderr); return CommandLineErrorStatus;
    case CommandLine::Action::Play:
    case CommandLine::Action::Solve: break;
    }
    return 0;
}
