// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The local channel between copies of the game, knocked at by other programs: it
// answers a whole message of our own user, and closes at once or soon whatever
// else comes (too many connections, silence, an over-long message, another user,
// no descriptor left), without ever holding the game or spinning.
#include "app/LocalChannel.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/OtherUser.h"

using namespace std::chrono_literals;

namespace {

sockaddr_un AddressOf(const QString &address, socklen_t *size)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const bool abstract = address.startsWith(u'@');
    const QByteArray bytes = abstract ? address.mid(1).toUtf8() : QFile::encodeName(address);
    std::memcpy(a.sun_path + (abstract ? 1 : 0), bytes.constData(), std::size_t(bytes.size()));
    *size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(bytes.size()));
    return a;
}

// A plain client, as any program could open one: connected, nothing sent yet.
int Connect(const QString &address)
{
    socklen_t size = 0;
    const sockaddr_un a = AddressOf(address, &size);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&a), size) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

QByteArray Head(quint32 length)
{
    const char head[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
    return QByteArray(head, 4);
}

bool Send(int fd, const QByteArray &bytes)
{
    return ::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

// What the listener has done with a client's connection so far: "open", "closed"
// (without an answer) or "answered <byte>".
QString State(int fd)
{
    char byte = 0;
    const ssize_t n = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 1)
        return QStringLiteral("answered ") + QLatin1Char(byte);
    if (n == 0 || (n < 0 && errno == ECONNRESET))
        return QStringLiteral("closed");
    return QStringLiteral("open");
}

// A fresh abstract address for each listener of the test.
QString FreshAddress()
{
    static int count = 0;
    return QStringLiteral("@vellomar-test-canal-%1-%2").arg(::getpid()).arg(++count);
}

// CPU time of the whole process, in milliseconds.
double CpuMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

} // namespace

class TestLocalChannel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void messageAnswered();
    void incompleteMessageClosed_data();
    void incompleteMessageClosed();
    void overlongMessageRefused();
    void connectionsBeyondTheLimitClosed();
    void peerOfAnotherUserRefused();
    void listenerOfAnotherUserNotTold();
    void outOfDescriptorsWithoutSpinning();
    void addresses_data();
    void addresses();

private:
    // A listener on a fresh address that records the messages it gets and answers 'k'.
    LocalListener *Listening(const LocalListenerLimits &limits = {});
    // Sends a message the way a later copy does, on a thread while the listener goes on.
    bool SendAsLaterCopy(const QByteArray &message, char *answer);

    std::unique_ptr<LocalListener> listener_;
    QString address_;
    QList<QByteArray> received_;
    std::vector<int> clients_;
};

void TestLocalChannel::init() { received_.clear(); }

void TestLocalChannel::cleanup()
{
    for (int fd : clients_)
        ::close(fd);
    clients_.clear();
    listener_.reset();
}

LocalListener *TestLocalChannel::Listening(const LocalListenerLimits &limits)
{
    address_ = FreshAddress();
    listener_ = std::make_unique<LocalListener>(
        [this](const QByteArray &message) {
            received_ << message;
            return 'k';
        },
        nullptr, limits);
    if (!listener_->Listen(address_))
        qFatal("cannot listen at %s", qPrintable(address_));
    return listener_.get();
}

bool TestLocalChannel::SendAsLaterCopy(const QByteArray &message, char *answer)
{
    std::atomic<int> done{-1};
    std::thread sender([&] { done = SendLocalMessage(address_, message, 2000, answer) ? 1 : 0; });
    while (done < 0)
        QTest::qWait(5);
    sender.join();
    return done == 1;
}

void TestLocalChannel::messageAnswered()
{
    Listening();
    char answer = 0;
    QVERIFY(SendAsLaterCopy("deux fichiers", &answer));
    QCOMPARE(answer, 'k');
    QCOMPARE(received_, QList<QByteArray>{"deux fichiers"});
    // The longest message there may be, and an empty one.
    QVERIFY(SendAsLaterCopy(QByteArray(int(MaxLocalMessage), 'x'), &answer));
    QVERIFY(SendAsLaterCopy(QByteArray(), &answer));
    QCOMPARE(received_.size(), 3);
    QCOMPARE(received_[1].size(), qsizetype(MaxLocalMessage));
    QCOMPARE(listener_->Connections(), 0);
}

// Whatever stops short of a whole message is closed once its time is up.
void TestLocalChannel::incompleteMessageClosed_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("half a head") << QByteArray("\0\0", 2);
    QTest::newRow("a head and half its message") << (Head(10) + "abcde");
}

void TestLocalChannel::incompleteMessageClosed()
{
    QFETCH(QByteArray, sent);
    LocalListenerLimits limits;
    limits.wholeMessageWithin = 40ms;
    Listening(limits);
    const int fd = Connect(address_);
    QVERIFY(fd >= 0);
    clients_.push_back(fd);
    QVERIFY(Send(fd, sent));
    QTRY_COMPARE(listener_->Connections(), 1);
    QTRY_COMPARE(State(fd), QStringLiteral("closed"));
    QCOMPARE(listener_->Connections(), 0);
    QVERIFY(received_.isEmpty());
}

// A longer message is no hand-over of ours: closed as soon as its head is read,
// long before its time is up, and its bytes are never taken.
void TestLocalChannel::overlongMessageRefused()
{
    LocalListenerLimits limits;
    limits.wholeMessageWithin = 1h;
    Listening(limits);
    const int fd = Connect(address_);
    QVERIFY(fd >= 0);
    clients_.push_back(fd);
    QVERIFY(Send(fd, Head(MaxLocalMessage + 1) + QByteArray(1000, 'x')));
    QTRY_COMPARE(State(fd), QStringLiteral("closed"));
    QVERIFY(received_.isEmpty());
    QCOMPARE(listener_->Connections(), 0);
    // Nor does a sender of ours try.
    char answer = 0;
    QVERIFY(!SendLocalMessage(address_, QByteArray(int(MaxLocalMessage) + 1, 'x'), 100, &answer));
}

void TestLocalChannel::connectionsBeyondTheLimitClosed()
{
    LocalListenerLimits limits;
    limits.wholeMessageWithin = 1h;
    Listening(limits);
    for (int i = 0; i < 8; ++i) {
        clients_.push_back(Connect(address_));
        QVERIFY(clients_.back() >= 0);
    }
    QTRY_COMPARE(listener_->Connections(), 8);
    for (int i = 0; i < 30; ++i) {
        const int fd = Connect(address_);
        QVERIFY(fd >= 0);
        clients_.push_back(fd);
        QTRY_COMPARE(State(fd), QStringLiteral("closed"));
        QCOMPARE(listener_->Connections(), 8);
    }
    QCOMPARE(State(clients_[0]), QStringLiteral("open"));
    // One of the eight says its message: answered, and its place is free again.
    QVERIFY(Send(clients_[3], Head(2) + "ok"));
    QTRY_COMPARE(State(clients_[3]), QStringLiteral("answered k"));
    QCOMPARE(listener_->Connections(), 7);
    char answer = 0;
    QVERIFY(SendAsLaterCopy("encore", &answer));
    QCOMPARE(received_, (QList<QByteArray>{"ok", "encore"}));
}

void TestLocalChannel::peerOfAnotherUserRefused()
{
    QString why;
    const std::optional<OtherUser> user = FindOtherUser(&why);
    if (!user)
        QSKIP(qPrintable(why));
    Listening();
    socklen_t size = 0;
    const sockaddr_un a = AddressOf(address_, &size);
    const QByteArray message = Head(5) + "a.vlm";
    // 0: closed without an answer; 1: answered; more: it could not even try.
    const pid_t child = AsOtherUser(*user, [&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&a), size) != 0)
            return 10;
        if (::send(fd, message.constData(), std::size_t(message.size()), MSG_NOSIGNAL) != message.size())
            return 0; // closed before the whole message went
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) != 1)
            return 11;
        char byte = 0;
        return ::recv(fd, &byte, 1, 0) == 1 ? 1 : 0;
    });
    QCOMPARE(ChildStatus(child), 0);
    QVERIFY(received_.isEmpty());
    QCOMPARE(listener_->Connections(), 0);
}

// A later copy tells its files to a copy of its own user only, never to another
// user's program that took the name first.
void TestLocalChannel::listenerOfAnotherUserNotTold()
{
    QString why;
    const std::optional<OtherUser> user = FindOtherUser(&why);
    if (!user)
        QSKIP(qPrintable(why));
    address_ = FreshAddress();
    socklen_t size = 0;
    const sockaddr_un a = AddressOf(address_, &size);
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    // The number of bytes the squatter got, up to 100.
    const pid_t child = AsOtherUser(*user, [&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&a), size) != 0 || ::listen(fd, 4) != 0)
            return 110;
        const char go = 'g';
        if (::write(ready[1], &go, 1) != 1)
            return 111;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) != 1)
            return 112;
        const int c = ::accept(fd, nullptr, nullptr);
        char bytes[100];
        pollfd q{c, POLLIN, 0};
        if (c < 0 || ::poll(&q, 1, 2000) != 1)
            return 113;
        const ssize_t n = ::recv(c, bytes, sizeof bytes, 0);
        return n < 0 ? 114 : int(n);
    });
    char go = 0;
    QCOMPARE(::read(ready[0], &go, 1), ssize_t(1));
    ::close(ready[0]);
    ::close(ready[1]);
    char answer = 0;
    QVERIFY(!SendLocalMessage(address_, "mes fichiers", 2000, &answer));
    QCOMPARE(ChildStatus(child), 0);
}

// With no descriptor left to take a connection, the listener neither spins nor
// keeps the connections waiting: each is taken and closed with the one it keeps
// aside, and it listens on once descriptors come back.
void TestLocalChannel::outOfDescriptorsWithoutSpinning()
{
    Listening();
    // The clients first, while there are descriptors.
    std::vector<int> waiting;
    for (int i = 0; i < 5; ++i) {
        waiting.push_back(Connect(address_));
        QVERIFY(waiting.back() >= 0);
    }
    clients_.insert(clients_.end(), waiting.begin(), waiting.end());
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    QVERIFY(probe >= 0);
    ::close(probe);
    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &saved) == 0);
    rlimit none = saved;
    none.rlim_cur = rlim_t(probe); // the lowest free descriptor: no new one may be made
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &none) == 0);
    const double before = CpuMs();
    QTest::qWait(300);
    const double spent = CpuMs() - before;
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &saved) == 0);
    QVERIFY2(spent < 150, qPrintable(QStringLiteral("%1 ms of CPU in 300 ms").arg(spent)));
    for (int fd : waiting)
        QCOMPARE(State(fd), QStringLiteral("closed"));
    QVERIFY(received_.isEmpty());
    char answer = 0;
    QVERIFY(SendAsLaterCopy("de retour", &answer));
    QCOMPARE(received_, QList<QByteArray>{"de retour"});
}

// Where the socket may lie: a folder of our own in a runtime folder that is ours
// alone, else only the abstract namespace. Nobody can take the name's place first.
void TestLocalChannel::addresses_data()
{
    QTest::addColumn<QString>("runtime"); // "-": XDG_RUNTIME_DIR unset
    QTest::addColumn<bool>("inFolder");
    QTest::newRow("no runtime folder") << "-" << false;
    QTest::newRow("a relative runtime folder") << "relatif" << false;
    QTest::newRow("a runtime folder of ours") << "prive" << true;
    QTest::newRow("the game's folder already there") << "prive+dossier" << true;
    QTest::newRow("a runtime folder others may write in") << "ouvert" << false;
    QTest::newRow("the game's folder open to others") << "prive+dossier ouvert" << false;
    QTest::newRow("a link in place of the game's folder") << "prive+lien" << false;
    QTest::newRow("the game's folder made by another user") << "prive+dossier d'un autre" << false;
}

void TestLocalChannel::addresses()
{
    QFETCH(QString, runtime);
    QFETCH(bool, inFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.filePath(QStringLiteral("run"));
    const QString folder = base + QStringLiteral("/vellomar");
    QVERIFY(QDir().mkpath(base));
    QVERIFY(::chmod(QFile::encodeName(base).constData(), runtime == "ouvert" ? 0777 : 0700) == 0);
    if (runtime.contains("dossier"))
        QVERIFY(::mkdir(QFile::encodeName(folder).constData(), runtime.contains("ouvert") ? 0755 : 0700) == 0);
    if (runtime.contains("lien"))
        QVERIFY(QFile::link(dir.path(), folder));
    if (runtime.contains("d'un autre")) {
        QString why;
        const std::optional<OtherUser> user = FindOtherUser(&why);
        if (!user)
            QSKIP(qPrintable(why));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), user->uid, user->gid) == 0);
    }
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    if (runtime == "-")
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime == "relatif" ? QByteArray("run") : QFile::encodeName(base));
    const QStringList addresses = LocalSocketAddresses(QStringLiteral("vellomar-0123"));
    if (had)
        qputenv("XDG_RUNTIME_DIR", saved);
    else
        qunsetenv("XDG_RUNTIME_DIR");

    const QString abstract = QStringLiteral("@vellomar-0123-%1").arg(::geteuid());
    const QStringList expected =
        inFolder ? QStringList{folder + QStringLiteral("/vellomar-0123"), abstract} : QStringList{abstract};
    QCOMPARE(addresses, expected);
    if (inFolder) {
        struct stat info { };
        QVERIFY(::lstat(QFile::encodeName(folder).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
        // And a listener there is reached by a later copy.
        QList<QByteArray> got;
        LocalListener listener([&](const QByteArray &m) {
            got << m;
            return 'k';
        });
        QVERIFY(listener.Listen(addresses[0]));
        std::atomic<int> done{-1};
        char answer = 0;
        std::thread sender([&] { done = SendLocalMessage(addresses[0], "ici", 2000, &answer) ? 1 : 0; });
        while (done < 0)
            QTest::qWait(5);
        sender.join();
        QCOMPARE(done.load(), 1);
        QCOMPARE(got, QList<QByteArray>{"ici"});
    }
}

QTEST_GUILESS_MAIN(TestLocalChannel)
#include "tst_local_channel.moc"
