// One game per settings file: the first copy holds the lock and listens; a later
// copy on the same file hands its game files over and ends; another settings
// file is not concerned; a lock file that no running copy of ours holds is free,
// a socket name another user took is no copy of ours, and no lock at all is no
// reason not to play. The later copy is played by a thread of
// the test, the first copy by its main thread.
#include "app/SingleInstance.h"
#include "persistence/FileNotices.h"
#include "persistence/GameFile.h"
#include "support/FakeSeams.h"
#include "windows/TForm1.h"
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

#include "support/Boards.h"
#include "support/FifoWatchdog.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/OtherUser.h"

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

// Another user's program holding, until the test lets it go, either the lock file
// (flock) or abstract socket names; ready() once it holds them.
class OtherUsersHold {
public:
    OtherUsersHold(const OtherUser &user, const std::function<bool()> &take)
    {
        if (::pipe(ready_) != 0 || ::pipe(release_) != 0)
            qFatal("no pipe");
        pid_ = AsOtherUser(user, [&] {
            ::close(release_[1]);
            if (!take())
                return 10;
            const char go = 'g';
            if (::write(ready_[1], &go, 1) != 1)
                return 11;
            char byte = 0;
            [[maybe_unused]] const ssize_t n = ::read(release_[0], &byte, 1); // until the test closes its end
            return 0;
        });
        ::close(ready_[1]);
        ::close(release_[0]);
        char go = 0;
        held_ = ::read(ready_[0], &go, 1) == 1;
        ::close(ready_[0]);
    }
    ~OtherUsersHold()
    {
        ::close(release_[1]);
        ChildStatus(pid_);
    }
    bool Held() const { return held_; }

private:
    int ready_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool held_ = false;
};

// Binds and listens at an abstract address; the socket stays open (in the child, until it ends).
bool BindAbstract(const QString &address)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray name = address.mid(1).toUtf8();
    std::memcpy(a.sun_path + 1, name.constData(), std::size_t(name.size()));
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&a), size) == 0 && ::listen(fd, 4) == 0;
}

// XDG_RUNTIME_DIR unset for the life of this object: only abstract names are left.
class NoRuntimeFolder {
public:
    NoRuntimeFolder() : had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), saved_(qgetenv("XDG_RUNTIME_DIR"))
    {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    ~NoRuntimeFolder()
    {
        if (had_)
            qputenv("XDG_RUNTIME_DIR", saved_);
    }

private:
    bool had_;
    QByteArray saved_;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void laterCopyHandsItsFilesOver();
    void otherSettingsFileNotConcerned();
    void lockFileHeldByNobody_data();
    void lockFileHeldByNobody();
    void lockOfAnotherUserIsNoLock();
    void squattedNameIsNoCopy_data();
    void squattedNameIsNoCopy();
    void holderThatNeverAnswers();
    void handedFileOpensInTheTable();
    void handedFileWaitsForAModalWindow();
    void refusalsInOneNotice_data();
    void refusalsInOneNotice();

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

// Whatever lies at the lock's path, no running copy holds it: the copy plays at
// once, and later copies hand over to it. Where no lock can be had at all, it
// plays on without one.
void TestSingleInstance::lockFileHeldByNobody_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("lockable");
    QTest::newRow("left by a copy that crashed") << "file" << true;
    QTest::newRow("copied from a running copy") << "copy" << true;
    QTest::newRow("read-only") << "read-only" << true;
    QTest::newRow("a folder in its place") << "folder" << false;
    QTest::newRow("a FIFO in its place") << "fifo" << false;
    QTest::newRow("a link in its place") << "link" << false;
}

void TestSingleInstance::lockFileHeldByNobody()
{
    QFETCH(QString, what);
    QFETCH(bool, lockable);
    const QString lockPath = Settings() + QStringLiteral(".lock");
    // The file an older lock left, naming a process that has ended.
    const QByteArray leftover = "4194303\nvellomar\nmachine\n";
    std::unique_ptr<SingleInstance> running; // a copy that runs on another settings file, for "copy"
    if (what == "file" || what == "read-only") {
        QVERIFY(WriteBytes(lockPath, leftover));
        if (what == "read-only")
            QVERIFY(QFile::setPermissions(lockPath, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    } else if (what == "copy") {
        running = std::make_unique<SingleInstance>(Settings(QStringLiteral("ailleurs/vellomar.ini")));
        QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("ailleurs"))));
        QCOMPARE(running->Start({}), SingleInstance::Role::First);
        QVERIFY(QFile::copy(Settings(QStringLiteral("ailleurs/vellomar.ini.lock")), lockPath));
    } else if (what == "folder") {
        QVERIFY(QDir().mkpath(lockPath));
    } else if (what == "fifo") {
        QVERIFY(MakeFifo(lockPath));
    } else if (what == "link") {
        QVERIFY(QFile::link(dir_->filePath(QStringLiteral("ailleurs.lock")), lockPath));
    }

    auto first = std::make_unique<SingleInstance>(Settings(), 1s);
    {
        FifoWatchdog watchdog(what == "fifo" ? lockPath : dir_->filePath(QStringLiteral("aucune")));
        QCOMPARE(first->Start({}), SingleInstance::Role::First);
        QVERIFY2(!watchdog.Finish(), "the start waited on the FIFO");
    }
    // Ours now, or no lock at all: a later copy reaches us all the same.
    QCOMPARE(LaterCopy(Settings(), {}), SingleInstance::Role::HandedOver);
    if (lockable) {
        // Held now, by us.
        InstanceLock other(lockPath);
        QCOMPARE(other.TryLock(), InstanceLock::State::Taken);
        first.reset();
        QVERIFY(!QFileInfo::exists(lockPath)); // removed at the end
    } else {
        first.reset();
        QVERIFY(QFileInfo::exists(lockPath) || QFileInfo(lockPath).isSymLink());       // what lay there stays
        QVERIFY(!QFileInfo(dir_->filePath(QStringLiteral("ailleurs.lock"))).exists()); // nothing made through the link
    }
}

// A lock file of another user's, in a game folder both may write in, held by that
// user's game: no copy of ours holds it. The copy plays at once, and later copies of
// ours reach it on its socket.
void TestSingleInstance::lockOfAnotherUserIsNoLock()
{
    QString why;
    const std::optional<OtherUser> user = FindOtherUser(&why);
    if (!user)
        QSKIP(qPrintable(why));
    QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0777) == 0);
    const QByteArray lockPath = QFile::encodeName(Settings() + QStringLiteral(".lock"));
    OtherUsersHold holder(*user, [&] {
        const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        return fd >= 0 && ::fchmod(fd, 0644) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    });
    QVERIFY(holder.Held());
    QCOMPARE(QFileInfo(Settings() + QStringLiteral(".lock")).ownerId(), user->uid);

    QElapsedTimer started;
    started.start();
    auto first = std::make_unique<SingleInstance>(Settings(), 1s);
    QCOMPARE(first->Start({}), SingleInstance::Role::First);
    QVERIFY2(started.elapsed() < 900, "the start waited for the other user's lock");
    QCOMPARE(LaterCopy(Settings(), {}), SingleInstance::Role::HandedOver);
    first.reset();
    // Not ours: it stays where it was.
    QVERIFY(QFileInfo::exists(Settings() + QStringLiteral(".lock")));
}

// Without a runtime folder the socket has an abstract name, which any program of the
// machine may bind first. Another user's program there is no copy of ours: the
// first copy listens under the next name, where later copies find it; with every
// name taken, it plays without a channel.
void TestSingleInstance::squattedNameIsNoCopy_data()
{
    QTest::addColumn<int>("squatted"); // the first names, in order
    QTest::addColumn<bool>("reached");
    QTest::newRow("the first name") << 1 << true;
    QTest::newRow("the first two names") << 2 << true;
    QTest::newRow("every name") << 4 << false;
}

void TestSingleInstance::squattedNameIsNoCopy()
{
    QFETCH(int, squatted);
    QFETCH(bool, reached);
    QString why;
    const std::optional<OtherUser> user = FindOtherUser(&why);
    if (!user)
        QSKIP(qPrintable(why));
    const NoRuntimeFolder noRuntime;
    const QStringList addresses = InstanceSocketAddresses(Settings());
    QCOMPARE(addresses.size(), 4);
    QVERIFY(addresses.constFirst().startsWith(u'@'));
    OtherUsersHold squatter(*user, [&] {
        for (int i = 0; i < squatted; ++i)
            if (!BindAbstract(addresses.at(i)))
                return false;
        return true;
    });
    QVERIFY(squatter.Held());

    SingleInstance first(Settings());
    QSignalSpy handed(&first, &SingleInstance::handedOver);
    QCOMPARE(first.Start({}), SingleInstance::Role::First);
    QCOMPARE(LaterCopy(Settings(), {}, 500ms),
             reached ? SingleInstance::Role::HandedOver : SingleInstance::Role::Unreachable);
    if (reached)
        QTRY_COMPARE(handed.size(), 1);
}

void TestSingleInstance::holderThatNeverAnswers()
{
    // A live holder that does not listen: the later copy gives up after its patience, never plays.
    InstanceLock held(Settings() + QStringLiteral(".lock"));
    QCOMPARE(held.TryLock(), InstanceLock::State::Held);
    SingleInstance later(Settings(), 300ms);
    QCOMPARE(later.Start({}), SingleInstance::Role::Unreachable);
    QVERIFY(!UnreachableNotice().isEmpty());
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

// A hand-over of files that cannot be opened: one notice names them, the first
// five only, then counts the others; a game among them opens all the same.
void TestSingleInstance::refusalsInOneNotice_data()
{
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("more"); // the notice's last line, after the names
    QTest::newRow("one") << 1 << QString();
    QTest::newRow("five") << 5 << QString();
    QTest::newRow("six") << 6 << QStringLiteral("… et 1 autre.");
    QTest::newRow("thirty") << 30 << QStringLiteral("… et 25 autres.");
}

void TestSingleInstance::refusalsInOneNotice()
{
    QFETCH(int, refused);
    QFETCH(QString, more);
    ServedTable served(Settings());
    TForm1 &table = served.table;
    const QString game = dir_->filePath(QStringLiteral("Bonne.vlm"));
    QVERIFY(WriteGameFile(game, GameInProgress(SavedGame::Level1), nullptr));
    // A FIFO first (a file swapped for one), then the game, then files that are not there.
    const QString fifo = dir_->filePath(QStringLiteral("Tube.vlm"));
    QVERIFY(MakeFifo(fifo));
    QStringList files{fifo, game};
    QStringList names{fifo};
    for (int i = 1; i < refused; ++i)
        names << dir_->filePath(QStringLiteral("Absente%1.vlm").arg(i));
    files << names.mid(1);

    ModalAnswerer answerer;
    answerer.Expect(Accept);
    Log.clear();
    FifoWatchdog watchdog(fifo);
    QCOMPARE(LaterCopy(Settings(), files), SingleInstance::Role::HandedOver);
    QTRY_COMPARE(table.Board.CurrentGameFile, game);
    QTRY_COMPARE(answerer.Pending(), 0);
    QVERIFY2(!watchdog.Finish(), "the table waited on the FIFO");

    QStringList lines;
    for (const QString &name : names.mid(0, 5))
        lines << "Le fichier " + LowerAsciiLetters(name) + " n'existe pas.";
    if (!more.isEmpty())
        lines << more;
    QTRY_VERIFY(Log.filter(QStringLiteral("box ")).size() >= 1);
    QCOMPARE(Log.filter(QStringLiteral("box ")), QStringList{"box Information|" + lines.join(u'\n')});
    QVERIFY(!Log.contains(QStringLiteral("unexpected")));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
