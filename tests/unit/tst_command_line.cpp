// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the program reads it before any window: the game file to
// open, help, version, and the refusals with status 2.
#include "cli/CommandLine.h"
#include "language/GameLanguage.h"
#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using Action = CommandLine::Action;
// Both types are used as columns of test data, which Qt Test stores through the meta-type system.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(std::optional<Language>)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds a table by its name, the test's own plus _data, so the two must be renamed
    // together.
    void parse_data();
    void dealOptions_data();
    void dealOptions();
    void parse();
    void helpListsEveryOption();
    void languageOption_data();
    void languageOption();
    void answersInEnglish();
    void versionIsTheProjectsOwn();
    void exitStatus_data();
    void exitStatus();
};

// Each row gives the arguments, the action expected, the game file and a fragment of the text.
// Rows that play or solve leave the fragment empty, and parse() then requires that there be no
// text at all.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("gameFile");
    QTest::addColumn<QString>("text"); // a part of what is printed
    // Relative names are expected under the current folder, read here at run time so that the test
    // passes wherever it is started.
    const QString here = QDir::currentPath();

    QTest::newRow("nothing") << QStringList{} << Action::Play << QString() << QString();
    QTest::newRow("absolute file") << QStringList{"/home/jo/Partie.VLM"} << Action::Play << "/home/jo/Partie.VLM"
                                   << QString();
    QTest::newRow("relative file") << QStringList{"jeux/partie.vlm"} << Action::Play << here + "/jeux/partie.vlm"
                                   << QString();
    // The ".." takes away "a" and the "." is dropped, which leaves /tmp/b/c.vlm.
    QTest::newRow("dots cleaned") << QStringList{"/tmp/a/../b/./c.vlm"} << Action::Play << "/tmp/b/c.vlm" << QString();
    // After "--" a leading dash no longer makes an option; the name is then completed like any
    // relative one.
    QTest::newRow("a file that looks like an option, after --")
        << QStringList{"--", "-bizarre.vlm"} << Action::Play << here + "/-bizarre.vlm" << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << QString() << "Utilisation : vellomar";
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << QString() << "Utilisation : vellomar";
    // The file comes first on the line, so help must win whatever the order.
    QTest::newRow("help wins over a file")
        << QStringList{"partie.vlm", "--help"} << Action::ShowHelp << QString() << "Utilisation : vellomar";
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << QString() << "vellomar 1.";
    QTest::newRow("-v") << QStringList{"-v"} << Action::ShowVersion << QString() << "vellomar 1.";
    QTest::newRow("unknown long option") << QStringList{"--plein-ecran"} << Action::Refuse << QString()
                                         << "vellomar : option inconnue « --plein-ecran ».";
    QTest::newRow("unknown short option")
        << QStringList{"-x", "partie.vlm"} << Action::Refuse << QString() << "vellomar : option inconnue « -x ».";
    // Qt's GUI application class takes -platform for itself. Here it must be refused like any
    // unknown option, so the line has to be parsed before Qt can remove it.
    QTest::newRow("a Qt option is not ours")
        << QStringList{"-platform", "xcb"} << Action::Refuse << QString() << "option inconnue";
    QTest::newRow("value given to a switch")
        << QStringList{"--help=oui"} << Action::Refuse << QString() << "l'option « --help » ne prend pas de valeur.";
    // The message names the second file, the one in excess, and not the first.
    QTest::newRow("two files") << QStringList{"a.vlm", "b.vlm"} << Action::Refuse << QString()
                               << "une seule partie s'ouvre à la fois, « b.vlm » est de trop.";
    QTest::newRow("empty file name") << QStringList{""} << Action::Refuse << QString()
                                     << "le nom de la partie est vide.";
    // The file of --solve is taken as given: the solver reads it and says what went wrong.
    QTest::newRow("--solve and its file")
        << QStringList{"--solve", "jeux/partie.vlm"} << Action::Solve << "jeux/partie.vlm" << QString();
    QTest::newRow("--solve=file") << QStringList{"--solve=a.ini"} << Action::Solve << "a.ini" << QString();
    QTest::newRow("--solve without its file")
        << QStringList{"--solve"} << Action::Refuse << QString() << "il manque une valeur après « --solve »";
    QTest::newRow("--solve and a second file") << QStringList{"--solve", "a.vlm", "b.vlm"} << Action::Refuse
                                               << QString() << "--solve prend un seul fichier, « b.vlm » est de trop";
    // Options are options wherever they stand, even right after one that takes a value.
    QTest::newRow("--solve --help") << QStringList{"--solve", "--help"} << Action::ShowHelp << QString()
                                    << "Utilisation : vellomar";
    QTest::newRow("--solve -v") << QStringList{"--solve", "-v"} << Action::ShowVersion << QString() << "vellomar 1.";
    // The file need not follow --solve directly: "en" goes to --lang, and a.vlm, the one argument
    // left, is the file to solve.
    QTest::newRow("--solve, an option, then its file")
        << QStringList{"--solve", "--lang", "en", "a.vlm"} << Action::Solve << "a.vlm" << QString();
    // The file may even come first, so whether --solve has its file can be decided only once the
    // whole line is read.
    QTest::newRow("--solve after its file") << QStringList{"a.vlm", "--solve"} << Action::Solve << "a.vlm" << QString();
    // Here "en" is the value of --lang and must not be taken for the file --solve lacks.
    QTest::newRow("--solve, an option, no file") << QStringList{"--solve", "--lang", "en"} << Action::Refuse
                                                 << QString() << "il manque une valeur après « --solve »";
    // The unknown option is reported rather than the missing file, though both are wrong on this
    // line.
    QTest::newRow("--solve, an unknown option") << QStringList{"--solve", "--plein-ecran"} << Action::Refuse
                                                << QString() << "option inconnue « --plein-ecran »";
    // A value joined by "=" is taken as it stands, even with dashes; as a separate argument,
    // --help asks for the help, as in the row "--solve --help".
    QTest::newRow("--solve=--help, the file named so")
        << QStringList{"--solve=--help"} << Action::Solve << "--help" << QString();
}

// The rows leave out the program's name, so it is put in front here, as ParseCommandLine expects a
// full argument list.
void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, gameFile);
    QFETCH(QString, text);
    const CommandLine command = ParseCommandLine(QStringList{"/usr/bin/vellomar"} + arguments);
    QCOMPARE(command.action, action);
    QCOMPARE(command.gameFile, gameFile);
    // An empty fragment is found in any text, so this checks something only in rows that give one.
    // On failure the whole text is printed.
    QVERIFY2(command.text.contains(text), qPrintable(command.text));
    // Playing and solving leave nothing to print at this stage; any other action has an answer,
    // and it must end its last line.
    if (action == Action::Play || action == Action::Solve)
        QVERIFY(command.text.isEmpty());
    else
        QVERIFY(command.text.endsWith(u'\n'));
    // Every refusal closes with the same hint, whatever the reason given before it.
    if (action == Action::Refuse)
        QVERIFY(command.text.endsWith(QStringLiteral("Essayez « vellomar --help » pour en savoir plus.\n")));
}

// In the refused rows, 0 and 2 only fill the number and level columns: dealOptions() does not
// compare them.
void TestCommandLine::dealOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<uint>("number");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    // No --level is given, so the level expected is the default, 2.
    QTest::newRow("a deal") << QStringList{"--deal", "123456"} << Action::Play << 123456u << 2 << QString();
    QTest::newRow("at level 1") << QStringList{"--deal", "7", "--level", "1"} << Action::Play << 7u << 1 << QString();
    // 4294967295 is the largest 32-bit unsigned value, the type the number is compared in. The row
    // "past the last" goes one further and must be refused, not wrap round to 0.
    QTest::newRow("the last number") << QStringList{"--deal=4294967295"} << Action::Play << 4294967295u << 2
                                     << QString();
    QTest::newRow("solved") << QStringList{"--solve", "--deal", "42", "--level", "1"} << Action::Solve << 42u << 1
                            << QString();
    QTest::newRow("0") << QStringList{"--deal", "0"} << Action::Refuse << 0u << 2 << "va de 1 à 4 294 967 295";
    QTest::newRow("past the last") << QStringList{"--deal", "4294967296"} << Action::Refuse << 0u << 2
                                   << "va de 1 à 4 294 967 295";
    // "-5" is read as the value of --deal in spite of its dash, so the complaint is about digits
    // and not about a missing value.
    QTest::newRow("not digits") << QStringList{"--deal", "-5"} << Action::Refuse << 0u << 2 << "chiffres";
    QTest::newRow("a level 3") << QStringList{"--deal", "5", "--level", "3"} << Action::Refuse << 0u << 2
                               << "--level prend 1 ou 2";
    // A level without a deal is refused rather than ignored.
    QTest::newRow("a level alone") << QStringList{"--level", "1"} << Action::Refuse << 0u << 2
                                   << "--level va avec --deal";
    // The deal and the file each name a game to open, so the two together are refused.
    QTest::newRow("a deal and a file") << QStringList{"--deal", "5", "a.vlm"} << Action::Refuse << 0u << 2
                                       << "ne peut s'ouvrir";
    QTest::newRow("solved with a file too")
        << QStringList{"--solve", "a.vlm", "--deal", "5"} << Action::Refuse << 0u << 2 << "ne prend pas de fichier";
    // With --deal, --solve needs no file, so the option that follows it must not lead to a missing
    // value.
    QTest::newRow("solved, --lang between")
        << QStringList{"--solve", "--lang", "en", "--deal", "5"} << Action::Solve << 5u << 2 << QString();
    // --level stands before --deal here, so it cannot be judged to be alone until the line has
    // been read to its end.
    QTest::newRow("solved, --level between")
        << QStringList{"--solve", "--level", "1", "--deal", "9"} << Action::Solve << 9u << 1 << QString();
    // The same refusal as with the file right after --solve: its place on the line changes
    // nothing.
    QTest::newRow("solved, the file after the deal")
        << QStringList{"--solve", "--deal", "5", "a.vlm"} << Action::Refuse << 0u << 2 << "ne prend pas de fichier";
    // --level is a known option, so it is not taken as the deal's number, unlike "-5" above.
    QTest::newRow("a deal without its number") << QStringList{"--deal", "--level", "1"} << Action::Refuse << 0u << 2
                                               << "il manque une valeur après « --deal »";
    // Here the value is missing because the line ends.
    QTest::newRow("a level without its value") << QStringList{"--deal", "5", "--level"} << Action::Refuse << 0u << 2
                                               << "il manque une valeur après « --level »";
}

void TestCommandLine::dealOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(uint, number);
    QFETCH(int, level);
    QFETCH(QString, text);
    const CommandLine command = ParseCommandLine(QStringList{"/usr/bin/vellomar"} + arguments);
    QCOMPARE(command.action, action);
    QVERIFY2(command.text.contains(text), qPrintable(command.text));
    // The number, level and file have a meaning only when the line is accepted; a refused one is
    // judged by its text.
    if (action != Action::Refuse) {
        // The column holds a uint; the cast gives QCOMPARE two operands of the type compared.
        QCOMPARE(command.dealNumber, std::uint32_t(number));
        QCOMPARE(command.dealLevel, level);
        // A deal is the whole source of the game, so no file may be set beside it.
        QVERIFY(command.gameFile.isEmpty());
    }
}

// The whole text is compared, in French, so a new option or a change in the alignment of the
// columns must be made here as well.
void TestCommandLine::helpListsEveryOption()
{
    const QString help = ParseCommandLine({"vellomar", "--help"}).text;
    QCOMPARE(
        help,
        QStringLiteral("Utilisation : vellomar [options] [partie.vlm]\n"
                       "Vellomar, jeu de patience : retirez les cartes par paires de même valeur.\n"
                       "\n"
                       "Options :\n"
                       "  -h, --help         Affiche cette aide et quitte.\n"
                       "  -v, --version      Affiche la version du jeu et quitte.\n"
                       "  --solve <fichier>  Dit si la partie du fichier peut encore être gagnée, et comment, "
                       "puis quitte.\n"
                       "  --deal <numéro>    Distribue la donne de ce numéro (de 1 à 4 294 967 295) ; avec --solve, "
                       "dit si elle peut être gagnée.\n"
                       "  --level <1|2>      Le niveau de la donne de --deal (2 sans cette option).\n"
                       "  --lang <fr|en>     Choisit la langue pour cette fois, sans la garder : fr (français) ou "
                       "en (anglais).\n"
                       "\n"
                       "Arguments :\n"
                       "  partie.vlm         Partie enregistrée à ouvrir au démarrage, comme avec Fichier, "
                       "Ouvrir...\n"));
}

// L() stands for no language chosen, which is not the same as French: "--lang=fr" must give
// L(Language::French), while an empty line gives L().
void TestCommandLine::languageOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<std::optional<Language>>("language");
    QTest::addColumn<QString>("text");
    using L = std::optional<Language>;
    QTest::newRow("none") << QStringList{} << Action::Play << L() << QString();
    QTest::newRow("English") << QStringList{"--lang", "en"} << Action::Play << L(Language::English) << QString();
    QTest::newRow("French") << QStringList{"--lang=fr"} << Action::Play << L(Language::French) << QString();
    QTest::newRow("with a file") << QStringList{"a.vlm", "--lang", "en"} << Action::Play << L(Language::English)
                                 << QString();
    QTest::newRow("with --solve") << QStringList{"--lang", "en", "--solve", "a.vlm"} << Action::Solve
                                  << L(Language::English) << QString();
    // The refused value is repeated in the message, so the user sees which word was wrong.
    QTest::newRow("unknown") << QStringList{"--lang", "de"} << Action::Refuse << L()
                             << "--lang prend fr ou en, pas « de »";
    // The codes are matched by case: "EN" is refused, not taken for "en".
    QTest::newRow("upper case") << QStringList{"--lang", "EN"} << Action::Refuse << L() << "pas « EN »";
    QTest::newRow("no value") << QStringList{"--lang"} << Action::Refuse << L() << "il manque une valeur";
    // A known option after --lang is not its value, the same rule as for --deal and --solve.
    QTest::newRow("an option in place of its value")
        << QStringList{"--lang", "--deal", "5"} << Action::Refuse << L() << "il manque une valeur après « --lang »";
    // The rest of the line refused: the language is known all the same, to say it in.
    QTest::newRow("refused line") << QStringList{"--lang", "en", "--plein-ecran"} << Action::Refuse
                                  << L(Language::English) << "option inconnue";
}

void TestCommandLine::languageOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(std::optional<Language>, language);
    QFETCH(QString, text);
    const CommandLine command = ParseCommandLine(QStringList{"vellomar"} + arguments);
    QCOMPARE(command.action, action);
    // The optionals are compared whole, so a row with L() fails if the command holds any language,
    // French included.
    QVERIFY(command.language == language);
    QVERIFY2(command.text.contains(text), qPrintable(command.text));
}

// With English installed (main does so for --lang en), help and refusals in English.
void TestCommandLine::answersInEnglish()
{
    // The installed language is shared by the whole process and must be set before parsing, since
    // the text is already written in the command that ParseCommandLine returns.
    SetGameLanguage(Language::English);
    const QString help = ParseCommandLine({"vellomar", "--lang", "en", "--help"}).text;
    const QString refusal = ParseCommandLine({"vellomar", "--lang", "en", "-x"}).text;
    const QString version = ParseCommandLine({"vellomar", "--lang", "en", "-v"}).text;
    // Put back before the first check: a failing QVERIFY2 or QCOMPARE leaves the function at once,
    // and the tests that follow, which expect French, would then run in English.
    SetGameLanguage(Language::French);
    QVERIFY2(help.startsWith(QStringLiteral("Usage: vellomar [options] [game.vlm]\n"
                                            "Vellomar, a patience game: remove the cards in pairs of the same rank."
                                            "\n\nOptions:\n  -h, --help       Show this help and exit.\n")),
             qPrintable(help));
    // Unlike the French help, the English one is checked by its start, its end and two options
    // between, so a change elsewhere in it passes unnoticed.
    QVERIFY2(help.contains(QStringLiteral("  --lang <fr|en>   The language for this run only")), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("  --solve <file>   Tell whether")), qPrintable(help));
    QVERIFY2(help.endsWith(QStringLiteral("Arguments:\n  game.vlm         A saved game to open at start, as with File, "
                                          "Open...\n")),
             qPrintable(help));
    QCOMPARE(refusal, QStringLiteral("vellomar: unknown option '-x'.\nTry 'vellomar --help' for more information.\n"));
    // The version line is the same in both languages.
    QCOMPARE(version, QStringLiteral("vellomar " VELLOMAR_VERSION "\n"));
}

// VELLOMAR_VERSION is a string literal joined to the others when compiling, so the first check
// follows the version the test was built with. The pattern then asks for three numbers starting
// with 1: a new major version needs a change here and in the rows of parse_data() that expect
// "vellomar 1.".
void TestCommandLine::versionIsTheProjectsOwn()
{
    const QString version = ParseCommandLine({"vellomar", "--version"}).text;
    QCOMPARE(version, QStringLiteral("vellomar " VELLOMAR_VERSION "\n"));
    QVERIFY(QRegularExpression(QStringLiteral("^vellomar 1\\.\\d+\\.\\d+\\n$")).match(version).hasMatch());
}

// These rows include the program's name, unlike those of the other tables, because exitStatus()
// passes them on as they are.
void TestCommandLine::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("help") << QStringList{"vellomar", "-h"} << 0;
    QTest::newRow("version") << QStringList{"vellomar", "-v"} << 0;
    QTest::newRow("unknown option") << QStringList{"vellomar", "--inconnue"} << 2;
}

// The parsed command goes straight to AnswerWithoutWindow, and only the status it returns is
// compared: 0 for an answer the user asked for, 2 for a refusal.
void TestCommandLine::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QCOMPARE(AnswerWithoutWindow(ParseCommandLine(arguments)), status);
}

// This main makes a QCoreApplication and no GUI one, so the test runs without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
