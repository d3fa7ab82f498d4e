// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LocalChannel.h"
#include "app/InstanceLog.h"
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Carries one message and a one-byte answer between two programs of the same user over a Unix
// stream socket. The sender blocks: SendLocalMessage connects, writes a four-byte length and the
// message, then waits for the answer. The listener works from the event loop: Listen sets up the
// notifier, Accept makes a Connection for each peer it takes, Read gathers the length and the body
// and calls the handler, and Drop ends the connection. FillAddress turns the text of an address
// into a socket address for both ends, and both check the other's user.
struct Address {
    sockaddr_un un{};
    socklen_t size = 0;
    bool abstract = false;
};

// A path, or "@name" for the abstract namespace (its first byte 0, no file at all).
bool FillAddress(const QString &text, Address *address)
{
    address->abstract = text.startsWith(u'@');
    const QByteArray bytes = address->abstract ? text.mid(1).toUtf8() : QFile::encodeName(text);
    const std::size_t room = sizeof(address->un.sun_path) - 1; // the leading 0, or the closing one
    if (bytes.isEmpty() || std::size_t(bytes.size()) > room)
        return false;
    std::memset(&address->un, 0, sizeof(address->un));
    address->un.sun_family = AF_UNIX;
    std::memcpy(address->un.sun_path + (address->abstract ? 1 : 0), bytes.constData(), std::size_t(bytes.size()));
    // The size counts one byte beside the text: the closing 0 of a path, or the leading 0 of an
    // abstract name. "@ab" gives the offset of sun_path plus 3. It must be exact, since in an
    // abstract name trailing zeros would count as part of the name.
    address->size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(bytes.size()));
    return true;
}

// Whether the program at the other end of a connected socket runs as our user.
bool PeerIsSameUser(int fd)
{
    // The system fills in these credentials itself, so they do not depend on anything the other
    // program sends.
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer)
        && peer.uid == ::geteuid();
}

// A folder that is ours alone: a real folder (no link), our user's, nobody else may enter or write.
bool PrivateFolder(const QByteArray &path, bool exactly0700)
{
    struct stat info { };
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    // The looser test refuses only writing by group or others: 0755 passes, 0775 does not (0775 &
    // 0022 is 0020). The exact one refuses both, and any set-id or sticky bit too.
    return exactly0700 ? (info.st_mode & 07777) == 0700 : (info.st_mode & 0022) == 0;
}

// Waits until fd is ready for events, at most timeoutMs.
bool WaitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, timeoutMs);
        if (n < 0 && errno == EINTR)
            continue;
        // A hang-up or an error alone sets other bits than the ones asked for, and so counts as
        // not ready.
        return n > 0 && (p.revents & events);
    }
}

// The timeout bounds each wait for room, not the whole write. With MSG_NOSIGNAL a peer that has
// closed makes the send fail instead of killing the process with SIGPIPE.
bool WriteAll(int fd, const char *data, std::size_t size, int timeoutMs)
{
    while (size > 0) {
        if (!WaitFor(fd, POLLOUT, timeoutMs))
            return false;
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

int OpenSpare() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

} // namespace

// The path, when there is one, comes first, then the abstract names. For the name "x", user 1000
// and two alternates these are "@x-1000", "@x-1000-1" and "@x-1000-2".
QStringList LocalSocketAddresses(const QString &name, int abstractAlternates)
{
    QStringList addresses;
    // Never Qt's own fallback /tmp/runtime-<user>: anybody may make that folder first.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && PrivateFolder(runtime, false)) {
        const QByteArray folder = runtime + "/vellomar";
        Address address;
        const QString path = QFile::decodeName(folder) + u'/' + name;
        // A folder that was there already is as good as one just made: PrivateFolder then judges
        // what it really is.
        const bool made = ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST;
        if (made && PrivateFolder(folder, true) && FillAddress(path, &address))
            addresses << path;
    }
    const QString abstract = QStringLiteral("@%1-%2").arg(name).arg(::geteuid());
    addresses << abstract;
    for (int i = 1; i <= abstractAlternates; ++i)
        addresses << abstract + QStringLiteral("-%1").arg(i);
    return addresses;
}

// Owned by connections_. Its destructor does not close fd, so a connection has to end through
// Drop.
struct LocalListener::Connection {
    int fd = -1;
    QByteArray received;
    qsizetype wanted = 4; // the head, then the head and the message it announces
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> deadline;
};

LocalListener::LocalListener(Handler handler, QObject *parent, const LocalListenerLimits &limits)
    : QObject(parent), handler_(std::move(handler)), limits_(limits)
{
}

LocalListener::~LocalListener()
{
    // Each Drop takes one entry out of connections_, which is what ends this loop.
    while (!connections_.empty())
        Drop(connections_.back().get());
    delete notifier_;
    if (fd_ >= 0) {
        ::close(fd_);
        if (!path_.isEmpty())
            ::unlink(QFile::encodeName(path_).constData());
    }
    if (spare_ >= 0)
        ::close(spare_);
}

// Succeeds once at most for a listener. The members are set only after bind and listen have both
// worked, so the destructor never unlinks a path this listener did not get.
bool LocalListener::Listen(const QString &address)
{
    Address a;
    if (fd_ >= 0 || !FillAddress(address, &a))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    if (!a.abstract) {
        // A socket left there belongs to a copy that has ended: our caller holds the lock.
        struct stat info { };
        // Only a socket is removed. Any other file at that path, a link included, is left alone
        // and makes the bind below fail.
        if (::lstat(a.un.sun_path, &info) == 0 && S_ISSOCK(info.st_mode))
            ::unlink(a.un.sun_path);
    }
    if (::bind(fd, reinterpret_cast<sockaddr *>(&a.un), a.size) != 0 || ::listen(fd, 16) != 0) {
        qCWarning(lcInstance, "cannot listen at %s: %s", qPrintable(address), std::strerror(errno));
        ::close(fd);
        return false;
    }
    if (!a.abstract)
        ::chmod(a.un.sun_path, 0600);
    fd_ = fd;
    path_ = a.abstract ? QString() : address;
    // Opened now, while descriptors are to be had: Shed gives it up when they run out.
    spare_ = OpenSpare();
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, &LocalListener::Accept);
    rest_ = new QTimer(this);
    rest_->setSingleShot(true);
    rest_->setInterval(limits_.restWhenOutOfDescriptors);
    connect(rest_, &QTimer::timeout, this, [this] { notifier_->setEnabled(true); });
    return true;
}

void LocalListener::Accept()
{
    for (;;) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            // A peer that gave up while it waited says nothing of the next one in the queue.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if ((errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) && Shed())
                continue;
            return; // none left waiting, or the listener rests
        }
        // Another user's program, or one connection too many: closed before a byte is read.
        if (int(connections_.size()) >= limits_.connections || !PeerIsSameUser(fd)) {
            qCInfo(lcInstance, "a connection refused: one too many, or another user's");
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        Connection *c = connection.get();
        c->fd = fd;
        c->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(c->notifier.get(), &QSocketNotifier::activated, this, [this, c] { Read(c); });
        c->deadline = std::make_unique<QTimer>();
        c->deadline->setSingleShot(true);
        connect(c->deadline.get(), &QTimer::timeout, this, [this, c] { Drop(c); });
        // Started once and not renewed by what arrives: a peer that sends a byte now and then is
        // dropped at the same moment as a silent one.
        c->deadline->start(limits_.wholeMessageWithin);
        connections_.push_back(std::move(connection));
        // Read may end in Drop, which destroys the connection: c must not be used after this call.
        Read(c); // what came with the connection
    }
}

// Called when accept4 lacks descriptors or memory. A connection left in the queue would keep the
// notifier firing, so the spare descriptor is closed to make room, one waiting connection is
// accepted and closed at once, and the spare is opened again. True means Accept may go on;
// otherwise the notifier is off until rest_ fires.
bool LocalListener::Shed()
{
    if (spare_ >= 0) {
        ::close(spare_);
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        spare_ = OpenSpare();
        if (fd >= 0 && spare_ >= 0)
            return true;
    } else {
        // With no spare nothing can be shed: this only tries to get one back, and the listener
        // rests either way.
        spare_ = OpenSpare();
    }
    notifier_->setEnabled(false);
    rest_->start();
    return false;
}

void LocalListener::Read(Connection *c)
{
    char buffer[4096];
    while (c->received.size() < c->wanted) {
        // Never asks for more than is wanted, so the first reads stop at the head and its length
        // is checked before any of the body is taken.
        const std::size_t room = std::min<std::size_t>(sizeof(buffer), std::size_t(c->wanted - c->received.size()));
        const ssize_t n = ::recv(c->fd, buffer, room, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return; // the rest later, within the deadline
        if (n <= 0) {
            Drop(c); // closed, or an error, before a whole message
            return;
        }
        c->received.append(buffer, n);
        if (c->wanted == 4 && c->received.size() == 4) {
            const auto *head = reinterpret_cast<const uchar *>(c->received.constData());
            const quint32 length =
                (quint32(head[0]) << 24) | (quint32(head[1]) << 16) | (quint32(head[2]) << 8) | head[3];
            if (length > limits_.messageSize) {
                Drop(c); // no hand-over of ours: not a byte more is read
                return;
            }
            // A head of 00 00 01 2C announces 300 bytes, so 304 are wanted in all. A length of 0
            // leaves 4, the loop ends, and the handler gets an empty message.
            c->wanted = 4 + qsizetype(length);
            c->received.reserve(c->wanted);
        }
    }
    // A 0 from the handler, or no handler, sends nothing: the sender sees the connection close and
    // reports failure.
    const char answer = handler_ ? handler_(c->received.mid(4)) : 0;
    if (answer)
        ::send(c->fd, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT); // one byte into an empty socket: never waits
    Drop(c);
}

void LocalListener::Drop(Connection *c)
{
    for (auto it = connections_.begin(); it != connections_.end(); ++it)
        if (it->get() == c) {
            // The notifier goes before the descriptor is closed, or it would watch a number the
            // system may already have given to another file. The erase then destroys c itself.
            c->notifier.reset();
            c->deadline.reset();
            ::close(c->fd);
            connections_.erase(it);
            return;
        }
}

// Blocks the calling thread, with timeoutMs bounding each wait by itself. True means that the
// answer byte was received into *answer, not merely that the message was sent.
bool SendLocalMessage(const QString &address, const QByteArray &message, int timeoutMs, char *answer)
{
    Address a;
    if (!FillAddress(address, &a) || quint32(message.size()) > MaxLocalMessage)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&a.un), a.size) == 0;
    if (!ok && (errno == EINPROGRESS || errno == EAGAIN)) {
        // Being writable only tells that the attempt to connect is over; SO_ERROR tells how it
        // ended.
        int error = 0;
        socklen_t size = sizeof(error);
        ok =
            WaitFor(fd, POLLOUT, timeoutMs) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    // Our files go to a copy of ours only, never to another user's program squatting the name.
    if (ok && !PeerIsSameUser(fd)) {
        qCInfo(lcInstance, "%s is held by another user's program: no copy of ours", qPrintable(address));
        ok = false;
    }
    if (ok) {
        // Highest byte first, as Read puts it together again.
        const quint32 length = quint32(message.size());
        const char head[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
        ok = WriteAll(fd, head, 4, timeoutMs)
            && WriteAll(fd, message.constData(), std::size_t(message.size()), timeoutMs);
    }
    if (ok) {
        // Written bytes may still be refused or go unanswered, so success now rests on the answer
        // alone. A connection closed without one makes recv return 0, which counts as failure.
        ok = false;
        while (WaitFor(fd, POLLIN, timeoutMs)) {
            const ssize_t n = ::recv(fd, answer, 1, 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            ok = n == 1;
            break;
        }
    }
    ::close(fd);
    return ok;
}
