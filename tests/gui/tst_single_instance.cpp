// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One game per settings file: the first copy holds the lock and listens; a later
// copy on the same file hands over what it was asked (files, a deal, a language)
// and ends; another settings file is not concerned; a lock file that no running
// copy of ours holds is free, a socket name another user took is no copy of ours,
// and no lock at all is no reason not to play. What comes on the socket is read
// within bounds, and only the last few requests wait for a busy table. The later
// copy is played by a thread of the test, the first copy by its main thread.
#include "app/LocalChannel.h"
#include "app/SingleInstance.h"
#include "base/TextTools.h"
#include "language/GameLanguage.h"
#include "persistence/IniFile.h"
#include "support/SettingsFiles.h"
#include "support/TestClock.h"
#include "windows/TForm1.h"
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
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
#include "support/SettingsFiles.h"

using namespace std::chrono_literals;

namespace {

// A later copy started on settingsPath with this request, in a thread of its own
// while the test's event loop serves the first copy; returns its role.
SingleInstance::Role LaterCopyAsking(const QString &settingsPath, const HandOverRequest &request,
                                     std::chrono::milliseconds patience = 5s)
{
    std::atomic<int> role{-1};
    std::thread copy([&] {
        SingleInstance later(settingsPath, patience);
        role = int(later.Start(request));
    });
    // The later copy gives up after its patience: the wait always ends.
    while (role < 0)
        QTest::qWait(10);
    copy.join();
    return SingleInstance::Role(role.load());
}

// A request for these files alone.
HandOverRequest Opening(const QStringList &files)
{
    HandOverRequest request;
    request.files = files;
    return request;
}

SingleInstance::Role LaterCopy(const QString &settingsPath, const QStringList &files,
                               std::chrono::milliseconds patience = 5s)
{
    return LaterCopyAsking(settingsPath, Opening(files), patience);
}

// Bytes sent on the socket as any program of ours could, from a thread: whether the
// listener took them (answered as it answers a hand-over).
bool SendRaw(const QString &address, const QByteArray &message)
{
    std::atomic<int> done{-1};
    std::thread sender([&] {
        char answer = 0;
        done = SendLocalMessage(address, message, 2000, &answer) && answer == 'k' ? 1 : 0;
    });
    while (done < 0)
        QTest::qWait(5);
    sender.join();
    return done == 1;
}

// The main window's part in a hand-over, as main wires it.
SingleInstance::Window WindowOf(TForm1 &table)
{
    SingleInstance::Window w;
    w.bringToFront = [&table] {
        table.setWindowState((table.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        table.show();
        table.raise();
    };
    w.canActNow = [&table] { return table.CanOpenGameNow(); };
    w.useLanguage = [](Language language) { SetGameLanguage(language); };
    w.deal = [&table](std::uint32_t number, int level) { table.DealNumbered(number, level); };
    w.openGameFile = [&table](const QString &path) { return table.TryOpenGameFile(path); };
    w.showNotice = [&table](const QString &text) { table.ShowNotice(text); };
    return w;
}

// A window that only writes down what a hand-over asks of it, in order, and acts
// only when told it can.
struct RecordingWindow {
    SingleInstance::Window Window()
    {
        SingleInstance::Window w;
        w.bringToFront = [this] { done << QStringLiteral("front"); };
        w.canActNow = [this] { return canAct; };
        w.useLanguage = [this](Language l) { done << QStringLiteral("language ") + LanguageCode(l); };
        w.deal = [this](std::uint32_t n, int level) { done << QStringLiteral("deal %1 level %2").arg(n).arg(level); };
        w.openGameFile = [this](const QString &path) {
            done << QStringLiteral("open ") + path;
            return QStringLiteral("refus ") + QFileInfo(path).fileName();
        };
        w.showNotice = [this](const QString &text) { done << QStringLiteral("notice ") + text; };
        return w;
    }
    bool canAct = true;
    QStringList done;
};

// The first copy as the program makes it: the table, served by the single instance.
struct ServedTable {
    explicit ServedTable(const QString &settings) : table(sounds.SeamsFor(&clock, &random, settings)), first(settings)
    {
        if (first.Start({}) != SingleInstance::Role::First)
            qFatal("the table's copy is not the first on its settings file");
        first.Serve(WindowOf(table));
    }
    SilentSounds sounds;
    TestClock clock;
    ScriptedRandom random{{}, 5};
    TForm1 table;
    SingleInstance first;
};

QStringList PendingFiles(const SingleInstance &instance)
{
    QStringList files;
    for (const HandOverRequest &r : instance.Pending())
        files << r.files;
    return files;
}

// A QString as QDataStream writes it, and a 32-bit count.
QByteArray Streamed(const QString &text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << text;
    return bytes;
}

QByteArray Count(quint32 n)
{
    const char bytes[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return QByteArray(bytes, 4);
}

const QByteArray Tag = Streamed(QStringLiteral("vellomar-remise-1"));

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
    void requestDoneInOrder_data();
    void requestDoneInOrder();
    void otherSettingsFileNotConcerned();
    void lockFileHeldByNobody_data();
    void lockFileHeldByNobody();
    void lockOfAnotherUserIsNoLock();
    void squattedNameIsNoCopy_data();
    void squattedNameIsNoCopy();
    void holderThatNeverAnswers();
    void hostileMessageRefused_data();
    void hostileMessageRefused();
    void earlierCopiesUnderstood();
    void onlyTheLastRequestsWait();
    void handedFileOpensInTheTable();
    void handedDealIsDealt_data();
    void handedDealIsDealt();
    void handedLanguageForThisRunOnly();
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

void TestSingleInstance::cleanup()
{
    SetGameLanguage(Language::French);
    dir_.reset();
}

void TestSingleInstance::laterCopyHandsItsFilesOver()
{
    SingleInstance first(Settings());
    QCOMPARE(first.Start({}), SingleInstance::Role::First);
    QVERIFY(QFile::exists(Settings() + QStringLiteral(".lock")));

    // Named as the later copy's command line had them: made absolute against its folder.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    const SingleInstance::Role role = LaterCopy(Settings(), {QStringLiteral("partie.vlm"), QStringLiteral("/x/y.vlm")});
    QDir::setCurrent(saved);
    QCOMPARE(role, SingleInstance::Role::HandedOver);
    QTRY_COMPARE(PendingFiles(first), (QStringList{dir_->filePath(QStringLiteral("partie.vlm")), "/x/y.vlm"}));

    // A copy with nothing to hand still ends, and the first one comes to the front.
    RecordingWindow window;
    window.canAct = false;
    first.Serve(window.Window());
    QCOMPARE(LaterCopy(Settings(), {}), SingleInstance::Role::HandedOver);
    QTRY_COMPARE(window.done, QStringList{"front"});
    QCOMPARE(first.Pending().size(), std::size_t(1));
}

// What a later copy's command line asked is done in the running one: its language
// first, so that what follows speaks it, then its deal or its files.
void TestSingleInstance::requestDoneInOrder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<uint>("deal");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("done");
    QTest::newRow("a file") << QStringList{"/p/a.vlm"} << 0u << 2 << QString()
                            << QStringList{"front", "open /p/a.vlm", "notice refus a.vlm"};
    QTest::newRow("a deal") << QStringList() << 42u << 2 << QString() << QStringList{"front", "deal 42 level 2"};
    QTest::newRow("a deal at level 1, in English")
        << QStringList() << 4294967295u << 1 << "en" << QStringList{"front", "language en", "deal 4294967295 level 1"};
    QTest::newRow("French and two files")
        << QStringList{"/p/a.vlm", "/p/b.vlm"} << 0u << 2 << "fr"
        << QStringList{"front", "language fr", "open /p/a.vlm", "open /p/b.vlm", "notice refus a.vlm\nrefus b.vlm"};
    QTest::newRow("nothing") << QStringList() << 0u << 2 << QString() << QStringList{"front"};
}

void TestSingleInstance::requestDoneInOrder()
{
    QFETCH(QStringList, files);
    QFETCH(uint, deal);
    QFETCH(int, level);
    QFETCH(QString, language);
    QFETCH(QStringList, done);
    SingleInstance first(Settings());
    QCOMPARE(first.Start({}), SingleInstance::Role::First);
    RecordingWindow window;
    first.Serve(window.Window());
    HandOverRequest request{files, deal, level, LanguageFromCode(language)};
    QCOMPARE(LaterCopyAsking(Settings(), request), SingleInstance::Role::HandedOver);
    QTRY_COMPARE(window.done, done);
    QVERIFY(first.Pending().empty());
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
    RecordingWindow window;
    QCOMPARE(first.Start({}), SingleInstance::Role::First);
    first.Serve(window.Window());
    QCOMPARE(LaterCopy(Settings(), {}, 500ms),
             reached ? SingleInstance::Role::HandedOver : SingleInstance::Role::Unreachable);
    if (reached)
        QTRY_COMPARE(window.done, QStringList{"front"});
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

// What comes on the socket may come from any program of ours: the tag is checked
// first, the count and each text are bounded before any room is taken, and a
// message that is not a whole hand-over of ours is closed unanswered, with nothing
// done. The listener goes on hearing later copies.
void TestSingleInstance::hostileMessageRefused_data()
{
    QTest::addColumn<QByteArray>("message");
    const QByteArray file = Streamed(QStringLiteral("/p/a.vlm"));
    const QByteArray noRequest = Count(0) + Count(2) + Count(0xFFFFFFFF);
    QTest::newRow("another tag") << Streamed(QStringLiteral("vellomar-remise-2")) + Count(0) + noRequest;
    QTest::newRow("the tag cut short") << Tag.left(20);
    QTest::newRow("a count of 4 294 967 295 and nothing else") << Tag + Count(0xFFFFFFFF);
    QTest::newRow("a count of 268 435 456") << Tag + Count(0x10000000) + file;
    QTest::newRow("more files than a few hundred") << Tag + Count(301) + file.repeated(301) + noRequest;
    QTest::newRow("more files than there are bytes") << Tag + Count(3) + file + file;
    QTest::newRow("a text longer than its message") << Tag + Count(1) + Count(0xFFFFFFF0) + "/p";
    QTest::newRow("a text of odd length") << Tag + Count(1) + Count(3) + "abc" + noRequest;
    QTest::newRow("a path longer than any") << Tag + Count(1) + Streamed(QString(4097, u'a')) + noRequest;
    QTest::newRow("an empty path") << Tag + Count(1) + Streamed(QStringLiteral("")) + noRequest;
    QTest::newRow("a null path") << Tag + Count(1) + Count(0xFFFFFFFF) + noRequest;
    QTest::newRow("a NUL in a path") << Tag + Count(1) + Streamed(QStringLiteral("/p/a") + QChar(0) + ".vlm")
            + noRequest;
    QTest::newRow("a level 3") << Tag + Count(0) + Count(42) + Count(3) + Count(0xFFFFFFFF);
    QTest::newRow("an unknown language") << Tag + Count(0) + Count(42) + Count(2) + Streamed(QStringLiteral("de"));
    QTest::newRow("a deal and a file") << Tag + Count(1) + file + Count(42) + Count(2) + Count(0xFFFFFFFF);
    QTest::newRow("the deal cut short") << Tag + Count(0) + Count(42);
    QTest::newRow("bytes left over") << Tag + Count(0) + noRequest + "x";
}

void TestSingleInstance::hostileMessageRefused()
{
    QFETCH(QByteArray, message);
    QVERIFY(!DecodeHandOver(message));
    SingleInstance first(Settings());
    QCOMPARE(first.Start({}), SingleInstance::Role::First);
    RecordingWindow window;
    first.Serve(window.Window());
    bool taken = true;
    for (const QString &address : InstanceSocketAddresses(Settings()))
        if (SendRaw(address, Tag + Count(0)))
            taken = SendRaw(address, message);
    QVERIFY(!taken);
    QTRY_COMPARE(window.done, QStringList{"front"}); // the well-formed one only
    QVERIFY(first.Pending().empty());
    QCOMPARE(LaterCopy(Settings(), {QStringLiteral("/p/b.vlm")}), SingleInstance::Role::HandedOver);
    QTRY_COMPARE(window.done.size(), 4);
}

// A copy of an earlier version sends its tag and its files as QDataStream writes
// them, and nothing more; a copy of this one sends the same first.
void TestSingleInstance::earlierCopiesUnderstood()
{
    const QStringList files{QStringLiteral("/home/jo/Soirée.vlm"), QStringLiteral("/tmp/b.vlm")};
    QByteArray earlier;
    QDataStream out(&earlier, QIODevice::WriteOnly);
    out << QStringLiteral("vellomar-remise-1") << files;
    const std::optional<HandOverRequest> read = DecodeHandOver(earlier);
    QVERIFY(read);
    QCOMPARE(*read, Opening(files));
    QVERIFY(EncodeHandOver(Opening(files)).startsWith(earlier));
    const HandOverRequest deal{{}, 7, 1, Language::English};
    QCOMPARE(DecodeHandOver(EncodeHandOver(deal)), std::optional<HandOverRequest>(deal));
}

// While the table cannot act, only the last few requests wait: a game holds one
// file at a time. The older ones are left aside, and the notice says how many.
void TestSingleInstance::onlyTheLastRequestsWait()
{
    SingleInstance first(Settings());
    QCOMPARE(first.Start({}), SingleInstance::Role::First);
    RecordingWindow window;
    window.canAct = false;
    first.Serve(window.Window());
    const int sent = 10;
    for (int i = 1; i <= sent; ++i)
        QCOMPARE(LaterCopy(Settings(), {QStringLiteral("/p/%1.vlm").arg(i)}), SingleInstance::Role::HandedOver);
    QTRY_COMPARE(window.done.count(QStringLiteral("front")), sent);
    QCOMPARE(first.Pending().size(), SingleInstance::MaxWaitingRequests);
    QCOMPARE(PendingFiles(first), (QStringList{"/p/7.vlm", "/p/8.vlm", "/p/9.vlm", "/p/10.vlm"}));
    // A request with nothing to do pushes nothing aside.
    QCOMPARE(LaterCopy(Settings(), {}), SingleInstance::Role::HandedOver);
    QTRY_COMPARE(window.done.count(QStringLiteral("front")), sent + 1);

    window.done.clear();
    window.canAct = true;
    QTRY_VERIFY(first.Pending().empty());
    const QString notice = QStringLiteral("notice refus 7.vlm\nrefus 8.vlm\nrefus 9.vlm\nrefus 10.vlm\n"
                                          "6 demandes venues pendant que le jeu était occupé ont été laissées de "
                                          "côté : seules les dernières ont été suivies.");
    QCOMPARE(window.done, (QStringList{"open /p/7.vlm", "open /p/8.vlm", "open /p/9.vlm", "open /p/10.vlm", notice}));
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
    QTRY_COMPARE(QString::fromStdString(table.Played().CurrentFile()), game);
    QVERIFY(!table.isMinimized());
    QCOMPARE(table.windowTitle(), "Vellomar " + game);
    QVERIFY(SameSlots(table.Board().Slots(), saved.Slots()));
    QVERIFY(served.first.Pending().empty());

    // Nothing handed: the window only comes to the front.
    QCOMPARE(LaterCopy(Settings(), {}), SingleInstance::Role::HandedOver);
    QCOMPARE(QString::fromStdString(table.Played().CurrentFile()), game);
}

// vellomar --deal N [--level L] while a game runs: the running table deals it, as
// "Choisir une donne..." does.
void TestSingleInstance::handedDealIsDealt_data()
{
    QTest::addColumn<uint>("number");
    QTest::addColumn<int>("level");
    QTest::newRow("level 2") << 123456u << 2;
    QTest::newRow("level 1") << 42u << 1;
}

void TestSingleInstance::handedDealIsDealt()
{
    QFETCH(uint, number);
    QFETCH(int, level);
    ServedTable served(Settings());
    TForm1 &table = served.table;
    QCOMPARE(LaterCopyAsking(Settings(), HandOverRequest{{}, number, level, std::nullopt}),
             SingleInstance::Role::HandedOver);
    QTRY_COMPARE(table.Board().DealNumber, std::uint32_t(number));
    QCOMPARE(int(table.Board().PartieGG), level == 1 ? 1 : 0);
    QVERIFY(table.NumeroDonne->isVisible());
    // The same deal as the table gives that number itself.
    const SlotArrays handed = table.Board().Slots();
    table.DealNumbered(number, level);
    QCOMPARE(table.Board().Slots(), handed);
}

// vellomar --lang en while a game runs: the running game speaks English for the rest
// of that run, and the settings keep the player's own choice.
void TestSingleInstance::handedLanguageForThisRunOnly()
{
    {
        ServedTable served(Settings());
        QCOMPARE(GameLanguage(), Language::French);
        QCOMPARE(LaterCopyAsking(Settings(), HandOverRequest{{}, 0, 2, Language::English}),
                 SingleInstance::Role::HandedOver);
        QTRY_COMPARE(GameLanguage(), Language::English);
        QTRY_VERIFY(served.table.MnuEnglish->isChecked()); // once the window has heard of it
    }
    QVERIFY(QFile::exists(Settings()));
    QCOMPARE(IniFile(Settings()).ReadString(QStringLiteral("Form1"), QStringLiteral("Langue")), QString());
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
        fileMeanwhile = QString::fromStdString(table.Played().CurrentFile());
        pendingMeanwhile = PendingFiles(served.first);
        Reject(dialog);
    });
    QDialog modal(&table);
    modal.setObjectName(QStringLiteral("modale"));
    modal.exec();
    QCOMPARE(answerer.Pending(), 0);
    QCOMPARE(role, SingleInstance::Role::HandedOver);
    QCOMPARE(fileMeanwhile, QString());
    QCOMPARE(pendingMeanwhile, QStringList{game});
    QTRY_COMPARE(QString::fromStdString(table.Played().CurrentFile()), game);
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
    QTRY_COMPARE(QString::fromStdString(table.Played().CurrentFile()), game);
    QTRY_COMPARE(answerer.Pending(), 0);
    QVERIFY2(!watchdog.Finish(), "the table waited on the FIFO");

    QStringList lines;
    for (const QString &name : names.mid(0, 5))
        lines << "Le fichier " + QString::fromStdString(LowerAsciiLetters(name.toStdString())) + " n'existe pas.";
    if (!more.isEmpty())
        lines << more;
    QTRY_VERIFY(Log.filter(QStringLiteral("box ")).size() >= 1);
    QCOMPARE(Log.filter(QStringLiteral("box ")), QStringList{"box Information|" + lines.join(u'\n')});
    QVERIFY(!Log.contains(QStringLiteral("unexpected")));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
