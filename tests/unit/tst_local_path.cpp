// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File names that are not UTF-8: kept byte for byte from the system and back, shown
// readably, and the files behind them read, written and found like any other.
#include "persistence/AtomicWrite.h"
#include "persistence/IniFile.h"
#include "persistence/InstallLayout.h"
#include "persistence/LocalPath.h"
#include "persistence/RegularFile.h"
#include "persistence/SettingsFile.h"
#include <QTemporaryDir>
#include <QtTest>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool MakeFile(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

QList<QByteArray> Entries(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    while (const dirent *entry = dir ? ::readdir(dir) : nullptr)
        if (QByteArray(entry->d_name) != "." && QByteArray(entry->d_name) != "..")
            names << QByteArray(entry->d_name);
    if (dir)
        ::closedir(dir);
    return names;
}

// A temporary folder removed by its bytes at the end: Qt's own removal would look for
// the names it misreads, and leave them.
class ByteFolder {
public:
    ByteFolder() : path_(QFile::encodeName(dir_.path())) { dir_.setAutoRemove(false); }
    ~ByteFolder()
    {
        ::nftw(
            path_.constData(), [](const char *name, const struct stat *, int, FTW *) { return ::remove(name); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    const QByteArray &Path() const { return path_; }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};

} // namespace

class TestLocalPath : public QObject {
    Q_OBJECT
private slots:
    void bytesComeBackWhole_data();
    void bytesComeBackWhole();
    void shownReadably();
    void filesFoundByTheirBytes();
    void atomicWriteKeepsModeAndLeavesNothing();
};

void TestLocalPath::bytesComeBackWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8"); // valid UTF-8: read exactly as Qt reads it
    QTest::newRow("ASCII") << QByteArray("/tmp/partie.vlm") << true;
    QTest::newRow("UTF-8 accents") << QByteArray("/tmp/léa/été.vlm") << true;
    QTest::newRow("a character past U+FFFF") << QByteArray("/tmp/\xF0\x9F\x82\xA1") << true;
    QTest::newRow("a Latin-1 é") << QByteArray("/tmp/partie-\xE9.vlm") << false;
    QTest::newRow("0xFF") << QByteArray("/tmp/\xFF") << false;
    QTest::newRow("a cut sequence at the end") << QByteArray("/tmp/a\xE2\x82") << false;
    QTest::newRow("a byte not UTF-8 after a character past U+FFFF") << QByteArray("\xF0\x9F\x82\xA1\xA1") << false;
    QTest::newRow("UTF-8 of a surrogate") << QByteArray("\xED\xB3\xBF") << false;
}

void TestLocalPath::bytesComeBackWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString path = PathFromBytes(bytes);
    QCOMPARE(PathBytes(path), bytes);
    if (utf8)
        QCOMPARE(path, QString::fromUtf8(bytes));
    else
        QVERIFY(!path.contains(QChar::ReplacementCharacter));
    // Text taken from a name keeps its bytes too: the folder, the name, a new extension.
    QCOMPARE(PathBytes(path + QStringLiteral(".ini")), bytes + ".ini");
}

void TestLocalPath::shownReadably()
{
    QCOMPARE(ReadableLocalPath(PathFromBytes("/tmp/été-\xE9\x1B.vlm")), QStringLiteral("/tmp/été-\\xE9\\x1B.vlm"));
}

void TestLocalPath::filesFoundByTheirBytes()
{
    const ByteFolder dir;
    const QByteArray folder = dir.Path() + "/jeu-\xE9\xFF";
    QVERIFY(::mkdir(folder.constData(), 0755) == 0);
    const QString program = PathFromBytes(folder + "/vellomar");
    QVERIFY(MakeFile(folder + "/clic.wav", "RIFF"));

    // The settings beside the program, in a folder Qt would misname.
    QVERIFY(PlayerFilesBesideProgram(program));
    const QString settings = SettingsFilePathFor(program, true, {});
    QCOMPARE(PathBytes(settings), folder + "/vellomar.ini");
    {
        IniFile ini(settings);
        QVERIFY(ini.NoFile());
        ini.WriteInteger(QStringLiteral("Form1"), QStringLiteral("SauvAuto"), 1);
        QString error;
        QVERIFY2(ini.Save(&error), qPrintable(error));
    }
    QCOMPARE(ReadRegularFile(settings, MaxIniFileSize).bytes, QByteArray("[Form1]\nSauvAuto=1\n"));
    QCOMPARE(IniFile(settings).ReadInteger(QStringLiteral("Form1"), QStringLiteral("SauvAuto"), 0), 1);
    QVERIFY(!IniFile::TooLarge(settings));

    // Refused, the notice names the folder readably.
    QVERIFY(::chmod((folder + "/vellomar.ini").constData(), 0444) == 0);
    IniFile locked(settings);
    locked.WriteInteger(QStringLiteral("Form1"), QStringLiteral("SauvAuto"), 0);
    QString error;
    QVERIFY(!locked.Save(&error));
    QVERIFY2(error.endsWith(QStringLiteral("/jeu-\\xE9\\xFF/vellomar.ini")), qPrintable(error));
}

void TestLocalPath::atomicWriteKeepsModeAndLeavesNothing()
{
    const ByteFolder dir;
    const QByteArray folder = dir.Path();
    const QString path = PathFromBytes(folder + "/partie-\xFF.vlm");

    QVERIFY(WriteFileAtomically(path, "un"));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status { };
    QVERIFY(PathStatus(path, &status));
    QCOMPARE(status.st_mode & 0777, 0666 & ~mask);

    QVERIFY(::chmod((folder + "/partie-\xFF.vlm").constData(), 0640) == 0);
    QVERIFY(WriteFileAtomically(path, "deux"));
    QVERIFY(PathStatus(path, &status));
    QCOMPARE(status.st_mode & 0777, mode_t(0640));
    QCOMPARE(ReadRegularFile(path, 100).bytes, QByteArray("deux"));
    QCOMPARE(Entries(folder), QList<QByteArray>{"partie-\xFF.vlm"});

    // A folder that cannot be written: refused, nothing changed or left behind.
    const QString elsewhere = PathFromBytes(folder + "/absent/partie.vlm");
    QVERIFY(!WriteFileAtomically(elsewhere, "trois"));
    QCOMPARE(Entries(folder), QList<QByteArray>{"partie-\xFF.vlm"});
}

QTEST_GUILESS_MAIN(TestLocalPath)
#include "tst_local_path.moc"
