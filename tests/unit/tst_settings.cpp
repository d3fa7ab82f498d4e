#include "persistence/GameFile.h"
#include "persistence/IniFile.h"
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
    void autoSaveRoundTrip_data();
    void autoSaveRoundTrip();
    void autoSaveSwitchedOffAfterLevel1();
    void flagsUseLowEightBits_data();
    void flagsUseLowEightBits();
    void boardSectionsMissing();
    void windowPlaceInHex();
    void windowPlaceStored_data();
    void windowPlaceStored();
    void tempoBroughtIntoRange_data();
    void tempoBroughtIntoRange();
    void threeWindowsShareOneFile();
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
    const QString path = Ini(QStringLiteral("premier.ini"));
    BoardState board;
    const MainWindowSettings s = LoadMainSettings(path, board, Current);
    QCOMPARE(s.sauvAuto, false);
    QCOMPARE(s.left, 0);
    QCOMPARE(s.top, 0);
    QCOMPARE(s.width, 800);
    QCOMPARE(s.height, 570);
    QCOMPARE(s.mnuSon, true);
    QCOMPARE(board.PartieGG, Flag(0));
    QVERIFY(!QFile::exists(path));

    // At exit, with a level-2 game on the table: the window keys only, no board.
    const BoardState level2 = AtExit(SavedGame::Level2);
    QString error;
    QVERIFY(SaveMainSettings(path, s, level2, &error));
    QCOMPARE(ReadBytes(path),
             QByteArray("[Form1]\nSauvAuto=0\nGauche=0\nHaut=0\nLargeur=800\nHauteur=570\nMnuSon=1\nPartieGG=0\n"
                        "IndicateurSolution=1\nDonnesGagnables=0\n"));
}

void TestSettings::autoSaveRoundTrip_data()
{
    QTest::addColumn<int>("game");
    QTest::newRow("level-1 game") << int(SavedGame::Level1);
    QTest::newRow("level-2 game") << int(SavedGame::Level2);
    QTest::newRow("won game") << int(SavedGame::Won);
}

void TestSettings::autoSaveRoundTrip()
{
    QFETCH(int, game);
    const QString path = Ini(QStringLiteral("auto%1.ini").arg(game));
    const BoardState saved = AtExit(SavedGame(game));
    MainWindowSettings s;
    s.sauvAuto = true;
    s.left = 12;
    s.top = -3;
    s.width = 900;
    s.height = 600;
    s.mnuSon = false;
    QString error;
    QVERIFY(SaveMainSettings(path, s, saved, &error));

    const QByteArray content = ReadBytes(path);
    QCOMPARE(content.contains("[vSolution]"), saved.PartieGG == 1);
    QCOMPARE(content.contains("[nSolution]"), saved.PartieGG == 1);

    BoardState loaded = Sentinel();
    const MainWindowSettings r = LoadMainSettings(path, loaded, Current);
    QCOMPARE(r.sauvAuto, true);
    QCOMPARE(r.left, 12);
    QCOMPARE(r.top, -3);
    QCOMPARE(r.width, 900);
    QCOMPARE(r.height, 600);
    QCOMPARE(r.mnuSon, false);
    QCOMPARE(loaded.PartieGG, saved.PartieGG);
    QCOMPARE(loaded.Cgagne, saved.Cgagne);
    QVERIFY(SameSlots(loaded.UndoCopy, saved.UndoCopy));
    QCOMPARE(loaded.UndoCopy.nCardArray[0], 99);
    // The live board waits for RestoreBoard.
    QCOMPARE(loaded.nCardArray[1], 77);
    QCOMPARE(loaded.sCVisible[1], Flag(7));
    if (saved.PartieGG) {
        QVERIFY(SameFrom1(loaded.vSolution, saved.vSolution));
        QVERIFY(SameFrom1(loaded.nSolution, saved.nSolution));
    } else {
        QCOMPARE(loaded.vSolution[1], 88);
        QCOMPARE(loaded.nSolution[52], 88);
    }
}

void TestSettings::autoSaveSwitchedOffAfterLevel1()
{
    const QString path = Ini(QStringLiteral("eteint.ini"));
    MainWindowSettings s;
    s.sauvAuto = true;
    const BoardState first = AtExit(SavedGame::Level1);
    QVERIFY(SaveMainSettings(path, s, first, nullptr));

    // Later exit with the switch off, still a level-1 game but other cards.
    s.sauvAuto = false;
    BoardState second = AtExit(SavedGame::Level1);
    second.UndoCopy.nCardArray[1] = 40;
    second.vSolution[1] = 40;
    QVERIFY(SaveMainSettings(path, s, second, nullptr));
    const IniFile ini(path);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Form1"), QStringLiteral("PartieGG"), -1), 1);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Form1"), QStringLiteral("SauvAuto"), -1), 0);
    // The older game stays in the file, unread.
    QCOMPARE(ini.ReadInteger(QStringLiteral("nCardArray"), QStringLiteral("carte1"), -1), first.UndoCopy.nCardArray[1]);
    QCOMPARE(ini.ReadInteger(QStringLiteral("vSolution"), QStringLiteral("carte1"), -1), first.vSolution[1]);

    BoardState loaded = Sentinel();
    const MainWindowSettings r = LoadMainSettings(path, loaded, Current);
    QCOMPARE(r.sauvAuto, false);
    QCOMPARE(loaded.PartieGG, Flag(1));
    QCOMPARE(loaded.Cgagne, Flag(5));
    QCOMPARE(loaded.UndoCopy.nCardArray[1], 99);
    QCOMPARE(loaded.vSolution[1], 88);
}

void TestSettings::flagsUseLowEightBits_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("2") << QByteArray("2") << true;
    QTest::newRow("256") << QByteArray("256") << false;
    QTest::newRow("257") << QByteArray("257") << true;
    QTest::newRow("-1") << QByteArray("-1") << true;
    QTest::newRow("-256") << QByteArray("-256") << false;
    QTest::newRow("0x100") << QByteArray("0x100") << false;
    QTest::newRow("0") << QByteArray("0") << false;
}

void TestSettings::flagsUseLowEightBits()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, on);
    const QString path = Ini(QStringLiteral("drapeaux.ini"));
    QVERIFY(WriteBytes(path,
                       "[Form1]\nSauvAuto=" + stored + "\nMnuSon=" + stored + "\nPartieGG=" + stored + "\nCgagne="
                           + stored + "\n[sCarteLibre]\ncarte1=" + stored + "\n[sCVisible]\ncarte52=" + stored + "\n"));
    BoardState board = Sentinel();
    const MainWindowSettings s = LoadMainSettings(path, board, Current);
    QCOMPARE(s.sauvAuto, on);
    QCOMPARE(s.mnuSon, on);
    QCOMPARE(board.PartieGG, Flag(on ? 1 : 0));
    if (on) { // the board is read only with automatic save on
        QCOMPARE(board.Cgagne, Flag(1));
        QCOMPARE(board.UndoCopy.sCarteLibre[1], Flag(1));
        QCOMPARE(board.UndoCopy.sCVisible[52], Flag(1));
    }
}

void TestSettings::boardSectionsMissing()
{
    const QString path = Ini(QStringLiteral("sansplateau.ini"));
    QVERIFY(WriteBytes(path, "[Form1]\nSauvAuto=1\nPartieGG=1\n"));
    BoardState board = Sentinel();
    LoadMainSettings(path, board, Current);
    for (int s = 1; s <= SlotCount; ++s) {
        QCOMPARE(board.UndoCopy.nCardArray[s], 0);
        QCOMPARE(board.UndoCopy.sCarteLibre[s], Flag(0));
        QCOMPARE(board.UndoCopy.sCVisible[s], Flag(0));
        QCOMPARE(board.vSolution[s], 0);
        QCOMPARE(board.nSolution[s], 0);
    }
    QCOMPARE(board.Cgagne, Flag(0));
    QCOMPARE(board.PartieGG, Flag(1));
}

void TestSettings::windowPlaceInHex()
{
    const QString path = Ini(QStringLiteral("hex.ini"));
    QVERIFY(WriteBytes(path, "[Form1]\nGauche=0x20\nHaut= 0X10 \nLargeur=abc\n[Form3]\nGauche=0x20\n"));
    BoardState board;
    const MainWindowSettings s = LoadMainSettings(path, board, Current);
    QCOMPARE(s.left, 32);
    QCOMPARE(s.top, 16);
    QCOMPARE(s.width, 800); // not a number: the current width
    QCOMPARE(LoadForm3Settings(path, {0, 0, 380, 380}), (WindowBounds{32, 0, 380, 380}));
}

void TestSettings::windowPlaceStored_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("no file") << QByteArray() << false << QRect(0, 0, 380, 380);
    QTest::newRow("a size but no place") << QByteArray("[Form3]\nLargeur=300\nHauteur=200\n") << false
                                         << QRect(0, 0, 300, 200);
    QTest::newRow("the place of another window")
        << QByteArray("[Form1]\nGauche=40\nHaut=30\n") << false << QRect(0, 0, 380, 380);
    QTest::newRow("a place stored at 0, 0")
        << QByteArray("[Form3]\nGauche=0\nHaut=0\n") << true << QRect(0, 0, 380, 380);
    QTest::newRow("only its top") << QByteArray("[form3]\nhaut=12\n") << true << QRect(0, 12, 380, 380);
    QTest::newRow("a left that is not a number")
        << QByteArray("[Form3]\nGauche=loin\n") << true << QRect(0, 0, 380, 380);
}

// "No place stored" and "a place stored at 0, 0" read apart, for the solution window and the
// delay dialog: only the first opens beside the table.
void TestSettings::windowPlaceStored()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, stored);
    QFETCH(QRect, bounds);
    const QString path = Ini(QStringLiteral("place.ini"));
    QFile::remove(path);
    if (!content.isEmpty())
        QVERIFY(WriteBytes(path, content));
    bool placeStored = !stored;
    const WindowBounds b = LoadForm3Settings(path, {0, 0, 380, 380}, &placeStored);
    QCOMPARE(placeStored, stored);
    QCOMPARE(QRect(b.left, b.top, b.width, b.height), bounds);
    // The delay dialog's place reads apart the same way, from its own section.
    QByteArray delay = content;
    delay.replace("[Form3]", "[Temporise]").replace("[form3]", "[temporise]");
    QVERIFY(WriteBytes(path, delay.isEmpty() ? QByteArray("[Form1]\n") : delay));
    placeStored = !stored;
    const TemporiseSettings t = LoadTemporiseSettings(path, &placeStored);
    QCOMPARE(placeStored, stored);
    QCOMPARE(QPoint(t.left, t.top), bounds.topLeft());
}

void TestSettings::tempoBroughtIntoRange_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("tempo");
    QTest::newRow("15") << QByteArray("[Temporise]\ntempo=15\n") << 9;
    QTest::newRow("0") << QByteArray("[Temporise]\ntempo=0\n") << 1;
    QTest::newRow("-2147483648") << QByteArray("[Temporise]\ntempo=-2147483648\n") << 1;
    QTest::newRow("5") << QByteArray("[Temporise]\ntempo=5\n") << 5;
    QTest::newRow("0x9") << QByteArray("[Temporise]\ntempo=0x9\n") << 9;
    QTest::newRow("not a number") << QByteArray("[Temporise]\ntempo=vite\n") << 2;
    QTest::newRow("missing") << QByteArray("[Form1]\ntempo=7\n") << 2;
}

void TestSettings::tempoBroughtIntoRange()
{
    QFETCH(QByteArray, content);
    QFETCH(int, tempo);
    const QString path = Ini(QStringLiteral("tempo.ini"));
    QVERIFY(WriteBytes(path, content));
    QCOMPARE(LoadTemporiseSettings(path).tempo, tempo);
}

void TestSettings::threeWindowsShareOneFile()
{
    const QString path = Ini(QStringLiteral("trois.ini"));
    QCOMPARE(LoadForm3Settings(path, {0, 0, 380, 380}), (WindowBounds{0, 0, 380, 380}));
    QCOMPARE(LoadTemporiseSettings(path), (TemporiseSettings{0, 0, 2}));

    MainWindowSettings main;
    main.sauvAuto = true;
    const BoardState game = AtExit(SavedGame::Level1);
    QVERIFY(SaveMainSettings(path, main, game, nullptr));
    QVERIFY(SaveForm3Settings(path, {10, 20, 300, 400}, nullptr));
    QVERIFY(SaveTemporiseSettings(path, {5, 6, 4}, nullptr));
    // A second exit rewrites the same keys in place: nothing doubles.
    const QByteArray once = ReadBytes(path);
    QVERIFY(SaveMainSettings(path, main, game, nullptr));
    QVERIFY(SaveForm3Settings(path, {10, 20, 300, 400}, nullptr));
    QVERIFY(SaveTemporiseSettings(path, {5, 6, 4}, nullptr));
    QCOMPARE(ReadBytes(path), once);

    QCOMPARE(LoadForm3Settings(path, {0, 0, 380, 380}), (WindowBounds{10, 20, 300, 400}));
    QCOMPARE(LoadTemporiseSettings(path), (TemporiseSettings{5, 6, 4}));
    BoardState loaded;
    QVERIFY(LoadMainSettings(path, loaded, Current).sauvAuto);
    QVERIFY(SameSlots(loaded.UndoCopy, game.UndoCopy));
    QVERIFY(once.startsWith("[Form1]\nSauvAuto=1\nGauche=0\nHaut=0\nLargeur=800\nHauteur=570\nMnuSon=1\nPartieGG="
                            "1\nIndicateurSolution=1\nDonnesGagnables=0\nCgagne=0\n[vSolution]\n"));
    QVERIFY(once.endsWith(
        "[Form3]\nGauche=10\nHaut=20\nLargeur=300\nHauteur=400\n[Temporise]\nGauche=5\nHaut=6\ntempo=4\n"));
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
        m1, [&](IniFile &ini) { WriteMainSettings(ini, main, game); }, &error));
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
    QVERIFY(WriteGameFile(path, saved, nullptr));
    QVERIFY(session.Leave(
        member,
        [](IniFile &ini) {
            WriteForm3Settings(ini, {1, 2, 300, 300});
        },
        nullptr));
    BoardState read;
    QCOMPARE(ReadGameFile(path, read), GameFileContent::Game);
    QVERIFY(SameFrom1(read.UndoCopy.nCardArray, saved.nCardArray));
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
    const int member = session.Join([](IniFile &ini) { WriteMainSettings(ini, MainWindowSettings{}, BoardState{}); });
    QVERIFY(session.Refused());
    session.SetDelay(0);
    session.WriteSoon();
    QVERIFY(!session.WritePending()); // never during play either
    // Every window reads its defaults.
    BoardState board;
    const MainWindowSettings s = LoadMainSettings(session.Read(), board, Current);
    QVERIFY(!s.sauvAuto);
    QCOMPARE(s.left, 0);
    QString error;
    QVERIFY(session.Leave(
        member, [](IniFile &ini) { WriteMainSettings(ini, MainWindowSettings{}, BoardState{}); }, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(QFileInfo(path).size(), MaxIniFileSize + 1);
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
