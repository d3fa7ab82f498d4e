// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the file system refuses, for the settings at exit, Ctrl+S and Save as:
// a full disk (a real small tmpfs when the test runs as root, and everywhere a
// preloaded write that fails with ENOSPC), a read-only file, a folder in the
// file's place and a folder that vanished. Each time the old file keeps every
// byte, nothing else appears beside it, and the player is told once: in a box,
// or on the error output when a signal ends the game.
#include "app/SessionEnd.h"
#include "support/SettingsFiles.h"
#include "support/TestClock.h"
#include "windows/TForm1.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "persistence/SettingsSession.h"
#include "support/Boards.h"
#include "support/FifoWatchdog.h"
#include "support/FileDialogs.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/ModalSettle.h"

namespace {

enum class Failure { FullTmpfs, FullPreloaded, ReadOnlyFile, FolderInPlace, VanishedFolder, FifoInPlace };
enum class Command { SettingsAtExit, Save, SaveAs };

// A small tmpfs mounted for one test and always unmounted after it (the test also
// runs in a mount namespace of its own when it can, so a crash leaves no mount).
class SmallTmpfs {
public:
    explicit SmallTmpfs(const QString &folder) : folder_(folder)
    {
        mounted_ = QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=256k", "tmpfs", folder}) == 0;
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_});
    }
    bool Mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
};

// Fills the filesystem of folder to its last block.
bool FillDisk(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/remplissage"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    for (int i = 0; i < 100000; ++i)
        if (filler.write(block) != block.size())
            return true;
    return false;
}

bool ShimLoaded() { return qEnvironmentVariable("LD_PRELOAD").contains(QStringLiteral("vellomar_full_disk")); }

// What the program writes on its error output meanwhile (descriptor 2 into a file).
class ErrorOutput {
public:
    ErrorOutput() : saved_(::dup(2))
    {
        if (!file_.open() || saved_ < 0)
            qFatal("cannot capture the error output");
        std::fflush(stderr);
        ::dup2(file_.handle(), 2);
    }
    ~ErrorOutput() { Restore(); }
    // What was written, once the error output is back where it was.
    QString Text()
    {
        Restore();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void Restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_;
};

} // namespace

class TestWriteFailures : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void refusedWrite_data();
    void refusedWrite();
    void refusedWriteOnASignal_data();
    void refusedWriteOnASignal();

private:
    // Makes the write to path fail as the row says.
    bool Break(Failure failure, const QString &path);

    SilentSounds sounds_;
    TestClock clock_;
    ScriptedRandom random_{{}, 31};
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ModalAnswerer> answerer_;
    std::unique_ptr<SmallTmpfs> tmpfs_;
    QString folder_; // where the file lives
};

void TestWriteFailures::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    folder_ = dir_->filePath(QStringLiteral("Jeux"));
    QVERIFY(QDir().mkpath(folder_));
    answerer_ = std::make_unique<ModalAnswerer>();
    Log.clear();
}

void TestWriteFailures::cleanup()
{
    // Everything undone first, whatever the test left: the disk emptied, the tmpfs unmounted.
    qunsetenv("VELLOMAR_FULL_DISK");
    const int pending = answerer_->Pending();
    answerer_.reset();
    tmpfs_.reset();
    dir_.reset();
    QCOMPARE(pending, 0);
}

bool TestWriteFailures::Break(Failure failure, const QString &path)
{
    switch (failure) {
    case Failure::FullTmpfs: return FillDisk(folder_);
    case Failure::FullPreloaded: qputenv("VELLOMAR_FULL_DISK", folder_.toLocal8Bit()); return true;
    case Failure::ReadOnlyFile:
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    case Failure::FolderInPlace: return QFile::remove(path) && QDir().mkdir(path);
    case Failure::VanishedFolder: return QDir(folder_).removeRecursively();
    case Failure::FifoInPlace: return QFile::remove(path) && MakeFifo(path);
    }
    return false;
}

void TestWriteFailures::refusedWrite_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("command");
    const std::pair<Failure, const char *> failures[] = {
        {Failure::FullTmpfs, "full disk (tmpfs)"},    {Failure::FullPreloaded, "full disk (write fails with ENOSPC)"},
        {Failure::ReadOnlyFile, "read-only file"},    {Failure::FolderInPlace, "folder in the file's place"},
        {Failure::VanishedFolder, "vanished folder"},
    };
    const std::pair<Command, const char *> commands[] = {
        {Command::SettingsAtExit, "settings at exit"},
        {Command::Save, "Ctrl+S"},
        {Command::SaveAs, "Save as"},
    };
    for (const auto &[failure, failureName] : failures)
        for (const auto &[command, commandName] : commands)
            QTest::addRow("%s, %s", failureName, commandName) << int(failure) << int(command);
}

void TestWriteFailures::refusedWrite()
{
    QFETCH(int, failure);
    QFETCH(int, command);
    const auto f = Failure(failure);
    const auto c = Command(command);
    if (f == Failure::FullTmpfs) {
        if (geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root; the preloaded full disk covers the same fault");
        tmpfs_ = std::make_unique<SmallTmpfs>(folder_);
        QVERIFY2(tmpfs_->Mounted(), "could not mount a tmpfs");
    }
    if (f == Failure::FullPreloaded && !ShimLoaded())
        QSKIP("needs the full-disk library preloaded, as ctest runs this test");

    const bool settings = c == Command::SettingsAtExit;
    const QString path = folder_ + (settings ? QStringLiteral("/vellomar.ini") : QStringLiteral("/Partie.vlm"));
    // The old file: a settings file with lines of the player's own, or a level-1 game.
    if (settings) {
        QVERIFY(WriteBytes(path, "; mes notes\n[Form1]\nSauvAuto=0\nGauche=0\nHaut=0\nMnuSon=1\n[Perso]\nx=1\n"));
    } else {
        QVERIFY(WriteGameFile(path, GameInProgress(SavedGame::Level1), nullptr));
    }
    const QByteArray old = ReadBytes(path);
    const QString refused = QStringLiteral("box Vellomar|Ne peut écrire dans ") + path + QLatin1Char('.');

    // The settings session main would make, shared by the three windows.
    SettingsSession session(settings ? path : dir_->filePath(QStringLiteral("vellomar.ini")));
    TableSeams seams = sounds_.SeamsFor(&clock_, &random_, session.Path());
    seams.settings = &session;
    auto form = std::make_unique<TForm1>(seams);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    TForm1 &table = *form;
    if (settings) {
        // All three windows on the file, the automatic save switched on: the write would add the game.
        auto solution = std::make_unique<TForm3>(table.Board(), session);
        auto delay = std::make_unique<TTemporise>(session);
        table.SauvAuto->setChecked(true);
        QVERIFY(Break(f, path));
        Log.clear();
        answerer_->Expect(Accept);
        delay.reset();
        solution.reset();
        form.reset();
        QCOMPARE(Log, QStringList{refused});
    } else if (c == Command::Save) {
        // The old game opened, then a new deal (the current file stays): Ctrl+S writes it there at once.
        answerer_->Expect(Choose(path));
        table.Ouvrir1->trigger();
        Settle(*answerer_);
        QCOMPARE(QString::fromStdString(table.Played().CurrentFile()), path);
        table.Button2->click();
        QVERIFY(Break(f, path));
        Log.clear();
        answerer_->Expect(Accept);
        // The offscreen platform leaves the closed Open dialog active: the table takes the keyboard back.
        QApplication::setActiveWindow(&table);
        QTest::keyClick(&table, Qt::Key_S, Qt::ControlModifier);
        Settle(*answerer_);
        QCOMPARE(Log, QStringList{refused});
        QCOMPARE(table.windowTitle(), "Vellomar " + path);
    } else {
        // The disk fills (or the file changes) once the name is chosen, while the overwrite
        // question is open; the folder goes while the dialog is open, and nothing is asked.
        table.BTnouvelle->click();
        bool broken = false;
        const bool asked = f != Failure::VanishedFolder;
        if (asked) {
            answerer_->Expect(Choose(path));
            answerer_->Expect([&](QWidget *w) {
                broken = Break(f, path);
                Press(QStringLiteral("&Oui"))(w);
            });
        } else {
            answerer_->Expect([&](QWidget *w) {
                broken = Break(f, path);
                Choose(path)(w);
            });
        }
        answerer_->Expect(Accept);
        Log.clear();
        table.Enregistersous1->trigger();
        Settle(*answerer_);
        QVERIFY(broken);
        QStringList expected{QStringLiteral("dialog SaveDialog1")};
        if (asked)
            expected << QStringLiteral("sound 2")
                     << QStringLiteral("box Confirmation|Le fichier ") + AsciiLower(path)
                    + QStringLiteral(" existe déjà.\r\nVoulez-vous l'écraser ?");
        expected << refused;
        QCOMPARE(Log, expected);
        // Save as changes the current file only once the game is written.
        QCOMPARE(table.windowTitle(), QStringLiteral("Vellomar"));
        QVERIFY(table.Played().CurrentFile().empty());
    }
    qunsetenv("VELLOMAR_FULL_DISK");

    // The old file as it was, and nothing left beside it.
    switch (f) {
    case Failure::VanishedFolder: QVERIFY(!QFileInfo::exists(folder_)); break;
    case Failure::FolderInPlace:
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        break;
    default: QCOMPARE(ReadBytes(path), old); break;
    }
    if (f != Failure::VanishedFolder) {
        QStringList expected{QFileInfo(path).fileName()};
        if (f == Failure::FullTmpfs)
            expected << QStringLiteral("remplissage");
        QStringList found = QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
    }
    form.reset();
}

// A signal (a logout, a shutdown) while the settings file cannot be written: the
// game ends as Quitter ends it, writes what it can, and says on the error output
// what it could not write. No box waits for a click that will never come.
void TestWriteFailures::refusedWriteOnASignal_data()
{
    QTest::addColumn<int>("failure");
    QTest::newRow("read-only file") << int(Failure::ReadOnlyFile);
    QTest::newRow("folder in the file's place") << int(Failure::FolderInPlace);
    QTest::newRow("FIFO in the file's place") << int(Failure::FifoInPlace);
    QTest::newRow("full disk") << int(Failure::FullPreloaded);
}

void TestWriteFailures::refusedWriteOnASignal()
{
    QFETCH(int, failure);
    const auto f = Failure(failure);
    if (f == Failure::FullPreloaded && !ShimLoaded())
        QSKIP("needs the full-disk library preloaded, as ctest runs this test");
    const QString path = folder_ + QStringLiteral("/vellomar.ini");
    QVERIFY(WriteBytes(path, "[Form1]\nSauvAuto=0\nGauche=0\nHaut=0\n[Perso]\nx=1\n"));
    const QByteArray old = ReadBytes(path);

    SettingsSession session(path);
    TableSeams seams = sounds_.SeamsFor(&clock_, &random_, session.Path());
    seams.settings = &session;
    auto form = std::make_unique<TForm1>(seams);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto solution = std::make_unique<TForm3>(form->Board(), session);
    auto delay = std::make_unique<TTemporise>(session);
    form->SauvAuto->setChecked(true);
    SessionEnd end;
    end.SetWindowEnd([&form] { form->EndSession(); });
    QVERIFY(Break(f, path));
    Log.clear();

    ErrorOutput errors;
    ::raise(SIGTERM);
    QTRY_VERIFY(!form->isVisible()); // the game ends as Quitter ends it
    end.Withdraw();
    delay.reset();
    solution.reset();
    form.reset(); // the last window writes, and is refused
    qunsetenv("VELLOMAR_FULL_DISK");
    const QString said = errors.Text();
    QCOMPARE(Log.filter(QStringLiteral("box ")), QStringList());
    QCOMPARE(said, QStringLiteral("vellomar : Ne peut écrire dans ") + path + QStringLiteral(".\n"));
    QVERIFY(SettingsSession::AnyWriteRefused());
    if (f == Failure::ReadOnlyFile || f == Failure::FullPreloaded)
        QCOMPARE(ReadBytes(path), old);
}

QTEST_MAIN(TestWriteFailures)
#include "tst_write_failures.moc"
