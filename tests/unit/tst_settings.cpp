// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on disk: where it lives, its first writing, a write that is
// refused, and the session that reads it once and writes every window's keys
// together. The keys' own rules are the core's (tests/core/test_settings.cpp).
#include "formats/GameFile.h"
#include "persistence/IniFile.h"
#include "persistence/RegularFile.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsSession.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "support/Boards.h"
#include "support/Files.h"
#include "support/SettingsFiles.h"
#include "support/StoredGames.h"

namespace {

// A game in progress at exit, its board already copied into UndoCopy as the exit handler does.
BoardState AtExit(SavedGame kind)
{
    BoardState b = GameInProgress(kind);
    SaveUndoCopy(b);
    return b;
}

const MainWindowSettings Current{}; // what the window holds when it reads: 800 x 570

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void settingsFilePath_data();
    void settingsFilePath();
    void runningProgramKeepsSettingsBesideIt();
    void gameFolder_data();
    void gameFolder();
    void firstStartWithoutFile();
    void refusedSaveReportsPath();
    void withoutHomeSettingsStayBesideTheProgram();
    void oneWriteForEveryWindow();
    void sessionKeepsWhatWasWrittenMeanwhile();
    void writeSoonHoldsWhatAQuitWould();
    void refusedWriteReportedOnce();
    void tooLargeFileNeverWritten();

private:
    QTemporaryDir dir_;
    QString Ini(const QString &name = QStringLiteral("vellomar.ini")) const { return dir_.filePath(name); }
};

void TestSettings::initTestCase()
{
    // Never the developer's own configuration folder.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
}

void TestSettings::settingsFilePath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("expected");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QTest::newRow("beside, no extension") << "/home/jo/jeux/vellomar" << true << config << "/home/jo/jeux/vellomar.ini";
    QTest::newRow("beside, extension replaced")
        << "/home/jo/jeux/vellomar.exe" << true << config << "/home/jo/jeux/vellomar.ini";
    QTest::newRow("dot in the folder only")
        << "/home/jo/jeux.v2/vellomar" << true << config << "/home/jo/jeux.v2/vellomar.ini";
    QTest::newRow("installed system-wide") << "/usr/games/vellomar" << false << config << config + "/vellomar.ini";
    // Nowhere else to go: beside the program, where the write at exit is refused and says so.
    QTest::newRow("installed system-wide, no home")
        << "/usr/games/vellomar" << false << QString() << "/usr/games/vellomar.ini";
    QTest::newRow("beside, no home") << "/home/jo/jeux/vellomar" << true << QString() << "/home/jo/jeux/vellomar.ini";
}

void TestSettings::settingsFilePath()
{
    QFETCH(QString, program);
    QFETCH(bool, writable);
    QFETCH(QString, config);
    QFETCH(QString, expected);
    QCOMPARE(SettingsFilePathFor(program, writable, config), expected);
    if (!config.isEmpty())
        QCOMPARE(SettingsFilePathFor(program, writable), expected);
}

void TestSettings::runningProgramKeepsSettingsBesideIt()
{
    // The test program lies in the build folder, writable unless the tests run as another user.
    const QString program = QCoreApplication::applicationFilePath();
    if (QFileInfo(QFileInfo(program).absolutePath()).isWritable())
        QCOMPARE(SettingsFilePath(), program + QStringLiteral(".ini"));
    else
        QCOMPARE(SettingsFilePath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/vellomar.ini"));
    QVERIFY(!QFile::exists(SettingsFilePath()));
}

void TestSettings::gameFolder_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("expected");
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.endsWith(u'/'))
        documents += u'/';
    QTest::newRow("program folder") << "/home/jo/jeux/vellomar" << true << "/home/jo/jeux/";
    QTest::newRow("documents") << "/usr/games/vellomar" << false << documents;
}

void TestSettings::gameFolder()
{
    QFETCH(QString, program);
    QFETCH(bool, writable);
    QFETCH(QString, expected);
    QCOMPARE(GameFolderFor(program, writable), expected);
}

void TestSettings::firstStartWithoutFile()
{
    // Reading creates nothing; the first write creates the file with the window's keys alone.
    const QString path = Ini(QStringLiteral("premier.ini"));
    StoredGame stored = SentinelGame();
    const MainWindowSettings s = LoadMainSettings(path, Current, &stored);
    QCOMPARE(s.sauvAuto, false);
    QCOMPARE(s.width, 800);
    QCOMPARE(stored.PartieGG, Flag(0));
    QVERIFY(!QFile::exists(path));

    // At exit, with a level-2 game on the table: the window keys only, no board.
    QString error;
    QVERIFY(SaveMainSettings(path, s, AtExit(SavedGame::Level2), &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(ReadBytes(path),
             QByteArray("[Form1]\nSauvAuto=0\nGauche=0\nHaut=0\nLargeur=800\nHauteur=570\nMnuSon=1\nPartieGG=0\n"
                        "IndicateurSolution=1\nDonnesGagnables=0\n"));
}

void TestSettings::refusedSaveReportsPath()
{
    QVERIFY(WriteBytes(Ini(QStringLiteral("pasundossier")), "x"));
    const QString path = Ini(QStringLiteral("pasundossier/vellomar.ini"));
    const QString expected = QStringLiteral("Ne peut écrire dans ") + path;
    QString error;
    QVERIFY(!SaveMainSettings(path, MainWindowSettings{}, AtExit(SavedGame::Level1), &error));
    QCOMPARE(error, expected);
    error.clear();
    QVERIFY(!SaveForm3Settings(path, {}, &error));
    QCOMPARE(error, expected);
    error.clear();
    QVERIFY(!SaveTemporiseSettings(path, {}, &error));
    QCOMPARE(error, expected);
}

void TestSettings::withoutHomeSettingsStayBesideTheProgram()
{
    // Qt would give "/.config" without a home: never the filesystem's root.
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    const QString without = SettingsFilePathFor(QStringLiteral("/usr/games/vellomar"), false);
    qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("xdg")).toLocal8Bit());
    const QString withXdg = SettingsFilePathFor(QStringLiteral("/usr/games/vellomar"), false);
    qputenv("HOME", home);
    if (xdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdg);
    QCOMPARE(without, QStringLiteral("/usr/games/vellomar.ini"));
    QVERIFY2(withXdg.startsWith(dir_.filePath(QStringLiteral("xdg"))) || withXdg.contains(QStringLiteral("qttest")),
             qPrintable(withXdg));
}

void TestSettings::oneWriteForEveryWindow()
{
    // The exit of the three windows, each leaving its keys in turn: the file is written
    // once, when the last one leaves, with the bytes three writes of their own would give.
    const QString path = Ini(QStringLiteral("sortie.ini")), separate = Ini(QStringLiteral("separes.ini"));
    const QByteArray unknown("; notes du joueur\n[Perso]\nCle=abc\n");
    QVERIFY(WriteBytes(path, unknown));
    QVERIFY(WriteBytes(separate, unknown));
    MainWindowSettings main;
    main.sauvAuto = true;
    const BoardState game = AtExit(SavedGame::Level1);
    const TemporiseSettings delay{5, 6, 4};
    const WindowBounds solution{10, 20, 300, 400};

    SettingsSession session(path);
    const int m1 = session.Join([](IniFile &) {});
    const int m3 = session.Join([](IniFile &) {});
    const int m4 = session.Join([](IniFile &) {});
    QVERIFY(!session.Refused());
    QString error;
    QVERIFY(session.Leave(
        m4, [&](IniFile &ini) { WriteTemporiseSettings(ini, delay); }, &error));
    QVERIFY(session.Leave(
        m3, [&](IniFile &ini) { WriteForm3Settings(ini, solution); }, &error));
    QCOMPARE(ReadBytes(path), unknown); // nothing written before the last one leaves
    QVERIFY(session.Leave(
        m1, [&](IniFile &ini) { WriteMainSettings(ini, main, ExitGame(game)); }, &error));
    QVERIFY(error.isEmpty());

    QVERIFY(SaveTemporiseSettings(separate, delay, nullptr));
    QVERIFY(SaveForm3Settings(separate, solution, nullptr));
    QVERIFY(SaveMainSettings(separate, main, game, nullptr));
    QCOMPARE(ReadBytes(path), ReadBytes(separate));
    QVERIFY(ReadBytes(path).startsWith(unknown + "[Temporise]\nGauche=5\nHaut=6\ntempo=4\n[Form3]\n"));
}

void TestSettings::sessionKeepsWhatWasWrittenMeanwhile()
{
    // A game saved onto the settings file during play stays: the file is read again for the write.
    const QString path = Ini(QStringLiteral("pendant.ini"));
    QFile::remove(path);
    SettingsSession session(path);
    const int member = session.Join([](IniFile &) {});
    const BoardState saved = GameInProgress(SavedGame::Level1);
    {
        IniFile file(path); // as the desktop saves a game
        WriteGame(file, LiveGame(saved));
        QVERIFY(file.Save());
    }
    QVERIFY(session.Leave(
        member,
        [](IniFile &ini) {
            WriteForm3Settings(ini, {1, 2, 300, 300});
        },
        nullptr));
    StoredGame read;
    QCOMPARE(ReadGame(LoadGameFile(path), &read), GameFileContent::Game);
    QVERIFY(SameFrom1(read.board.nCardArray, saved.nCardArray));
    QCOMPARE(LoadForm3Settings(path, {}), (WindowBounds{1, 2, 300, 300}));
}

// A write during play holds what a quit at that moment would write: the windows'
// keys as they stand, in the order they will leave; several changes, one write.
void TestSettings::writeSoonHoldsWhatAQuitWould()
{
    const QString during = Ini(QStringLiteral("pendant-le-jeu.ini"));
    const QString atExit = Ini(QStringLiteral("a-la-sortie.ini"));
    for (const QString &p : {during, atExit})
        QVERIFY(WriteBytes(p, "; notes\n[Perso]\nCle=1\n"));
    int tempo = 3;
    WindowBounds solution{10, 20, 300, 400};
    const auto keys = [&](SettingsSession &s, int *delayMember, int *solutionMember) {
        *solutionMember = s.Join([&](IniFile &ini) { WriteForm3Settings(ini, solution); });
        *delayMember = s.Join([&](IniFile &ini) { WriteTemporiseSettings(ini, {5, 6, tempo}); });
    };
    SettingsSession session(during);
    session.SetDelay(30);
    int delayMember = 0, solutionMember = 0;
    keys(session, &delayMember, &solutionMember);
    session.WriteSoon();
    tempo = 4; // a change before the write: it goes into the same one
    session.WriteSoon();
    QVERIFY(session.WritePending());
    QVERIFY(!ReadBytes(during).contains("tempo")); // not at once
    QTRY_VERIFY(!session.WritePending());
    session.Settle();

    SettingsSession quit(atExit);
    int d = 0, f = 0;
    keys(quit, &d, &f);
    QVERIFY(quit.Leave(
        d,
        [&](IniFile &ini) {
            WriteTemporiseSettings(ini, {5, 6, tempo});
        },
        nullptr));
    QVERIFY(quit.Leave(
        f, [&](IniFile &ini) { WriteForm3Settings(ini, solution); }, nullptr));
    QCOMPARE(ReadBytes(during), ReadBytes(atExit));
    QVERIFY(ReadBytes(during).contains("[Temporise]\nGauche=5\nHaut=6\ntempo=4\n[Form3]"));

    // And at exit the same again, nothing doubled.
    QVERIFY(session.Leave(
        delayMember,
        [&](IniFile &ini) {
            WriteTemporiseSettings(ini, {5, 6, tempo});
        },
        nullptr));
    QVERIFY(session.Leave(
        solutionMember, [&](IniFile &ini) { WriteForm3Settings(ini, solution); }, nullptr));
    QCOMPARE(ReadBytes(during), ReadBytes(atExit));
}

void TestSettings::refusedWriteReportedOnce()
{
    QVERIFY(WriteBytes(Ini(QStringLiteral("bouche")), "x"));
    const QString path = Ini(QStringLiteral("bouche/vellomar.ini"));
    SettingsSession session(path);
    const int first = session.Join([](IniFile &) {});
    const int second = session.Join([](IniFile &) {});
    QString error;
    QVERIFY(session.Leave(
        second, [](IniFile &ini) { WriteTemporiseSettings(ini, {}); }, &error));
    QVERIFY(error.isEmpty());
    QVERIFY(!SettingsSession::AnyWriteRefused());
    QVERIFY(!session.Leave(
        first, [](IniFile &ini) { WriteForm3Settings(ini, {}); }, &error));
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
    QVERIFY(SettingsSession::AnyWriteRefused());
}

void TestSettings::tooLargeFileNeverWritten()
{
    const QString path = Ini(QStringLiteral("enorme.ini"));
    QVERIFY(WriteSparse(path, "[Form1]\nSauvAuto=1\nGauche=40\n", MaxIniFileSize + 1));
    const QDateTime stamp = QFileInfo(path).lastModified();
    SettingsSession session(path);
    const int member = session.Join([](IniFile &ini) { WriteMainSettings(ini, MainWindowSettings{}, StoredGame{}); });
    QVERIFY(session.Refused());
    session.SetDelay(0);
    session.WriteSoon();
    QVERIFY(!session.WritePending()); // never during play either
    // Every window reads its defaults.
    const MainWindowSettings s = LoadMainSettings(session.Read(), Current, nullptr);
    QVERIFY(!s.sauvAuto);
    QCOMPARE(s.left, 0);
    QString error;
    QVERIFY(session.Leave(
        member, [](IniFile &ini) { WriteMainSettings(ini, MainWindowSettings{}, StoredGame{}); }, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(QFileInfo(path).size(), MaxIniFileSize + 1);
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
