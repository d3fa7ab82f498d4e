#include "app/LocalChannel.h"
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A message larger than this is no hand-over of ours.
constexpr quint32 MaxMessage = 1 << 20;

bool FillAddress(const QString &path, sockaddr_un *address)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.isEmpty() || std::size_t(bytes.size()) >= sizeof(address->sun_path))
        return false;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, bytes.constData(), std::size_t(bytes.size()));
    return true;
}

// Waits until fd is ready for events, at most timeoutMs.
bool WaitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, timeoutMs);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 && (p.revents & events);
    }
}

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

} // namespace

QString LocalSocketPath(const QString &name)
{
    // Qt makes this folder the user's own (mode 0700) or refuses it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString path = folder + u'/' + name;
    sockaddr_un address;
    return FillAddress(path, &address) ? path : QString();
}

struct LocalListener::Connection {
    int fd = -1;
    QByteArray received;
    std::unique_ptr<QSocketNotifier> notifier;
};

LocalListener::LocalListener(Handler handler, QObject *parent) : QObject(parent), handler_(std::move(handler)) { }

LocalListener::~LocalListener()
{
    while (!connections_.empty())
        Drop(connections_.back().get());
    delete notifier_;
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(QFile::encodeName(path_).constData());
    }
}

bool LocalListener::Listen(const QString &path)
{
    sockaddr_un address;
    if (fd_ >= 0 || !FillAddress(path, &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // A socket left there belongs to a copy that has ended: our caller holds the lock.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    ::chmod(address.sun_path, 0600);
    fd_ = fd;
    path_ = path;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, &LocalListener::Accept);
    return true;
}

void LocalListener::Accept()
{
    for (;;) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        Connection *c = connection.get();
        connect(c->notifier.get(), &QSocketNotifier::activated, this, [this, c] { Read(c); });
        connections_.push_back(std::move(connection));
        Read(c); // what came with the connection
    }
}

void LocalListener::Read(Connection *c)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(c->fd, buffer, sizeof(buffer), 0);
        if (n > 0) {
            c->received.append(buffer, n);
            if (c->received.size() > qsizetype(MaxMessage) + 4) {
                Drop(c);
                return;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            break;
        Drop(c); // closed, or an error, before a whole message
        return;
    }
    if (c->received.size() < 4)
        return;
    const auto *head = reinterpret_cast<const uchar *>(c->received.constData());
    const quint32 length = (quint32(head[0]) << 24) | (quint32(head[1]) << 16) | (quint32(head[2]) << 8) | head[3];
    if (length > MaxMessage) {
        Drop(c);
        return;
    }
    if (c->received.size() < qsizetype(length) + 4)
        return;
    const char answer = handler_ ? handler_(c->received.mid(4, length)) : 0;
    if (answer)
        WriteAll(c->fd, &answer, 1, 1000);
    Drop(c);
}

void LocalListener::Drop(Connection *c)
{
    for (auto it = connections_.begin(); it != connections_.end(); ++it)
        if (it->get() == c) {
            c->notifier.reset();
            ::close(c->fd);
            connections_.erase(it);
            return;
        }
}

bool SendLocalMessage(const QString &path, const QByteArray &message, int timeoutMs, char *answer)
{
    sockaddr_un address;
    if (!FillAddress(path, &address) || quint32(message.size()) > MaxMessage)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    if (!ok && (errno == EINPROGRESS || errno == EAGAIN)) {
        int error = 0;
        socklen_t size = sizeof(error);
        ok =
            WaitFor(fd, POLLOUT, timeoutMs) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    if (ok) {
        const quint32 length = quint32(message.size());
        const char head[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
        ok = WriteAll(fd, head, 4, timeoutMs)
            && WriteAll(fd, message.constData(), std::size_t(message.size()), timeoutMs);
    }
    if (ok) {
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
