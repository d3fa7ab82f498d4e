#include "persistence/GameFile.h"
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "support/Boards.h"
#include "support/Files.h"
#include "support/SettingsFiles.h"

namespace {

bool UndoHoldsLiveBoardOf(const BoardState &loaded, const BoardState &saved)
{
    return SameSlots(loaded.UndoCopy, saved.Slots());
}

} // namespace

class TestGameFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void level1RoundTrip_data();
    void level1RoundTrip();
    void freshFileLayout();
    void level2OverLevel1File();
    void saveOntoSettingsFile();
    void settingsWithAutoSaveOpensAsGame();
    void openWhatIsNotAGame_data();
    void openWhatIsNotAGame();
    void oneBoardKeyIsAGame();
    void tooLargeIsLeftUnread();
    void damagedValuesCopiedAsRead();
    void refusedWriteKeepsOldFile();

private:
    QTemporaryDir dir_;
};

void TestGameFile::level1RoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "defaut.vlm";
    QTest::newRow("spaces and accents") << "Dossier été/Ma partie à Noël.VLM";
}

void TestGameFile::level1RoundTrip()
{
    QFETCH(QString, name);
    const QString path = dir_.filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    BoardState saved = GameInProgress(SavedGame::Level1);
    saved.Cgagne = 1;
    QString error;
    QVERIFY2(WriteGameFile(path, saved, &error), qPrintable(error));
    QVERIFY(QFileInfo::exists(path));

    BoardState loaded = Sentinel();
    ReadGameFile(path, loaded);
    QCOMPARE(loaded.Cgagne, Flag(1));
    QCOMPARE(loaded.PartieGG, Flag(1));
    QVERIFY(UndoHoldsLiveBoardOf(loaded, saved));
    QVERIFY(SameFrom1(loaded.vSolution, saved.vSolution));
    QVERIFY(SameFrom1(loaded.nSolution, saved.nSolution));
    QCOMPARE(loaded.nCardArray[1], 77); // the live board waits for RestoreBoard
}

void TestGameFile::freshFileLayout()
{
    const QString path = dir_.filePath(QStringLiteral("neuf.vlm"));
    QVERIFY(WriteGameFile(path, GameInProgress(SavedGame::Level1), nullptr));
    const QByteArray content = ReadBytes(path);
    QVERIFY(content.startsWith("[Form1]\nCgagne=0\nPartieGG=1\n[sCarteLibre]\ncarte1=0\ncarte2=0\n"));
    QStringList headers;
    for (const QByteArray &line : content.split('\n'))
        if (line.startsWith('['))
            headers << QString::fromLatin1(line);
    QCOMPARE(headers,
             (QStringList{"[Form1]", "[sCarteLibre]", "[sCVisible]", "[nCardArray]", "[vSolution]", "[nSolution]"}));
    QVERIFY(content.contains("[nCardArray]\ncarte1=1\n"));
    QVERIFY(content.contains("carte12=0\n"));
    QVERIFY(content.contains("carte52=400\n[vSolution]"));
    QVERIFY(content.contains("[vSolution]\ncarte1=52\ncarte2=51\n"));
    QVERIFY(content.contains("[nSolution]\ncarte1=8\ncarte2=15\n"));
    QVERIFY(content.endsWith("carte51=46\ncarte52=1\n"));
}

void TestGameFile::level2OverLevel1File()
{
    const QString path = dir_.filePath(QStringLiteral("ecrase.vlm"));
    const BoardState level1 = GameInProgress(SavedGame::Level1);
    QVERIFY(WriteGameFile(path, level1, nullptr));
    const BoardState level2 = GameInProgress(SavedGame::Level2);
    QVERIFY(WriteGameFile(path, level2, nullptr));

    const IniFile ini(path);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Form1"), QStringLiteral("PartieGG"), -1), 0);
    QCOMPARE(ini.ReadInteger(QStringLiteral("nCardArray"), QStringLiteral("carte1"), -1), 52);
    QCOMPARE(ini.ReadInteger(QStringLiteral("vSolution"), QStringLiteral("carte1"), -1), level1.vSolution[1]);
    QCOMPARE(ini.ReadInteger(QStringLiteral("nSolution"), QStringLiteral("carte52"), -1), level1.nSolution[52]);

    BoardState loaded = Sentinel();
    ReadGameFile(path, loaded);
    QCOMPARE(loaded.PartieGG, Flag(0));
    QVERIFY(UndoHoldsLiveBoardOf(loaded, level2));
    QCOMPARE(loaded.vSolution[1], 88); // the old solution is not read
}

void TestGameFile::saveOntoSettingsFile()
{
    const QString path = dir_.filePath(QStringLiteral("vellomar.ini"));
    const QByteArray settings = "; "
                                "réglages\r\n[Form1]\r\nSauvAuto=0\r\nGauche=40\r\nHaut=50\r\nLargeur=900\r\nHauteur="
                                "600\r\nMnuSon=0\r\nPartieGG=0\r\n"
                                "[Form3]\r\nGauche=1\r\n[Temporise]\r\ntempo=7\r\n";
    QVERIFY(WriteBytes(path, settings));
    const BoardState game = GameInProgress(SavedGame::Level1);
    QVERIFY(WriteGameFile(path, game, nullptr));

    const QByteArray content = ReadBytes(path);
    QVERIFY(content.startsWith(
        "; "
        "réglages\r\n[Form1]\r\nSauvAuto=0\r\nGauche=40\r\nHaut=50\r\nLargeur=900\r\nHauteur=600\r\nMnuSon="
        "0\r\nPartieGG=1\r\nCgagne=0\r\n[Form3]\r\nGauche=1\r\n[Temporise]\r\ntempo=7\r\n[sCarteLibre]\r\n"));
    QVERIFY(!content.contains("\n\n")); // CRLF throughout
    BoardState board;
    const MainWindowSettings s = LoadMainSettings(path, board, MainWindowSettings{});
    QCOMPARE(s.left, 40);
    QCOMPARE(s.width, 900);
    QCOMPARE(s.mnuSon, false);
    QCOMPARE(LoadTemporiseSettings(path).tempo, 7);
}

void TestGameFile::settingsWithAutoSaveOpensAsGame()
{
    const QString path = dir_.filePath(QStringLiteral("auto.ini"));
    BoardState exiting = GameInProgress(SavedGame::Level1);
    SaveUndoCopy(exiting);
    MainWindowSettings s;
    s.sauvAuto = true;
    QVERIFY(SaveMainSettings(path, s, exiting, nullptr));

    BoardState loaded = Sentinel();
    ReadGameFile(path, loaded);
    QCOMPARE(loaded.PartieGG, Flag(1));
    QCOMPARE(loaded.Cgagne, Flag(0));
    QVERIFY(UndoHoldsLiveBoardOf(loaded, exiting));
    QVERIFY(SameFrom1(loaded.nSolution, exiting.nSolution));
}

void TestGameFile::openWhatIsNotAGame_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    // No file at all, said apart from a file that holds no game (tst_regular_file: a FIFO, a folder).
    QTest::newRow("missing file") << false << QByteArray();
    QTest::newRow("empty file") << true << QByteArray();
    QTest::newRow("text") << true << QByteArray("Cher journal,\naujourd'hui = rien.\n");
    QTest::newRow("binary") << true << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[]=\xff", 20);
    QTest::newRow("only the flags") << true << QByteArray("[form1]\ncgagne=1\nPartieGG=1\n[vSolution]\ncarte1=5\n");
    QTest::newRow("board sections without a slot key")
        << true << QByteArray("[nCardArray]\ncarte0=1\ncarte53=2\n;carte1=3\n[sCVisible]\n");
    QTest::newRow("a settings file without the game")
        << true << QByteArray("[Form1]\nSauvAuto=0\nGauche=0\nPartieGG=0\n");
}

void TestGameFile::openWhatIsNotAGame()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    const QString path = dir_.filePath(QStringLiteral("autre.txt"));
    QFile::remove(path);
    if (exists)
        QVERIFY(WriteBytes(path, content));
    // Not a game: the game in progress is left exactly as it was.
    BoardState loaded = Sentinel();
    const BoardState before = loaded;
    QCOMPARE(ReadGameFile(path, loaded), exists ? GameFileContent::NoBoard : GameFileContent::Missing);
    QCOMPARE(loaded.Cgagne, before.Cgagne);
    QCOMPARE(loaded.PartieGG, before.PartieGG);
    QCOMPARE(loaded.UndoCopy.nCardArray, before.UndoCopy.nCardArray);
    QCOMPARE(loaded.UndoCopy.sCarteLibre, before.UndoCopy.sCarteLibre);
    QCOMPARE(loaded.UndoCopy.sCVisible, before.UndoCopy.sCVisible);
    QCOMPARE(loaded.vSolution, before.vSolution);
    QCOMPARE(loaded.nSolution, before.nSolution);
    // Opening never writes, nor creates a missing file.
    QCOMPARE(QFile::exists(path), exists);
    if (exists)
        QCOMPARE(ReadBytes(path), content);
}

void TestGameFile::oneBoardKeyIsAGame()
{
    // A single key of the board, however odd, makes it a game: the rest reads as 0.
    const QString path = dir_.filePath(QStringLiteral("une cle.vlm"));
    QVERIFY(WriteBytes(path, "[SCVISIBLE]\ncarte52=oui\n"));
    BoardState loaded = Sentinel();
    QCOMPARE(ReadGameFile(path, loaded), GameFileContent::Game);
    QCOMPARE(loaded.Cgagne, Flag(0));
    QCOMPARE(loaded.PartieGG, Flag(0));
    for (int s = 1; s <= SlotCount; ++s) {
        QCOMPARE(loaded.UndoCopy.nCardArray[s], 0);
        QCOMPARE(loaded.UndoCopy.sCVisible[s], Flag(0));
    }
}

void TestGameFile::tooLargeIsLeftUnread()
{
    const QString path = dir_.filePath(QStringLiteral("enorme.vlm"));
    QVERIFY(WriteGameFile(path, GameInProgress(SavedGame::Level1), nullptr));
    {
        QFile f(path);
        QVERIFY(f.resize(MaxIniFileSize + 1));
    }
    BoardState loaded = Sentinel();
    QCOMPARE(ReadGameFile(path, loaded), GameFileContent::TooLarge);
    QCOMPARE(loaded.UndoCopy.nCardArray, Sentinel().UndoCopy.nCardArray);
    QCOMPARE(loaded.Cgagne, Sentinel().Cgagne);
    // And a save over it is refused rather than replace what was not read.
    QString error;
    QVERIFY(!WriteGameFile(path, GameInProgress(SavedGame::Level2), &error));
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
    QCOMPARE(QFileInfo(path).size(), MaxIniFileSize + 1);
}

void TestGameFile::damagedValuesCopiedAsRead()
{
    const QString path = dir_.filePath(QStringLiteral("abime.vlm"));
    QVERIFY(WriteBytes(path,
                       "[Form1]\nPartieGG=0x101\nCgagne=256\n"
                       "[sCarteLibre]\ncarte1=2\ncarte2=256\ncarte3=-1\ncarte53=1\ncarte0=1\n"
                       "[nCardArray]\ncarte1=9999\ncarte2=-5\ncarte3=0x7fffffff\ncarte4=53\n"
                       "[nSolution]\ncarte1=77\ncarte2=-2147483648\n[vSolution]\ncarte1=1000\n"));
    BoardState loaded = Sentinel();
    ReadGameFile(path, loaded);
    QCOMPARE(loaded.PartieGG, Flag(1));
    QCOMPARE(loaded.Cgagne, Flag(0));
    QCOMPARE(loaded.UndoCopy.sCarteLibre[1], Flag(1));
    QCOMPARE(loaded.UndoCopy.sCarteLibre[2], Flag(0));
    QCOMPARE(loaded.UndoCopy.sCarteLibre[3], Flag(1));
    QCOMPARE(loaded.UndoCopy.sCarteLibre[0], Flag(9)); // index 0 is never read
    QCOMPARE(loaded.UndoCopy.nCardArray[1], 9999);
    QCOMPARE(loaded.UndoCopy.nCardArray[2], -5);
    QCOMPARE(loaded.UndoCopy.nCardArray[3], 2147483647);
    QCOMPARE(loaded.UndoCopy.nCardArray[4], 53);
    QCOMPARE(loaded.nSolution[1], 77);
    QCOMPARE(loaded.nSolution[2], -2147483647 - 1);
    QCOMPARE(loaded.vSolution[1], 1000);
    QCOMPARE(loaded.vSolution[2], 0);
}

void TestGameFile::refusedWriteKeepsOldFile()
{
    const QString path = dir_.filePath(QStringLiteral("protege.vlm"));
    QVERIFY(WriteGameFile(path, GameInProgress(SavedGame::Level1), nullptr));
    const QByteArray before = ReadBytes(path);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    QString error;
    QVERIFY(!WriteGameFile(path, GameInProgress(SavedGame::Level2), &error));
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
    QCOMPARE(ReadBytes(path), before);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QTEST_APPLESS_MAIN(TestGameFile)
#include "tst_gamefile.moc"
