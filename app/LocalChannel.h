#pragma once
// A private local socket between two copies of the game, on plain Unix sockets
// and Qt Core alone (no network library to load at start). The socket lies in the
// user's runtime folder, which no other user may enter.
// A message is its length (4 bytes, big-endian) then its bytes; the listener
// answers each one with a single byte, and closes the connection.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

// The socket of that name in the user's runtime folder; empty when no such folder
// can be had, or the path is too long for a socket.
QString LocalSocketPath(const QString &name);

class LocalListener : public QObject {
public:
    // Answers a whole message with one byte; 0 drops the connection without an answer.
    using Handler = std::function<char(const QByteArray &message)>;
    explicit LocalListener(Handler handler, QObject *parent = nullptr);
    ~LocalListener() override;

    // Listens at path, replacing a socket left there; false when that cannot be done.
    bool Listen(const QString &path);

private:
    struct Connection;
    void Accept();
    void Read(Connection *connection);
    void Drop(Connection *connection);

    Handler handler_;
    int fd_ = -1;
    QString path_;
    QSocketNotifier *notifier_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_;
};

// Sends one message to the listener at path and waits for its answer byte, at most
// timeoutMs for each step. False when nobody listens or nobody answers.
bool SendLocalMessage(const QString &path, const QByteArray &message, int timeoutMs, char *answer);
