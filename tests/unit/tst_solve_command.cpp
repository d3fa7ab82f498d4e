// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vellomar --solve FILE: the verdict line, the pairs, the exit status, and files
// read as the game reads them.
#include "cli/SolveCommand.h"
#include "formats/FileNotices.h"
#include "formats/GameFile.h"
#include "language/GameLanguage.h"
#include "language/Translated.h"
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include "support/Boards.h"
#include "support/FifoWatchdog.h"
#include "support/Files.h"
#include "support/SettingsFiles.h"
#include "support/SolverBoards.h"
#include <QtTest>

namespace {

// The status starts at -1, which is none of the three a test expects (0, 1 or 2), so a Run that
// was never filled in cannot pass. The output is kept as lines and the errors as one text, whose
// final newline is compared too.
struct Run {
    int status = -1;
    QStringList out;
    QString err;
};

// Runs the command in this process, on streams over two strings. QTextStream appends to a QString
// directly, so both can be read without a flush. Skipping empty parts drops the piece after the
// last newline: a verdict and one pair give two entries, not three.
Run SolveFile(const QString &path)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    Run r;
    r.status = RunSolveCommand(path, outStream, errStream);
    r.out = out.split(u'\n', Qt::SkipEmptyParts);
    r.err = err;
    return r;
}

} // namespace

class TestSolveCommand : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data();
    void verdicts();
    void winningPairsListed();
    void settingsFileWithAutoSave();
    void verdictWordsWhateverTheLanguage();
    void unreadable_data();
    void unreadable();

private:
    // Shared by the tests of the class and deleted with it; names used by several data rows meet
    // the file of the row before.
    QTemporaryDir dir_;
};

void TestSolveCommand::verdicts_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("damage"); // "section key value" changed in the file after it was written
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("pairs");
    // Spent cards and a lone ace in the reserve do not matter once the tableau is empty: the
    // sequence is empty and the verdict stands alone.
    QTest::newRow("won game") << " ; 1 400 400 0 ; !" << QString() << 0 << "gagnable" << 0;
    QTest::newRow("one pair to win") << "1 | 14" << QString() << 0 << "gagnable" << 1;
    // The four aces share one column, so no ace can find a partner outside it; the two and its
    // partner could still pair, but that does not help.
    QTest::newRow("lost game") << "1 14 27 40 | 2 | 15" << QString() << 1 << "perdue" << 0;
    // A code without a picture reads as an empty slot, as the game opens it: the
    // ace of clubs above it can never be freed.
    QTest::newRow("damaged code") << "1 | 14"
                                  << "nCardArray carte7 99" << 1 << "perdue" << 0;
    // A column has six slots, so the 14 that opens the second column is carte7. With its free flag
    // cleared, the only possible pair is gone.
    QTest::newRow("damaged flag") << "1 | 14"
                                  << "sCarteLibre carte7 0" << 1 << "perdue" << 0;
    // A flag of 257 still counts as won. A won game takes no clicks, so the two aces left on the
    // tableau can no longer be paired.
    QTest::newRow("damaged won flag") << "1 | 14"
                                      << "Form1 Cgagne 257" << 1 << "perdue" << 0;
}

// The file is written whole first and damaged afterwards through IniFile, so the damage is one
// changed value in an otherwise good game.
void TestSolveCommand::verdicts()
{
    QFETCH(QString, board);
    QFETCH(QString, damage);
    QFETCH(int, status);
    QFETCH(QString, verdict);
    QFETCH(int, pairs);
    RecordingPort port;
    const BoardState b = BoardFromText(board.toStdString());
    const QString path = dir_.filePath(QStringLiteral("partie.vlm"));
    // The rows share this name; removing the file keeps one row's damage out of the next.
    QFile::remove(path);
    QVERIFY(WriteGameFile(path, b, nullptr));
    if (!damage.isEmpty()) {
        // "nCardArray carte7 99" splits into the section, the key and the number to write.
        const QStringList d = damage.split(u' ');
        IniFile ini(path);
        ini.WriteInteger(d[0], d[1], d[2].toInt());
        QVERIFY(ini.Save());
    }
    const Run r = SolveFile(path);
    QCOMPARE(r.status, status);
    // value(0) gives an empty string when nothing was printed, so a silent command fails here
    // instead of indexing out of range.
    QCOMPARE(r.out.value(0), verdict);
    QCOMPARE(r.out.size(), 1 + pairs);
    QVERIFY(r.err.isEmpty());
}

// Checks the printed pairs in two ways: the names must match the cards in the printed slots, and
// the pairs, played in the printed order, must win the game.
void TestSolveCommand::winningPairsListed()
{
    BoardState b = HandDealtLevel1Board(true);
    const QString path = dir_.filePath(QStringLiteral("niveau1.vlm"));
    QVERIFY(WriteGameFile(path, b, nullptr));
    const Run r = SolveFile(path);
    QCOMPARE(r.status, SolveWinnable);
    QCOMPARE(r.out.value(0), QStringLiteral("gagnable"));
    std::vector<SolverPair> pairs;
    // "1 7 As de Trèfle et As de Carreau" gives the slots 1 and 7 and the two names on either side
    // of " et ".
    const QRegularExpression line(QStringLiteral("^(\\d+) (\\d+) (.+) et (.+)$"));
    for (const QString &text : r.out.mid(1)) {
        const QRegularExpressionMatch m = line.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const int a = m.captured(1).toInt(), c = m.captured(2).toInt();
        // The board is still as dealt here, since the pairs are played after the loop; each slot
        // therefore still holds the card it was printed with.
        QCOMPARE(m.captured(3), Translated(CardName(b.nCardArray[a])));
        QCOMPARE(m.captured(4), Translated(CardName(b.nCardArray[c])));
        pairs.push_back({a, c});
    }
    RecordingPort port;
    // A card whose sprite is hidden cannot be played, so every slot is shown before the replay.
    for (int s = 1; s <= SlotCount; ++s)
        b.Shown[s] = 1;
    // An empty string means that the pairs were accepted and the game was won; otherwise the text
    // says what went wrong.
    QCOMPARE(PlayPairs(b, port, pairs), std::string());
}

// A settings file is read as at start-up: its board only with the automatic save on.
void TestSolveCommand::settingsFileWithAutoSave()
{
    RecordingPort port;
    const BoardState b = BoardFromText("1 | 14");
    const QString path = dir_.filePath(QStringLiteral("vellomar.ini"));
    MainWindowSettings s;
    // With this off, the command refuses a settings file even if it holds cards, as a row of
    // unreadable_data() shows.
    s.sauvAuto = true;
    QVERIFY(SaveMainSettings(path, s, b, nullptr));
    const Run r = SolveFile(path);
    QCOMPARE(r.status, SolveWinnable);
    QCOMPARE(r.out, (QStringList{"gagnable", "1 7 As de Trèfle et As de Carreau"}));
}

// Scripts read the verdict and the status: English changes only the cards' names.
void TestSolveCommand::verdictWordsWhateverTheLanguage()
{
    const QString winnable = dir_.filePath(QStringLiteral("gagnable.vlm"));
    const QString lost = dir_.filePath(QStringLiteral("perdue.vlm"));
    QVERIFY(WriteGameFile(winnable, BoardFromText("1 | 14"), nullptr));
    QVERIFY(WriteGameFile(lost, BoardFromText("1 14 27 40 | 2 | 15"), nullptr));
    SetGameLanguage(Language::English);
    const Run won = SolveFile(winnable);
    const Run none = SolveFile(lost);
    const Run missing = SolveFile(dir_.filePath(QStringLiteral("absente.vlm")));
    // The language is global. French comes back before the first check, because a failed QCOMPARE
    // leaves the function at once and would leave English to the tests that follow.
    SetGameLanguage(Language::French);
    QCOMPARE(won.status, SolveWinnable);
    QCOMPARE(won.out, (QStringList{"gagnable", "1 7 Ace of Clubs and Ace of Diamonds"}));
    QCOMPARE(none.status, SolveLost);
    QCOMPARE(none.out, QStringList{"perdue"});
    QCOMPARE(missing.status, SolveUnreadable);
    // Notices on the error output do follow the language, down to the colon, which has no space
    // before it in English.
    QVERIFY2(missing.err.startsWith(QStringLiteral("vellomar: The file ")), qPrintable(missing.err));
}

// What the game refuses to open, --solve refuses too, with the game's own words:
// status 2, nothing on the output, the notice on the error output.
void TestSolveCommand::unreadable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no such file; "<fifo>": a FIFO
    QTest::addColumn<QString>("message");    // "%1": the path, as the game's notices show it
    const QString missing = QStringLiteral("vellomar : Le fichier %1 n'existe pas.\n");
    const QString noGame = QStringLiteral("vellomar : Le fichier %1 ne contient pas de partie Vellomar.\n");
    // A null name stands for a command line without a file.
    QTest::newRow("no file name") << QString() << QByteArray()
                                  << "vellomar : --solve attend un fichier de partie (vellomar --solve FICHIER)\n";
    QTest::newRow("missing file") << "absent.vlm" << QByteArray() << missing;
    // "." is the temporary folder itself; the null content keeps the test from writing anything
    // there.
    QTest::newRow("a folder") << "." << QByteArray() << missing;
    QTest::newRow("a FIFO") << "tube.vlm" << QByteArray("<fifo>") << missing;
    // QByteArray("") is empty but not null, so this file does get created.
    QTest::newRow("empty file") << "vide.vlm" << QByteArray("") << noGame;
    QTest::newRow("text") << "Lisez-moi.txt" << QByteArray("Bonjour,\nrien à voir = ici.\n") << noGame;
    // The length is given because the bytes include zeros, at which a plain C string would end.
    QTest::newRow("garbage") << "bruit.vlm" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[]=\xff", 20) << noGame;
    // The content begins like a real game, so the size alone is the ground for refusal.
    QTest::newRow("2 MiB") << "gros.vlm" << ("[nCardArray]\ncarte1=1\n" + QByteArray(2 * 1024 * 1024, ' '))
                           << QStringLiteral("vellomar : Le fichier %1 est trop volumineux pour être lu.\n");
    QTest::newRow("settings with no board")
        << "sans.ini" << QByteArray("[Form1]\nSauvAuto=1\nGauche=0\n[Temporise]\ntempo=2\n") << noGame;
    // The capitals show that the extension is recognised in any case. This message holds the path
    // ready-made, without "%1", and so keeps its capitals.
    QTest::newRow("settings without the automatic save")
        << "Sans.INI" << QByteArray("[Form1]\nSauvAuto=0\n[nCardArray]\ncarte1=1\n")
        << QStringLiteral("vellomar : ") + dir_.filePath("Sans.INI")
            + " ne contient pas de partie (sauvegarde automatique désactivée)\n";
}

void TestSolveCommand::unreadable()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // Joined to the folder, a null name would give the folder's own path and test another row's
    // case.
    const QString path = name.isNull() ? QString() : dir_.filePath(name);
    if (content == "<fifo>")
        QVERIFY(MakeFifo(path));
    else if (!content.isNull())
        QVERIFY(WriteBytes(path, content));
    // Set up before the command runs, since a read from a FIFO without a writer would block the
    // test for good. The other rows give it a name at which no file exists.
    FifoWatchdog watchdog(content == "<fifo>" ? path : dir_.filePath("aucune"));
    const Run r = SolveFile(path);
    QVERIFY2(!watchdog.Finish(), "--solve waited on the FIFO");
    QCOMPARE(r.status, SolveUnreadable);
    QVERIFY(r.out.isEmpty());
    // Notices show the path in lower case. A message without "%1" is compared as it stands, as
    // arg() would find no place for the path.
    QCOMPARE(r.err, message.contains("%1") ? message.arg(path.toLower()) : message);
}

QTEST_GUILESS_MAIN(TestSolveCommand)
#include "tst_solve_command.moc"
