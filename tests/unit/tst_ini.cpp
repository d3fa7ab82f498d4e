#include "persistence/IniFile.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "support/Files.h"

namespace {

bool IsRoot() { return geteuid() == 0; }

constexpr int Def = -99;

} // namespace

class TestIni : public QObject {
    Q_OBJECT
private slots:
    void readInteger_data();
    void readInteger();
    void write_data();
    void write();
    void loadAndSaveKeepsEveryByte_data();
    void loadAndSaveKeepsEveryByte();
    void manyWritesInOneSave();
    void textValues_data();
    void textValues();
    void saveKeepsPermissions();
    void refusedWhenFolderCannotHoldFiles();
    void refusedReadOnlyFolderKeepsOldFile();
    void refusedReadOnlyFileKeepsOldFile();
    void refusedDirectoryInPlaceOfFile();
    void refusedUnreadableFileKeepsIt();
    void keysAddedThenWrittenAgain();
    void hasKey_data();
    void hasKey();
    void sizeLimit_data();
    void sizeLimit();

private:
    QTemporaryDir dir_;
};

void TestIni::readInteger_data()
{
    QTest::addColumn<bool>("createFile");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");

    auto value = [](const char *name, const QByteArray &text, int expected) {
        QTest::newRow(name) << true << QByteArray("[Form1]\nGauche=" + text + "\n") << "Form1"
                            << "Gauche" << expected;
    };
    value("decimal", "42", 42);
    value("hex 0x20", "0x20", 32);
    value("hex 0X1f", "0X1f", 31);
    value("hex 0x7fffffff", "0x7fffffff", 2147483647);
    value("hex 0xFFFFFFFF is two's complement", "0xFFFFFFFF", -1);
    value("hex 0x80000000 is two's complement", "0x80000000", -2147483647 - 1);
    value("hex with leading zeros", "0x0000000020", 32);
    value("hex beyond 32 bits", "0x100000000", Def);
    value("hex bad digit", "0x2g", Def);
    value("hex with sign", "0x-1", Def);
    value("signed hex", "+0x20", Def);
    value("0x alone", "0x", Def);
    value("-0", "-0", 0);
    value("+5", "+5", 5);
    value("leading zeros", "007", 7);
    value("2147483647", "2147483647", 2147483647);
    value("2147483648", "2147483648", Def);
    value("-2147483648", "-2147483648", -2147483647 - 1);
    value("-2147483649", "-2147483649", Def);
    value("twenty digits", "99999999999999999999", Def);
    value("12abc", "12abc", Def);
    value("spaces around value", " 7 ", 7);
    value("tab before value", "\t7", 7);
    value("space inside", "1 2", Def);
    value("sign alone", "-", Def);
    value("empty value", "", Def);
    value("value with second =", "=5", Def);
    value("high byte", "\xff", Def);
    value("nul byte", QByteArray("1\0", 2), Def);

    QTest::newRow("section and key case") << true << QByteArray("[FORM1]\ngauche=3\n") << "Form1"
                                          << "GAUCHE" << 3;
    QTest::newRow("spaces around names") << true << QByteArray("  [ Form1 ]  \n  Gauche  =  3  \n") << "Form1"
                                         << "Gauche" << 3;
    QTest::newRow("CRLF lines") << true << QByteArray("[Form1]\r\nGauche=3\r\n") << "Form1"
                                << "Gauche" << 3;
    QTest::newRow("no final line end") << true << QByteArray("[Form1]\nGauche=3") << "Form1"
                                       << "Gauche" << 3;
    QTest::newRow("UTF-8 byte order mark") << true << QByteArray("\xEF\xBB\xBF[Form1]\nGauche=3\n") << "Form1"
                                           << "Gauche" << 3;
    QTest::newRow("missing key") << true << QByteArray("[Form1]\nHaut=3\n") << "Form1"
                                 << "Gauche" << Def;
    QTest::newRow("missing section") << true << QByteArray("[Form3]\nGauche=3\n") << "Form1"
                                     << "Gauche" << Def;
    QTest::newRow("missing file") << false << QByteArray() << "Form1"
                                  << "Gauche" << Def;
    QTest::newRow("empty file") << true << QByteArray() << "Form1"
                                << "Gauche" << Def;
    QTest::newRow("key of another section") << true << QByteArray("[Form3]\nGauche=3\n[Form1]\nHaut=4\n") << "Form1"
                                            << "Gauche" << Def;
    QTest::newRow("key before any section") << true << QByteArray("Gauche=3\n[Form1]\n") << "Form1"
                                            << "Gauche" << Def;
    QTest::newRow("commented key") << true << QByteArray("[Form1]\n;Gauche=3\n") << "Form1"
                                   << "Gauche" << Def;
    QTest::newRow("first of duplicate keys") << true << QByteArray("[Form1]\nGauche=3\ngauche=4\n") << "Form1"
                                             << "Gauche" << 3;
    QTest::newRow("first of duplicate sections")
        << true << QByteArray("[Form1]\nGauche=3\n[form1]\nGauche=4\n") << "Form1"
        << "Gauche" << 3;
    QTest::newRow("header without bracket") << true << QByteArray("[Form1\nGauche=3\n") << "Form1"
                                            << "Gauche" << 3;
}

void TestIni::readInteger()
{
    QFETCH(bool, createFile);
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, expected);
    const QString path = dir_.filePath(QStringLiteral("read.ini"));
    QFile::remove(path);
    if (createFile)
        QVERIFY(WriteBytes(path, content));
    const IniFile ini(path);
    QCOMPARE(ini.ReadInteger(section, key, Def), expected);
}

void TestIni::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("replace in place, everything else kept")
        << QByteArray("; mes réglages\n[Form1]\nGauche=5\nInconnu=abc\n\n[Autre]\nGauche=1\n") << "Form1"
        << "Gauche" << -7 << QByteArray("; mes réglages\n[Form1]\nGauche=-7\nInconnu=abc\n\n[Autre]\nGauche=1\n");
    QTest::newRow("replace keeps the key's own spelling and spacing")
        << QByteArray("[form1]\n  GAUCHE = 5  \n") << "Form1"
        << "Gauche" << 12 << QByteArray("[form1]\n  GAUCHE = 12\n");
    QTest::newRow("replace only the first of duplicates") << QByteArray("[A]\nk=1\nk=2\n[a]\nk=3\n") << "A"
                                                          << "k" << 9 << QByteArray("[A]\nk=9\nk=2\n[a]\nk=3\n");
    QTest::newRow("add key after the last entry, before blank lines")
        << QByteArray("[A]\nx=1\n\n\n[B]\ny=2\n") << "A"
        << "k" << 3 << QByteArray("[A]\nx=1\nk=3\n\n\n[B]\ny=2\n");
    QTest::newRow("add key to an empty section") << QByteArray("[A]\n[B]\n") << "a"
                                                 << "k" << 3 << QByteArray("[A]\nk=3\n[B]\n");
    QTest::newRow("add key after a last line without line end") << QByteArray("[A]\nx=1") << "A"
                                                                << "k" << 3 << QByteArray("[A]\nx=1\nk=3\n");
    QTest::newRow("add key after a last line cut after its CR") << QByteArray("[A]\r\nx=1\r") << "A"
                                                                << "k" << 3 << QByteArray("[A]\r\nx=1\r\nk=3\r\n");
    QTest::newRow("add section after a last line cut after its CR")
        << QByteArray("[A]\nx=1\n; note\r") << "B"
        << "k" << 3 << QByteArray("[A]\nx=1\n; note\r\n[B]\nk=3\n");
    QTest::newRow("add key to the first of duplicate sections")
        << QByteArray("[A]\nx=1\n[B]\n[a]\ny=2\n") << "A"
        << "k" << 3 << QByteArray("[A]\nx=1\nk=3\n[B]\n[a]\ny=2\n");
    QTest::newRow("add section at the end") << QByteArray("[A]\nx=1\n") << "B"
                                            << "k" << 3 << QByteArray("[A]\nx=1\n[B]\nk=3\n");
    QTest::newRow("add section after a last line without line end") << QByteArray("; note") << "B"
                                                                    << "k" << 3 << QByteArray("; note\n[B]\nk=3\n");
    QTest::newRow("new file") << QByteArray() << "B"
                              << "k" << 3 << QByteArray("[B]\nk=3\n");
    QTest::newRow("CRLF file: replace") << QByteArray("[A]\r\nk=1\r\n") << "A"
                                        << "k" << 2 << QByteArray("[A]\r\nk=2\r\n");
    QTest::newRow("CRLF file: add key") << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\n") << "A"
                                        << "k" << 3 << QByteArray("[A]\r\nx=1\r\nk=3\r\n\r\n[B]\r\n");
    QTest::newRow("CRLF file: add section") << QByteArray("[A]\r\nx=1\r\n") << "B"
                                            << "k" << 3 << QByteArray("[A]\r\nx=1\r\n[B]\r\nk=3\r\n");
    QTest::newRow("8-bit bytes kept") << QByteArray("; \xe9t\xe9 \xff\n[A]\nk=1\nnom=\xc9\x80\n") << "A"
                                      << "k" << 2 << QByteArray("; \xe9t\xe9 \xff\n[A]\nk=2\nnom=\xc9\x80\n");
}

void TestIni::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, value);
    QFETCH(QByteArray, after);
    const QString path = dir_.filePath(QStringLiteral("write.ini"));
    QFile::remove(path);
    if (!before.isEmpty())
        QVERIFY(WriteBytes(path, before));
    IniFile ini(path);
    ini.WriteInteger(section, key, value);
    QString error;
    QVERIFY(ini.Save(&error));
    QVERIFY(error.isEmpty());
    QCOMPARE(ReadBytes(path), after);
    QCOMPARE(IniFile(path).ReadInteger(section, key, Def), value);
}

void TestIni::loadAndSaveKeepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("mixed line ends, no final line end") << QByteArray("[A]\r\nk=1\nx\r\r\n  \n;c\r\n[B]");
    QTest::newRow("binary") << QByteArray("\0\xff\n\x80[\n=\r", 9);
    QTest::newRow("blank lines only") << QByteArray("\n\n\r\n");
    QTest::newRow("last line cut after its CR") << QByteArray("[A]\r\nk=1\r");
}

void TestIni::loadAndSaveKeepsEveryByte()
{
    QFETCH(QByteArray, content);
    const QString path = dir_.filePath(QStringLiteral("same.ini"));
    QVERIFY(WriteBytes(path, content));
    IniFile ini(path);
    QVERIFY(ini.Save());
    QCOMPARE(ReadBytes(path), content);
}

void TestIni::manyWritesInOneSave()
{
    // Writes reuse the sections they created, and only Save touches the disk.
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

void TestIni::textValues_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("new key") << QByteArray("[S]\nn=1\n") << "GPA" << QByteArray("[S]\nn=1\nt=GPA\n") << "GPA";
    QTest::newRow("replaced in place") << QByteArray("[S]\n t =  old\nn=1\n") << "GG"
                                       << QByteArray("[S]\n t =  GG\nn=1\n") << "GG";
    QTest::newRow("empty") << QByteArray("[S]\nt=GG\n") << "" << QByteArray("[S]\nt=\n") << "";
    QTest::newRow("line breaks dropped") << QByteArray() << "G\r\n[X]\ny=1" << QByteArray("[S]\nt=G[X]y=1\n")
                                         << "G[X]y=1";
    QTest::newRow("spaces around dropped") << QByteArray() << "  P G  " << QByteArray("[S]\nt=P G\n") << "P G";
}

void TestIni::textValues()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, written);
    QFETCH(QByteArray, after);
    QFETCH(QString, readBack);
    const QString path = dir_.filePath(QStringLiteral("text.ini"));
    QFile::remove(path);
    if (!before.isEmpty())
        QVERIFY(WriteBytes(path, before));
    IniFile ini(path);
    QCOMPARE(ini.ReadString(QStringLiteral("s"), QStringLiteral("absent"), QStringLiteral("def")),
             QStringLiteral("def"));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("t"), written);
    QVERIFY(ini.Save());
    QCOMPARE(ReadBytes(path), after);
    QCOMPARE(IniFile(path).ReadString(QStringLiteral("s"), QStringLiteral("T")), readBack);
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
    if (IsRoot())
        QSKIP("root may create files in a read-only folder");
    QTemporaryDir locked;
    const QString path = locked.filePath(QStringLiteral("vellomar.ini"));
    QVERIFY(WriteBytes(path, "[Form1]\nGauche=5\n"));
    QVERIFY(QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    IniFile ini(path);
    ini.WriteInteger(QStringLiteral("Form1"), QStringLiteral("Gauche"), 6);
    QString error;
    const bool ok = ini.Save(&error);
    QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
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
    QCOMPARE(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), Def), Def);
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("k"), 1);
    QString error;
    QVERIFY(!ini.Save(&error));
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
    QVERIFY(QFileInfo(path + QStringLiteral("/dedans")).isDir());
}

void TestIni::refusedUnreadableFileKeepsIt()
{
    if (IsRoot())
        QSKIP("root reads every file");
    // Saving what we could not read would replace the file by our few keys.
    const QString path = dir_.filePath(QStringLiteral("illisible.ini"));
    QVERIFY(WriteBytes(path, "[Form1]\nGauche=5\n[Autre]\nk=1\n"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    IniFile ini(path);
    ini.WriteInteger(QStringLiteral("Form1"), QStringLiteral("Gauche"), 6);
    QString error;
    const bool ok = ini.Save(&error);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("Ne peut écrire dans ") + path);
    QCOMPARE(ReadBytes(path), QByteArray("[Form1]\nGauche=5\n[Autre]\nk=1\n"));
}

void TestIni::keysAddedThenWrittenAgain()
{
    // A key added by a write is the one the next write of it updates, in a section old or new.
    const QString path = dir_.filePath(QStringLiteral("deux fois.ini"));
    QVERIFY(WriteBytes(path, "k=0\n[A]\nx=1\n\n[B]\n"));
    IniFile ini(path);
    for (int round = 1; round <= 2; ++round)
        for (const char *section : {"A", "b", "C"})
            ini.WriteInteger(QString::fromLatin1(section), QStringLiteral("k"), round);
    QCOMPARE(ini.Content(), QByteArray("k=0\n[A]\nx=1\nk=2\n\n[B]\nk=2\n[C]\nk=2\n"));
    QCOMPARE(ini.ReadInteger(QStringLiteral("c"), QStringLiteral("K"), Def), 2);
}

void TestIni::hasKey_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("expected");
    QTest::newRow("a number") << QByteArray("[A]\nk=1\n") << true;
    QTest::newRow("not a number, still there") << QByteArray("[a]\n K = oui\n") << true;
    QTest::newRow("empty value") << QByteArray("[A]\nk=\n") << true;
    QTest::newRow("commented") << QByteArray("[A]\n;k=1\n") << false;
    QTest::newRow("in another section") << QByteArray("[B]\nk=1\n") << false;
    QTest::newRow("before any section") << QByteArray("k=1\n[A]\n") << false;
    QTest::newRow("in a second section of the name only") << QByteArray("[A]\n[A]\nk=1\n") << false;
}

void TestIni::hasKey()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, expected);
    const QString path = dir_.filePath(QStringLiteral("cle.ini"));
    QVERIFY(WriteBytes(path, content));
    QCOMPARE(IniFile(path).HasKey(QStringLiteral("A"), QStringLiteral("k")), expected);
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
