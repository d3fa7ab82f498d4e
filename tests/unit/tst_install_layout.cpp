// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its wave files and help file, and where the player's
// files go, for a copy run from its own folder and for an installed copy.
#include "persistence/InstallLayout.h"
#include "persistence/SettingsFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "support/Files.h"
#include "support/OtherUser.h"

// Builds small folder trees in temporary folders and checks what the lookup answers for a program
// path in each: where the wave and help files are, whether the copy counts as installed, and
// whether the player's files go beside the program. Qt Test runs a test once per row of the slot
// with the same name plus _data, and Make() first turns the row's entries into real files. Marks
// beside the program win over share/vellomar one level up, and the program's own folder is the
// answer when neither is found. The last test asks about the running test program instead.
class TestInstallLayout : public QObject {
    Q_OBJECT
private slots:
    void dataFolder_data();
    void dataFolder();
    void playerFilesBesideProgram_data();
    void playerFilesBesideProgram();
    void runningTestFindsItsOwnFolder();

private:
    // Files named relative to a fresh temporary folder; a name ending in '/' is a folder.
    static bool Make(const QString &root, const QStringList &entries)
    {
        for (const QString &entry : entries) {
            const QString path = root + u'/' + entry;
            // The final slash alone separates "usr/share/vellomar/", a folder, from
            // "usr/share/vellomar", a file. Each file holds the single byte x, wave files
            // included, so no row can depend on real sound data.
            if (entry.endsWith(u'/')) {
                // mkpath() also succeeds on a folder already there, so entries can share parents.
                if (!QDir().mkpath(path))
                    return false;
            } else if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !WriteBytes(path, "x")) {
                return false;
            }
        }
        return true;
    }
};

void TestInstallLayout::dataFolder_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("program");  // relative to the temporary folder
    QTest::addColumn<QString>("expected"); // the same; ends with '/'
    QTest::addColumn<bool>("installed");
    QTest::newRow("build folder: waves beside")
        << QStringList{"bin/vellomar", "bin/clic.wav", "bin/vellomar.HLP"} << "bin/vellomar"
        << "bin/" << false;
    QTest::newRow("a wave file is enough") << QStringList{"jeu/vellomar", "jeu/perdu.wav"} << "jeu/vellomar"
                                           << "jeu/" << false;
    QTest::newRow("the help file is enough") << QStringList{"jeu/vellomar", "jeu/vellomar.HLP"} << "jeu/vellomar"
                                             << "jeu/" << false;
    // share/vellomar/ is there as a decoy: were patience.HLP not taken as a mark, the answer would
    // be the share folder and true.
    QTest::newRow("help named after a renamed program")
        << QStringList{"jeu/patience", "jeu/patience.HLP", "share/vellomar/"} << "jeu/patience"
        << "jeu/" << false;
    QTest::newRow("installed") << QStringList{"usr/bin/vellomar", "usr/share/vellomar/clic.wav"} << "usr/bin/vellomar"
                               << "usr/share/vellomar/" << true;
    // The folder is enough by itself; its wave files may be absent.
    QTest::newRow("installed, empty share folder")
        << QStringList{"usr/bin/vellomar", "usr/share/vellomar/"} << "usr/bin/vellomar"
        << "usr/share/vellomar/" << true;
    QTest::newRow("beside wins over share")
        << QStringList{"usr/bin/vellomar", "usr/bin/gagne.wav", "usr/share/vellomar/gagne.wav"} << "usr/bin/vellomar"
        << "usr/bin/" << false;
    QTest::newRow("another program's help is not a mark")
        << QStringList{"usr/bin/vellomar", "usr/bin/autre.HLP", "usr/share/vellomar/"} << "usr/bin/vellomar"
        << "usr/share/vellomar/" << true;
    // The entry has the right name but is a folder, so the search must go on to share/vellomar/.
    QTest::newRow("a folder named like a wave file is not a mark")
        << QStringList{"usr/bin/vellomar", "usr/bin/clic.wav/", "usr/share/vellomar/"} << "usr/bin/vellomar"
        << "usr/share/vellomar/" << true;
    QTest::newRow("nothing anywhere") << QStringList{"bin/vellomar"} << "bin/vellomar"
                                      << "bin/" << false;
    // The reverse case: a plain file in the share folder's place does not make an installed copy.
    QTest::newRow("share/vellomar is a file")
        << QStringList{"usr/bin/vellomar", "usr/share/vellomar"} << "usr/bin/vellomar"
        << "usr/bin/" << false;
}

void TestInstallLayout::dataFolder()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QFETCH(bool, installed);
    QTemporaryDir dir;
    QVERIFY(Make(dir.path(), entries));
    // The comparison is of text, so the final '/' of "bin/" counts: filePath() keeps it, and
    // DataFolderFor() must return it.
    QCOMPARE(DataFolderFor(dir.filePath(program)), dir.filePath(expected));
    QCOMPARE(IsInstalledCopy(dir.filePath(program)), installed);
}

void TestInstallLayout::playerFilesBesideProgram_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("readOnly"); // the program's folder made read-only
    QTest::addColumn<bool>("beside");
    QTest::newRow("a copy in a writable folder")
        << QStringList{"jeu/vellomar", "jeu/clic.wav"} << "jeu/vellomar" << false << true;
    QTest::newRow("a bare program in a writable folder")
        << QStringList{"jeu/vellomar"} << "jeu/vellomar" << false << true;
    // Root, or a prefix under the home folder: writable, and still not beside an installed program.
    QTest::newRow("installed in a writable prefix")
        << QStringList{"usr/bin/vellomar", "usr/share/vellomar/clic.wav"} << "usr/bin/vellomar" << false << false;
    // The same tree as the first row; only the folder's permissions turn the answer from true to
    // false.
    QTest::newRow("a copy in a read-only folder")
        << QStringList{"jeu/vellomar", "jeu/clic.wav"} << "jeu/vellomar" << true << false;
}

void TestInstallLayout::playerFilesBesideProgram()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, program);
    QFETCH(bool, readOnly);
    QFETCH(bool, beside);
    QTemporaryDir dir;
    QVERIFY(Make(dir.path(), entries));
    const QString path = dir.filePath(program);
    const QString folder = QFileInfo(path).absolutePath();
    // Without the write bit no file can be created in the folder, while read and execute still let
    // it be listed and entered.
    if (readOnly)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // The folders down to the program handed over too, for the other user to reach it.
    QStringList paths{dir.path()};
    // Climbs from the program's folder and stops short of the temporary folder, already in the
    // list: for usr/bin/vellomar it adds usr/bin, then usr.
    for (QString part = folder; part.size() > dir.path().size(); part = QFileInfo(part).path())
        paths << part;
    QString why;
    // The comparison is made inside the callback, so the result has three cases: empty when the
    // check could not be run, false for a wrong answer, true for the expected one.
    const std::optional<bool> found = AsUserPermissionsStop(
        paths, [&path, beside] { return PlayerFilesBesideProgram(path) == beside; }, &why);
    // Write permission returns before QSKIP and QVERIFY, which can both leave the function, so
    // that the temporary folder can be emptied when dir goes out of scope.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!found)
        QSKIP(qPrintable(why));
    QVERIFY(*found);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestInstallLayout::runningTestFindsItsOwnFolder()
{
    // The test programs lie in the build tree, with no share folder above them.
    QCOMPARE(ProgramPath(), QCoreApplication::applicationFilePath());
    QCOMPARE(DataFolder(), QCoreApplication::applicationDirPath() + u'/');
}

// A QCoreApplication without a GUI: the last test needs one for applicationFilePath().
QTEST_GUILESS_MAIN(TestInstallLayout)
#include "tst_install_layout.moc"
