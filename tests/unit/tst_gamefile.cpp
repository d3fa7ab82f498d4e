// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saved game files on disk, written as the desktop writes them and read as it opens
// them: any path, no file there, a file too large, a file marked read-only. The
// format's own rules are the core's (tests/core/test_gamefile.cpp).
#include "formats/GameFile.h"
#include "persistence/IniFile.h"
#include "persistence/RegularFile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/Boards.h"
#include "support/Files.h"
#include "support/StoredGames.h"

namespace {

// The save of the desktop: the file as it is, the game written in, saved whole.
bool SaveGameFile(const QString &path, const StoredGame &game, QString *error)
{
    IniFile ini(path);
    WriteGame(ini, game);
    return ini.Save(error);
}

} // namespace

class TestGameFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void roundTrip_data();
    void roundTrip();
    void openWhatIsNotAGame_data();
    void openWhatIsNotAGame();
    void tooLargeIsLeftUnread();
    void refusedWriteKeepsOldFile();

private:
    QTemporaryDir dir_;
};

void TestGameFile::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "defaut.vlm";
    QTest::newRow("spaces and accents") << "Dossier été/Ma partie à Noël.VLM";
}

void TestGameFile::roundTrip()
{
    QFETCH(QString, name);
    const QString path = dir_.filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    BoardState board = GameInProgress(SavedGame::Level1);
    board.Cgagne = 1;
    const StoredGame saved = LiveGame(board);
    QString error;
    QVERIFY2(SaveGameFile(path, saved, &error), qPrintable(error));
    QVERIFY(QFileInfo::exists(path));

    StoredGame loaded = SentinelGame();
    QCOMPARE(ReadGame(LoadGameFile(path), &loaded), GameFileContent::Game);
    QCOMPARE(loaded.Cgagne, Flag(1));
    QCOMPARE(loaded.PartieGG, Flag(1));
    QVERIFY(SameSlots(loaded.board, board.Slots()));
    QVERIFY(SameFrom1(loaded.vSolution, saved.vSolution));
    QVERIFY(SameFrom1(loaded.nSolution, saved.nSolution));
}

void TestGameFile::openWhatIsNotAGame_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    // No file at all, said apart from a file that holds no game (tst_regular_file: a FIFO, a folder).
    QTest::newRow("missing file") << false << QByteArray();
    QTest::newRow("empty file") << true << QByteArray();
    QTest::newRow("text") << true << QByteArray("Cher journal,\naujourd'hui = rien.\n");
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
    StoredGame loaded = SentinelGame();
    QCOMPARE(ReadGame(LoadGameFile(path), &loaded), exists ? GameFileContent::NoBoard : GameFileContent::Missing);
    QVERIFY(loaded == SentinelGame());
    // Opening never writes, nor creates a missing file.
    QCOMPARE(QFile::exists(path), exists);
    if (exists)
        QCOMPARE(ReadBytes(path), content);
}

void TestGameFile::tooLargeIsLeftUnread()
{
    const QString path = dir_.filePath(QStringLiteral("enorme.vlm"));
    QVERIFY(SaveGameFile(path, LiveGame(GameInProgress(SavedGame::Level1)), nullptr));
    {
        QFile f(path);
        QVERIFY(f.resize(MaxIniFileSize + 1));
    }
    QCOMPARE(LoadGameFile(path).status, LoadedFile::Status::TooLarge);
    StoredGame loaded = SentinelGame();
    QCOMPARE(ReadGame(LoadGameFile(path), &loaded), GameFileContent::TooLarge);
    QVERIFY(loaded == SentinelGame());
    // And a save over it is refused rather than replace what was not read.
    QString error;
    QVERIFY(!SaveGameFile(path, LiveGame(GameInProgress(SavedGame::Level2)), &error));
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
    QCOMPARE(QFileInfo(path).size(), MaxIniFileSize + 1);
}

void TestGameFile::refusedWriteKeepsOldFile()
{
    const QString path = dir_.filePath(QStringLiteral("protege.vlm"));
    QVERIFY(SaveGameFile(path, LiveGame(GameInProgress(SavedGame::Level1)), nullptr));
    const QByteArray before = ReadBytes(path);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    QString error;
    QVERIFY(!SaveGameFile(path, LiveGame(GameInProgress(SavedGame::Level2)), &error));
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
    QCOMPARE(ReadBytes(path), before);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QTEST_APPLESS_MAIN(TestGameFile)
#include "tst_gamefile.moc"
