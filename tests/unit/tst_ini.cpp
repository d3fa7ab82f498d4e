// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An ini file on disk: read at once, written back whole and atomically, and never
// written where that would lose what was there (a file unread, read-only, too large,
// a folder in its place). The text's own rules are the core's (tests/core/test_ini.cpp).
#include "persistence/IniFile.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "support/Files.h"
#include "support/OtherUser.h"

namespace {

constexpr int Def = -99;

// A key changed in the file at path, and the save refused with the notice naming it.
bool SaveRefused(const QString &path)
{
    IniFile ini(path);
    ini.WriteInteger(QStringLiteral("Form1"), QStringLiteral("Gauche"), 6);
    QString error;
    return !ini.Save(&error) && error == QStringLiteral("Ne peut écrire dans ") + path;
}

} // namespace

class TestIni : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void missingFileReadsAsEmpty();
    void fileReadAndWritten();
    void loadAndSaveKeepsEveryByte_data();
    void loadAndSaveKeepsEveryByte();
    void onlySaveTouchesTheDisk();
    void qtStringsAreLatin1();
    void saveKeepsPermissions();
    void refusedWhenFolderCannotHoldFiles();
    void refusedReadOnlyFolderKeepsOldFile();
    void refusedReadOnlyFileKeepsOldFile();
    void refusedDirectoryInPlaceOfFile();
    void refusedUnreadableFileKeepsIt();
    void sizeLimit_data();
    void sizeLimit();

private:
    QTemporaryDir dir_;
};

void TestIni::missingFileReadsAsEmpty()
{
    const QString path = dir_.filePath(QStringLiteral("absent.ini"));
    const IniFile ini(path);
    QVERIFY(ini.NoFile());
    QVERIFY(!ini.TooLarge());
    QCOMPARE(ini.ReadInteger(QStringLiteral("Form1"), QStringLiteral("Gauche"), Def), Def);
    QVERIFY(ini.Content().isEmpty());
    QVERIFY(!QFile::exists(path)); // reading creates nothing
}

void TestIni::fileReadAndWritten()
{
    // The file's bytes are the text's; Save writes the text's bytes, and only them.
    const QString path = dir_.filePath(QStringLiteral("write.ini"));
    QVERIFY(WriteBytes(path, "; mes r\xe9glages\r\n[Form1]\r\nGauche=5\r\n"));
    IniFile ini(path);
    QVERIFY(!ini.NoFile());
    QCOMPARE(ini.ReadInteger(QStringLiteral("form1"), QStringLiteral("GAUCHE"), Def), 5);
    ini.WriteInteger(QStringLiteral("Form1"), QStringLiteral("Gauche"), -7);
    ini.WriteInteger(QStringLiteral("Autre"), QStringLiteral("k"), 3);
    QString error;
    QVERIFY(ini.Save(&error));
    QVERIFY(error.isEmpty());
    const QByteArray after("; mes r\xe9glages\r\n[Form1]\r\nGauche=-7\r\n[Autre]\r\nk=3\r\n");
    QCOMPARE(ReadBytes(path), after);
    QCOMPARE(ini.Content(), after);
    QCOMPARE(IniFile(path).ReadInteger(QStringLiteral("Autre"), QStringLiteral("k"), Def), 3);
}

void TestIni::loadAndSaveKeepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("mixed line ends, no final line end") << QByteArray("[A]\r\nk=1\nx\r\r\n  \n;c\r\n[B]");
    QTest::newRow("binary") << QByteArray("\0\xff\n\x80[\n=\r", 9);
    QTest::newRow("blank lines only") << QByteArray("\n\n\r\n");
    QTest::newRow("last line ending in a lone CR") << QByteArray("[A]\r\nk=1\r");
}

// From the disk and back: no byte lost between the file and the text (a NUL included).
void TestIni::loadAndSaveKeepsEveryByte()
{
    QFETCH(QByteArray, content);
    const QString path = dir_.filePath(QStringLiteral("same.ini"));
    QVERIFY(WriteBytes(path, content));
    IniFile ini(path);
    QVERIFY(ini.Save());
    QCOMPARE(ReadBytes(path), content);
}

void TestIni::onlySaveTouchesTheDisk()
{
    const QString path = dir_.filePath(QStringLiteral("many.ini"));
    QFile::remove(path);
    IniFile ini(path);
    for (int n = 1; n <= 3; ++n) {
        ini.WriteInteger(QStringLiteral("A"), QStringLiteral("carte%1").arg(n), n);
        ini.WriteInteger(QStringLiteral("B"), QStringLiteral("carte%1").arg(n), -n);
    }
    QVERIFY(!QFile::exists(path));
    QVERIFY(ini.Save());
    QCOMPARE(ReadBytes(path), QByteArray("[A]\ncarte1=1\ncarte2=2\ncarte3=3\n[B]\ncarte1=-1\ncarte2=-2\ncarte3=-3\n"));
}

// The file's Qt strings stand for its bytes read as Latin-1, one character a byte.
void TestIni::qtStringsAreLatin1()
{
    const QString path = dir_.filePath(QStringLiteral("latin1.ini"));
    QVERIFY(WriteBytes(path, "[\xc9t\xe9]\nnom=Ma\xeetre\n"));
    IniFile ini(path);
    QCOMPARE(ini.ReadString(QStringLiteral("été"), QStringLiteral("nom")), QStringLiteral("Maître"));
    QVERIFY(ini.HasSection(QStringLiteral("ÉTÉ")));
    QVERIFY(ini.HasKey(QStringLiteral("Été"), QStringLiteral("NOM")));
    QCOMPARE(ini.ReadString(QStringLiteral("Été"), QStringLiteral("absent"), QStringLiteral("def")),
             QStringLiteral("def"));
    // A key that is there but empty is its empty value, not the default.
    ini.WriteString(QStringLiteral("Été"), QStringLiteral("vide"), QString());
    QCOMPARE(ini.ReadString(QStringLiteral("Été"), QStringLiteral("vide"), QStringLiteral("def")), QString());
    ini.WriteString(QStringLiteral("Été"), QStringLiteral("nom"), QStringLiteral("Noël"));
    QVERIFY(ini.Save());
    QCOMPARE(ReadBytes(path), QByteArray("[\xc9t\xe9]\nnom=No\xebl\nvide=\n"));
}

void TestIni::saveKeepsPermissions()
{
    const QString path = dir_.filePath(QStringLiteral("perm.ini"));
    QVERIFY(WriteBytes(path, "[A]\nk=1\n"));
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, perms));
    IniFile ini(path);
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("k"), 2);
    QVERIFY(ini.Save());
    // The "user" bits depend on who runs the test; owner, group and other are the file's own.
    const QFileDevice::Permissions fileBits(0x7077);
    QCOMPARE(QFile::permissions(path) & fileBits, perms & fileBits);
    QCOMPARE(ReadBytes(path), QByteArray("[A]\nk=2\n"));
}

void TestIni::refusedWhenFolderCannotHoldFiles()
{
    // A regular file where the folder should be: nothing can be created there, root or not.
    QVERIFY(WriteBytes(dir_.filePath(QStringLiteral("fichier")), "x"));
    const QString saved = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    IniFile ini(QStringLiteral("fichier/vellomar.ini")); // relative: the message gives the full path
    ini.WriteInteger(QStringLiteral("Form1"), QStringLiteral("Gauche"), 1);
    QString error;
    const bool ok = ini.Save(&error);
    QDir::setCurrent(saved);
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + dir_.path() + QStringLiteral("/fichier/vellomar.ini"));
    QCOMPARE(ReadBytes(dir_.filePath(QStringLiteral("fichier"))), QByteArray("x"));
}

void TestIni::refusedReadOnlyFolderKeepsOldFile()
{
    QTemporaryDir locked;
    const QString path = locked.filePath(QStringLiteral("vellomar.ini"));
    QVERIFY(WriteBytes(path, "[Form1]\nGauche=5\n"));
    QVERIFY(QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString why;
    const std::optional<bool> refused = AsUserPermissionsStop(
        {locked.path(), path}, [&path] { return SaveRefused(path); }, &why);
    QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!refused)
        QSKIP(qPrintable(why));
    QVERIFY(*refused);
    QCOMPARE(ReadBytes(path), QByteArray("[Form1]\nGauche=5\n"));
    QCOMPARE(QDir(locked.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("vellomar.ini")});
}

void TestIni::refusedReadOnlyFileKeepsOldFile()
{
    // The rename would replace it even though it is marked read-only; the mark must win, for root too.
    const QString path = dir_.filePath(QStringLiteral("lecture seule.ini"));
    QVERIFY(WriteBytes(path, "[Form1]\nGauche=5\n"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    IniFile ini(path);
    ini.WriteInteger(QStringLiteral("Form1"), QStringLiteral("Gauche"), 6);
    QString error;
    QVERIFY(!ini.Save(&error));
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
    QCOMPARE(ReadBytes(path), QByteArray("[Form1]\nGauche=5\n"));
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("lecture seule.ini*")}, QDir::Files | QDir::Hidden).size(), 1);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestIni::refusedDirectoryInPlaceOfFile()
{
    const QString path = dir_.filePath(QStringLiteral("dossier.ini"));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/dedans")));
    IniFile ini(path);
    QVERIFY(ini.NoFile());
    QCOMPARE(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), Def), Def);
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("k"), 1);
    QString error;
    QVERIFY(!ini.Save(&error));
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
    QVERIFY(QFileInfo(path + QStringLiteral("/dedans")).isDir());
}

void TestIni::refusedUnreadableFileKeepsIt()
{
    // Saving what we could not read would replace the file by our few keys.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("illisible.ini"));
    QVERIFY(WriteBytes(path, "[Form1]\nGauche=5\n[Autre]\nk=1\n"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QString why;
    const std::optional<bool> refused = AsUserPermissionsStop(
        {folder.path(), path}, [&path] { return SaveRefused(path); }, &why);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!refused)
        QSKIP(qPrintable(why));
    QVERIFY(*refused);
    QCOMPARE(ReadBytes(path), QByteArray("[Form1]\nGauche=5\n[Autre]\nk=1\n"));
}

void TestIni::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("grows"); // a key added, rather than one changed in place
    QTest::addColumn<bool>("written");
    QTest::newRow("at the limit: read") << MaxIniFileSize << true << false << true;
    QTest::newRow("one byte over: left alone") << MaxIniFileSize + 1 << false << false << false;
    QTest::newRow("50 MB: left alone") << qint64(50) * 1000 * 1000 << false << false << false;
    // A write that would take it over the limit: the next start could not read it back.
    QTest::newRow("at the limit, a key added: left as it was") << MaxIniFileSize << true << true << false;
    QTest::newRow("just under, a key added: written") << MaxIniFileSize - 100 << true << true << true;
}

void TestIni::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QFETCH(bool, grows);
    QFETCH(bool, written);
    // A real entry first, then zero bytes up to the size.
    const QString path = dir_.filePath(QStringLiteral("gros.ini"));
    QVERIFY(WriteSparse(path, "[A]\nk=5\n", size));
    const QDateTime stamp = QFileInfo(path).lastModified();
    IniFile ini(path);
    QCOMPARE(IniFile::TooLarge(path), !read);
    QCOMPARE(ini.TooLarge(), !read);
    QCOMPARE(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), Def), read ? 5 : Def);
    ini.WriteInteger(QStringLiteral("A"), grows ? QStringLiteral("ajout") : QStringLiteral("k"), 6);
    QString error;
    QCOMPARE(ini.Save(&error), written);
    if (written) {
        QVERIFY(!IniFile::TooLarge(path));
        return;
    }
    // Writing our few keys would replace the whole file: refused, the file left as it was.
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
    QCOMPARE(QFileInfo(path).size(), size);
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
}

QTEST_APPLESS_MAIN(TestIni)
#include "tst_ini.moc"
