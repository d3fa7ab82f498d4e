// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not files: a FIFO, a device, a socket or a folder where the game
// expects a settings or game file. Nothing waits on them, and every reader of the
// game takes them as no file at all.
#include "cli/SolveCommand.h"
#include "formats/GameFile.h"
#include "persistence/IniFile.h"
#include "persistence/RegularFile.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsSession.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/FifoWatchdog.h"
#include "support/Files.h"
#include "support/StoredGames.h"

namespace {

// Turns the status into text, so that the data table can hold plain strings and a failed
// comparison prints a readable word.
QString StatusName(FileReadStatus status)
{
    // Without a default branch, compilers can warn when an enumerator has no case. The "?" after
    // the switch matches no expected status, so an unknown value fails the test.
    switch (status) {
    case FileReadStatus::Read: return QStringLiteral("read");
    case FileReadStatus::Absent: return QStringLiteral("absent");
    case FileReadStatus::NotRegular: return QStringLiteral("not regular");
    case FileReadStatus::TooLarge: return QStringLiteral("too large");
    case FileReadStatus::Unreadable: return QStringLiteral("unreadable");
    }
    return QStringLiteral("?");
}

// A Unix socket bound at path, kept open while the test runs.
int BindSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The zero fill also supplies the terminating zero of the path copied in below.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // Uses >= rather than > because a path as long as sun_path would leave no room for its
    // terminating zero.
    if (fd < 0 || std::size_t(bytes.size()) >= sizeof(address.sun_path))
        return -1;
    std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
    // The caller owns the returned descriptor: Make() stores it in socket_ and cleanup() closes
    // it.
    return ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 ? fd : -1;
}

} // namespace

// Puts one kind of thing at a path in a fresh temporary folder, then lets the code under test read
// it while a FifoWatchdog tells whether the read got stuck. whatLiesThere() checks ReadRegularFile
// itself, status and size. readersTakeItAsNoFile() goes through the game file, settings and
// --solve readers, and checks that the path still holds no regular file afterwards.
class TestRegularFile : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each data row, so nothing made for one row is seen
    // by the next.
    void init();
    void cleanup();
    void whatLiesThere_data();
    void whatLiesThere();
    void readersTakeItAsNoFile_data();
    void readersTakeItAsNoFile();

private:
    // Puts a thing of that kind at path; for a FIFO, path is the FIFO.
    bool Make(const QString &kind, const QString &path);
    // Held by pointer so that each row can get a new folder; resetting it deletes the folder and
    // its contents.
    std::unique_ptr<QTemporaryDir> dir_;
    // -1 means no socket is open; only the "socket" kind sets it.
    int socket_ = -1;
};

void TestRegularFile::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestRegularFile::cleanup()
{
    // 0 is a valid descriptor, hence the >= test.
    if (socket_ >= 0)
        ::close(socket_);
    // Descriptor numbers are reused, so a stale one would make the next cleanup() close something
    // else.
    socket_ = -1;
    dir_.reset();
}

// Returns false when the thing cannot be made and also for an unknown kind, so a misspelt row
// fails at once instead of testing an empty path.
bool TestRegularFile::Make(const QString &kind, const QString &path)
{
    if (kind == "fifo")
        return MakeFifo(path);
    if (kind == "folder")
        return QDir().mkpath(path);
    // Stores the descriptor even on failure: -1 then gives false and leaves cleanup() nothing to
    // close.
    if (kind == "socket")
        return (socket_ = BindSocket(path)) >= 0;
    // The path becomes a symbolic link to the device, so these rows also depend on the link being
    // followed.
    if (kind.startsWith("/dev/"))
        return QFile::link(kind, path);
    if (kind == "link to a fifo")
        return MakeFifo(path + ".fifo") && QFile::link(path + ".fifo", path);
    if (kind == "link to a file")
        return WriteBytes(path + ".vrai", "[A]\nk=1\n") && QFile::link(path + ".vrai", path);
    if (kind == "file")
        return WriteBytes(path, "[A]\nk=1\n");
    if (kind == "empty file")
        return WriteBytes(path, QByteArray());
    // The limit is inclusive: a file of exactly MaxIniFileSize bytes is read, one byte more is too
    // large.
    if (kind == "file at the limit")
        return WriteSparse(path, "[A]\nk=1\n", MaxIniFileSize);
    if (kind == "file over the limit")
        return WriteSparse(path, "[A]\nk=1\n", MaxIniFileSize + 1);
    // Writes a plain file where the path needs a folder, so nothing can exist at the path itself.
    if (kind == "below a file")
        return WriteBytes(QFileInfo(path).path(), "un fichier");
    // "nothing" succeeds without making anything; any other word left at this point is unknown.
    return kind == "nothing";
}

void TestRegularFile::whatLiesThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("size");
    // The text "[A]\nk=1\n" has 4 + 4 = 8 bytes, counting both line ends.
    QTest::newRow("a file") << "file"
                            << "read" << 8;
    QTest::newRow("an empty file") << "empty file"
                                   << "read" << 0;
    QTest::newRow("a link to a file") << "link to a file"
                                      << "read" << 8;
    QTest::newRow("a file at the limit") << "file at the limit"
                                         << "read" << int(MaxIniFileSize);
    // Size 0 means that no part of a refused file is handed back, not even its beginning.
    QTest::newRow("a file over the limit") << "file over the limit"
                                           << "too large" << 0;
    QTest::newRow("nothing") << "nothing"
                             << "absent" << 0;
    QTest::newRow("below a file") << "below a file"
                                  << "absent" << 0;
    QTest::newRow("a folder") << "folder"
                              << "not regular" << 0;
    QTest::newRow("a FIFO") << "fifo"
                            << "not regular" << 0;
    QTest::newRow("a link to a FIFO") << "link to a fifo"
                                      << "not regular" << 0;
    QTest::newRow("a socket") << "socket"
                              << "not regular" << 0;
    // Reading this device gives no bytes, just like an empty file, so only the status tells the
    // two apart.
    QTest::newRow("the null device") << "/dev/null"
                                     << "not regular" << 0;
    // This device never reports an end, so a reader that waited for one would not return.
    QTest::newRow("an endless device") << "/dev/zero"
                                       << "not regular" << 0;
}

void TestRegularFile::whatLiesThere()
{
    QFETCH(QString, kind);
    QFETCH(QString, status);
    QFETCH(int, size);
    // Only "below a file" needs a parent part in the path: Make() turns "fichier" into a plain
    // file.
    const QString path = dir_->filePath(kind == "below a file" ? "fichier/partie.vlm" : "partie.vlm");
    QVERIFY(Make(kind, path));
    // Started before the read, so that it is already watching if the read blocks. Rows without a
    // FIFO give it a name at which nothing was made.
    FifoWatchdog watchdog(kind.contains("fifo") ? path : dir_->filePath("aucune"));
    const FileBytes file = ReadRegularFile(path, MaxIniFileSize);
    QVERIFY2(!watchdog.Finish(), "the read waited on the FIFO");
    QCOMPARE(StatusName(file.status), status);
    QCOMPARE(file.bytes.size(), size);
}

// Each reader of the game on a FIFO, a device or a folder where its file should
// be: it returns at once and takes it as no file (a game file "does not exist",
// the settings read as their defaults), and what lies there is never replaced.
void TestRegularFile::readersTakeItAsNoFile_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("result");
    // Three kinds times three readers give nine rows; the expected result depends on the reader
    // alone.
    for (const char *kind : {"fifo", "/dev/null", "folder"}) {
        const QByteArray k(kind);
        QTest::newRow(("game file, " + k).constData()) << "game file" << kind << "missing";
        QTest::newRow(("settings, " + k).constData()) << "settings" << kind << "defaults, write refused";
        // The result joins the exit status, 2, to the end of the error message.
        QTest::newRow(("--solve, " + k).constData()) << "--solve" << kind << "2 n'existe pas.";
    }
}

void TestRegularFile::readersTakeItAsNoFile()
{
    QFETCH(QString, reader);
    QFETCH(QString, kind);
    QFETCH(QString, result);
    const QString path = dir_->filePath(QStringLiteral("vellomar.ini"));
    QVERIFY(Make(kind, path));
    const QFileInfo before(path);
    QString got;
    {
        // The inner block ends the watchdog before the path is examined again below.
        FifoWatchdog watchdog(kind == "fifo" ? path : dir_->filePath("aucune"));
        if (reader == "game file") {
            // Filled with known values, so the comparison after the read shows that a missing file
            // leaves the caller's game untouched.
            StoredGame game = SentinelGame();
            const GameFileContent content = ReadGame(LoadGameFile(path), &game);
            got = content == GameFileContent::Missing ? QStringLiteral("missing") : QStringLiteral("other");
            QVERIFY(game == SentinelGame());
        } else if (reader == "settings") {
            // As the windows read and write them: their keys at start, one write at the end.
            StoredGame game;
            SettingsSession session(path);
            // Join() returns the number that Leave() needs below to name the same member.
            const int member = session.Join([](IniFile &) {});
            const MainWindowSettings s = LoadMainSettings(session.Read(), MainWindowSettings{}, &game);
            QString error;
            const bool written = session.Leave(
                member,
                [&](IniFile &ini) {
                    // Changes left from 0 to 40, so the refused write is one that had something
                    // new to store.
                    MainWindowSettings changed = s;
                    changed.left = 40;
                    WriteMainSettings(ini, changed, game);
                },
                &error);
            // Three fields at their expected defaults stand for the whole settings. The outcome of
            // the write is appended, so a single string checks both.
            got = (s.sauvAuto == false && s.left == 0 && s.width == 800 ? QStringLiteral("defaults")
                                                                        : QStringLiteral("read"))
                + (written ? QStringLiteral(", written") : QStringLiteral(", write refused"));
            QCOMPARE(error, "Ne peut écrire dans " + path);
        } else {
            QString out, err;
            QTextStream outStream(&out), errStream(&err);
            const int status = RunSolveCommand(path, outStream, errStream);
            // An unexpected message is appended in full, so that a failed comparison shows it.
            got = QString::number(status) + (err.endsWith(" n'existe pas.\n") ? " n'existe pas." : " " + err);
            QVERIFY(out.isEmpty());
        }
        QVERIFY2(!watchdog.Finish(), "the reader waited on the FIFO");
    }
    QCOMPARE(got, result);
    const QFileInfo after(path);
    // Saving by replacing the path would leave a regular file here, even where a link to a device
    // had been.
    QCOMPARE(after.isFile(), false);
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
}

// Runs the tests with a core application object but no window system, so no display is needed.
QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regular_file.moc"
