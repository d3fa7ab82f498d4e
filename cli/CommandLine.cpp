#include "cli/CommandLine.h"
#include "game/DealNumberInput.h"
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>

namespace {

const QString Program = QStringLiteral("vellomar");
const QString GameFileArgument = QStringLiteral("partie.vlm");

struct OptionRow {
    QStringList names;   // one letter for -x, longer for --name
    QString valueName;   // empty for a switch
    QString description; // one line of the help
};

// Every option of the game, in the order the help lists them.
const QList<OptionRow> &OptionTable()
{
    static const QList<OptionRow> rows{
        {{QStringLiteral("h"), QStringLiteral("help")}, {}, QStringLiteral("Affiche cette aide et quitte.")},
        {{QStringLiteral("v"), QStringLiteral("version")}, {}, QStringLiteral("Affiche la version du jeu et quitte.")},
        {{QStringLiteral("solve")},
         QStringLiteral("fichier"),
         QStringLiteral("Dit si la partie du fichier peut encore être gagnée, et comment, puis quitte.")},
        {{QStringLiteral("deal")},
         QStringLiteral("numéro"),
         QStringLiteral("Distribue la donne de ce numéro (de 1 à 4 294 967 295) ; avec --solve, dit si elle peut être "
                        "gagnée.")},
        {{QStringLiteral("level")},
         QStringLiteral("1|2"),
         QStringLiteral("Le niveau de la donne de --deal (2 sans cette option).")},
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
        if (!row.valueName.isEmpty())
            left += QStringLiteral(" <") + row.valueName + u'>';
        lines.append({left, row.description});
    }
    const QString argumentLine =
        QStringLiteral("Partie enregistrée à ouvrir au démarrage, comme avec Fichier, Ouvrir...");
    qsizetype width = GameFileArgument.size();
    for (const auto &line : lines)
        width = qMax(width, line.first.size());
    auto row = [width](const QString &left, const QString &right) {
        return QStringLiteral("  ") + left.leftJustified(width + 2) + right + u'\n';
    };

    QString text = QStringLiteral("Utilisation : ") + Program + QStringLiteral(" [options] [") + GameFileArgument
        + QStringLiteral("]\nVellomar, jeu de patience : retirez les cartes par paires de même valeur.\n\nOptions :\n");
    for (const auto &line : lines)
        text += row(line.first, line.second);
    text += QStringLiteral("\nArguments :\n") + row(GameFileArgument, argumentLine);
    return text;
}

// What the parser refused, in French: an unknown option, a value missing after an
// option or one given to a switch (Qt words only those in English).
QString FrenchParseError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("option inconnue « ") + Dashed(unknown.constFirst()) + QStringLiteral(" »");
    const QString error = parser.errorText();
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const auto m = missing.match(error); m.hasMatch())
        return QStringLiteral("il manque une valeur après « ") + m.captured(1) + QStringLiteral(" »");
    if (const auto m = unexpected.match(error); m.hasMatch())
        return QStringLiteral("l'option « ") + m.captured(1) + QStringLiteral(" » ne prend pas de valeur");
    return QStringLiteral("ligne de commande incorrecte (") + error + u')';
}

CommandLine Refused(const QString &reason)
{
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.text = Program + QStringLiteral(" : ") + reason + QStringLiteral(".\nEssayez « ") + Program
        + QStringLiteral(" --help » pour en savoir plus.\n");
    return refused;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    for (const OptionRow &row : OptionTable())
        parser.addOption(QCommandLineOption(row.names, row.description, row.valueName));
    // An empty list has no program name to skip.
    QStringList withProgram = arguments.isEmpty() ? QStringList{Program} : arguments;
    // "--solve --deal N": --solve then has no file of its own, not "--deal" for one.
    for (qsizetype i = 0; i + 1 < withProgram.size(); ++i)
        if (withProgram.at(i) == u"--solve" && withProgram.at(i + 1) == u"--deal")
            withProgram[i] = QStringLiteral("--solve=");
    if (!parser.parse(withProgram))
        return Refused(FrenchParseError(parser));

    CommandLine command;
    const bool dealt = parser.isSet(QStringLiteral("deal"));
    if (dealt) {
        const DealNumberReading reading = ParseDealNumber(parser.value(QStringLiteral("deal")));
        if (reading.problem != DealNumberProblem::None)
            return Refused(QStringLiteral("--deal : ") + DealNumberProblemText(reading.problem).chopped(1).toLower());
        command.dealNumber = reading.number;
    }
    if (parser.isSet(QStringLiteral("level"))) {
        const QString level = parser.value(QStringLiteral("level"));
        if (!dealt)
            return Refused(QStringLiteral("--level va avec --deal"));
        if (level != u"1" && level != u"2")
            return Refused(QStringLiteral("--level prend 1 ou 2, pas « ") + level + QStringLiteral(" »"));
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
        if (dealt) {
            if (!parser.value(QStringLiteral("solve")).isEmpty() || !files.isEmpty())
                return Refused(QStringLiteral("--solve --deal ne prend pas de fichier"));
            command.action = CommandLine::Action::Solve;
            return command;
        }
        if (!files.isEmpty())
            return Refused(QStringLiteral("--solve prend un seul fichier, « ") + files.constFirst()
                           + QStringLiteral(" » est de trop"));
        command.action = CommandLine::Action::Solve;
        command.gameFile = parser.value(QStringLiteral("solve"));
        return command;
    }
    if (dealt && !files.isEmpty())
        return Refused(QStringLiteral("--deal distribue une donne, « ") + files.constFirst()
                       + QStringLiteral(" » ne peut s'ouvrir en même temps"));
    if (files.size() > 1)
        return Refused(QStringLiteral("une seule partie s'ouvre à la fois, « ") + files.at(1)
                       + QStringLiteral(" » est de trop"));
    if (!files.isEmpty()) {
        if (files.constFirst().isEmpty())
            return Refused(QStringLiteral("le nom de la partie est vide"));
        command.gameFile = QDir::cleanPath(QFileInfo(files.constFirst()).absoluteFilePath());
    }
    return command;
}

QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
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
