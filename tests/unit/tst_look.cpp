// The table's look and its two switches in the settings file: each look kept under
// its name and read back, anything else read as Classique, and a file that never
// had the keys left as it was until a look other than the default is chosen.
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include "support/Files.h"
#include "support/SettingsFiles.h"
#include "view/Look.h"
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(Look)

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void lookFromKey_data();
    void lookFromKey();
    void keysStoredAndReadBack_data();
    void keysStoredAndReadBack();
    void defaultsWriteNothing();
    void storedKeysKeptAtDefaults();

private:
    QString Ini(const QString &name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

void TestLook::lookFromKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Look>("look");
    QTest::newRow("Classique") << "Classique" << Look::Classic;
    QTest::newRow("Moderne") << "Moderne" << Look::Modern;
    QTest::newRow("Sombre") << "Sombre" << Look::Dark;
    QTest::newRow("another case, spaces around") << "  sOMBRE " << Look::Dark;
    QTest::newRow("empty") << "" << Look::Classic;
    QTest::newRow("a look this game does not have") << "Psychédélique" << Look::Classic;
    QTest::newRow("a number") << "2" << Look::Classic;
    QTest::newRow("a name cut short") << "Moder" << Look::Classic;
}

void TestLook::lookFromKey()
{
    QFETCH(QString, key);
    QFETCH(Look, look);
    QCOMPARE(LookFromKey(key), look);
    // Every look's own name reads back as itself.
    QCOMPARE(LookFromKey(LookKey(look)), look);
}

void TestLook::keysStoredAndReadBack_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<bool>("animations");
    QTest::addColumn<bool>("fourColours");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("Moderne") << Look::Modern << true << false << QByteArray("Apparence=Moderne\n");
    QTest::newRow("Sombre, still, four colours")
        << Look::Dark << false << true << QByteArray("Apparence=Sombre\nAnimations=0\nQuatreCouleurs=1\n");
    QTest::newRow("Classique, four colours kept for later")
        << Look::Classic << true << true << QByteArray("QuatreCouleurs=1\n");
}

void TestLook::keysStoredAndReadBack()
{
    QFETCH(Look, look);
    QFETCH(bool, animations);
    QFETCH(bool, fourColours);
    QFETCH(QByteArray, lines);
    const QString path = Ini(QStringLiteral("%1.ini").arg(QTest::currentDataTag()));
    MainWindowSettings s;
    s.look = look;
    s.animations = animations;
    s.quatreCouleurs = fourColours;
    BoardState board;
    QVERIFY(SaveMainSettings(path, s, board, nullptr));
    QVERIFY(ReadBytes(path).contains(lines));

    BoardState read;
    const MainWindowSettings back = LoadMainSettings(path, read, s);
    QCOMPARE(back.look, look);
    QCOMPARE(back.animations, animations);
    QCOMPARE(back.quatreCouleurs, fourColours);
}

void TestLook::defaultsWriteNothing()
{
    // No keys: the defaults, and nothing of them written back.
    const QString path = Ini(QStringLiteral("vierge.ini"));
    QVERIFY(WriteBytes(path, "[Form1]\nMnuSon=1\n"));
    BoardState board;
    const MainWindowSettings s = LoadMainSettings(path, board, MainWindowSettings());
    QCOMPARE(s.look, Look::Classic);
    QCOMPARE(s.animations, true);
    QCOMPARE(s.quatreCouleurs, false);
    QVERIFY(SaveMainSettings(path, s, board, nullptr));
    const QByteArray written = ReadBytes(path);
    for (const char *key : {"Apparence", "Animations", "QuatreCouleurs"})
        QVERIFY2(!written.contains(key), key);
}

void TestLook::storedKeysKeptAtDefaults()
{
    // A look the game does not know reads as Classique; the key that was there is
    // written again with the look the table had, and so is every switch the file held.
    const QString path = Ini(QStringLiteral("inconnue.ini"));
    QVERIFY(WriteBytes(path, "[Form1]\nApparence=Vitrail\nAnimations=1\nQuatreCouleurs=0\n"));
    BoardState board;
    const MainWindowSettings s = LoadMainSettings(path, board, MainWindowSettings());
    QCOMPARE(s.look, Look::Classic);
    QVERIFY(SaveMainSettings(path, s, board, nullptr));
    IniFile ini(path);
    QCOMPARE(ini.ReadString(QStringLiteral("Form1"), QStringLiteral("Apparence")), QStringLiteral("Classique"));
    QCOMPARE(ini.ReadInteger(QStringLiteral("Form1"), QStringLiteral("Animations"), -1), 1);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Form1"), QStringLiteral("QuatreCouleurs"), -1), 0);
}

QTEST_GUILESS_MAIN(TestLook)
#include "tst_look.moc"
