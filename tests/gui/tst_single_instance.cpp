// One game per settings file: the first copy holds the lock and listens; a later
// copy on the same file hands its game files over and ends; another settings
// file is not concerned; a lock left by a crash is taken over. The later copy is
// played by a thread of the test, the first copy by its main thread.
#include "app/SingleInstance.h"
#include "persistence/GameFile.h"
#include "support/FakeSeams.h"
#include "windows/TForm1.h"
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "support/Boards.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"

using namespace std::chrono_literals;

namespace {

// A later copy started on settingsPath with these files, in a thread of its own
// while the test's event loop serves the first copy; returns its role.
SingleInstance::Role LaterCopy(const QString &settingsPath, const QStringList &files,
                               std::chrono::milliseconds patience = 5s)
{
    std::atomic<int> role{-1};
    std::thread copy([&] {
        SingleInstance later(settingsPath, patience);
        role = int(later.Start(files));
    });
    // The later copy gives up after its patience: the wait always ends.
    while (role < 0)
        QTest::qWait(10);
    copy.join();
    return SingleInstance::Role(role.load());
}

// The first copy as the program makes it: the table, served by the single instance.
struct ServedTable {
    explicit ServedTable(const QString &settings) : table(sounds.SeamsFor(&clock, &random, settings)), first(settings)
    {
        if (first.Start({}) != SingleInstance::Role::First)
            qFatal("the table's copy is not the first on its settings file");
        first.ServeTo(&table);
    }
    SilentSounds sounds;
    FakeClock clock;
    ScriptedRandom random{{}, 5};
    TForm1 table;
    SingleInstance first;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void laterCopyHandsItsFilesOver();
    void otherSettingsFileNotConcerned();
    void lockOfACrashedCopyTakenOver();
    void holderThatNeverAnswers();
    void handedFileOpensInTheTable();
    void handedFileWaitsForAModalWindow();

private:
    QString Settings(const QString &name = QStringLiteral("vellomar.ini")) const { return dir_->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSingleInstance::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    Log.clear();
}

void TestSingleInstance::cleanup() { dir_.reset(); }

void TestSingleInstance::laterCopyHandsItsFilesOver()
{
    SingleInstance first(Settings());
    QSignalSpy handed(&first, &SingleInstance::handedOver);
    QCOMPARE(first.Start({}), SingleInstance::Role::First);
    QVERIFY(QFile::exists(Settings() + QStringLiteral(".lock")));

    // Named as the later copy's command line had them: made absolute against its folder.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    const SingleInstance::Role role = LaterCopy(Settings(), {QStringLiteral("partie.vlm"), QStringLiteral("/x/y.vlm")});
    QDir::setCurrent(saved);
    QCOMPARE(role, SingleInstance::Role::HandedOver);
    QCOMPARE(handed.size(), 1);
    QCOMPARE(handed[0][0].toStringList(), (QStringList{dir_->filePath(QStringLiteral("partie.vlm")), "/x/y.vlm"}));
    QCOMPARE(first.Pending(), (QStringList{dir_->filePath(QStringLiteral("partie.vlm")), "/x/y.vlm"}));

    // A copy with nothing to hand still ends, and the first one hears of it.
    QCOMPARE(LaterCopy(Settings(), {}), SingleInstance::Role::HandedOver);
    QCOMPARE(handed.size(), 2);
    QCOMPARE(handed[1][0].toStringList(), QStringList());
}

void TestSingleInstance::otherSettingsFileNotConcerned()
{
    SingleInstance first(Settings());
    QCOMPARE(first.Start({}), SingleInstance::Role::First);
    SingleInstance other(Settings(QStringLiteral("autre.ini")));
    QCOMPARE(other.Start({}), SingleInstance::Role::First);
}

void TestSingleInstance::lockOfACrashedCopyTakenOver()
{
    // A lock file as a running copy leaves it, naming a process that has ended.
    const QString lockPath = Settings() + QStringLiteral(".lock");
    QByteArray content;
    {
        QLockFile lock(lockPath);
        QVERIFY(lock.tryLock(0));
        content = ReadBytes(lockPath);
    }
    QProcess ended;
    ended.start(QStringLiteral("true"));
    QVERIFY(ended.waitForStarted());
    const qint64 pid = ended.processId();
    QVERIFY(ended.waitForFinished());
    content = QByteArray::number(pid) + content.mid(content.indexOf('\n'));
    QVERIFY(WriteBytes(lockPath, content));

    SingleInstance next(Settings(), 1s);
    QCOMPARE(next.Start({}), SingleInstance::Role::First);
    // And it is ours now: a later copy hands over to it.
    QCOMPARE(LaterCopy(Settings(), {}), SingleInstance::Role::HandedOver);
}

void TestSingleInstance::holderThatNeverAnswers()
{
    // A live holder that does not listen: the later copy gives up after its patience, never plays.
    QLockFile held(Settings() + QStringLiteral(".lock"));
    QVERIFY(held.tryLock(0));
    SingleInstance later(Settings(), 300ms);
    QCOMPARE(later.Start({}), SingleInstance::Role::Unreachable);
}

void TestSingleInstance::handedFileOpensInTheTable()
{
    ServedTable served(Settings());
    TForm1 &table = served.table;

    const QString game = dir_->filePath(QStringLiteral("Gardee.vlm"));
    const BoardState saved = GameInProgress(SavedGame::Level1);
    QVERIFY(WriteGameFile(game, saved, nullptr));
    table.showMinimized();
    QCOMPARE(LaterCopy(Settings(), {game}), SingleInstance::Role::HandedOver);
    QTRY_COMPARE(table.Board.CurrentGameFile, game);
    QVERIFY(!table.isMinimized());
    QCOMPARE(table.windowTitle(), "Vellomar " + game);
    QVERIFY(SameSlots(table.Board.Slots(), saved.Slots()));
    QVERIFY(served.first.Pending().isEmpty());

    // Nothing handed: the window only comes to the front.
    QCOMPARE(LaterCopy(Settings(), {}), SingleInstance::Role::HandedOver);
    QCOMPARE(table.Board.CurrentGameFile, game);
}

void TestSingleInstance::handedFileWaitsForAModalWindow()
{
    ServedTable served(Settings());
    TForm1 &table = served.table;
    const QString game = dir_->filePath(QStringLiteral("attente.vlm"));
    QVERIFY(WriteGameFile(game, GameInProgress(SavedGame::Level2), nullptr));

    // The hand-over comes while a modal window is open: the table opens the game once it is closed.
    ModalAnswerer answerer;
    SingleInstance::Role role = SingleInstance::Role::Unreachable;
    QString fileMeanwhile = QStringLiteral("?");
    QStringList pendingMeanwhile;
    answerer.Expect([&](QWidget *dialog) {
        role = LaterCopy(Settings(), {game});
        QTest::qWait(400); // past the table's next look
        fileMeanwhile = table.Board.CurrentGameFile;
        pendingMeanwhile = served.first.Pending();
        Reject(dialog);
    });
    QDialog modal(&table);
    modal.setObjectName(QStringLiteral("modale"));
    modal.exec();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(role, SingleInstance::Role::HandedOver);
    QCOMPARE(fileMeanwhile, QString());
    QCOMPARE(pendingMeanwhile, QStringList{game});
    QTRY_COMPARE(table.Board.CurrentGameFile, game);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
