// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private local socket between two copies of the game, on plain Unix sockets
// and Qt Core alone (no network library to load at start).
// A message is its length (4 bytes, big-endian) then its bytes; the listener
// answers each one with a single byte, and closes the connection.
//
// Any program of the machine may knock, so the listener is bounded: it talks only
// to programs of the same user (SO_PEERCRED on both sides), holds a few
// connections at once and closes the others at once, gives each one a short time
// to bring its whole message, reads no message longer than a list of paths needs,
// and never spins when the process runs out of descriptors.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

// The longest message a listener reads: a hand-over of a few hundred paths.
inline constexpr quint32 MaxLocalMessage = 64 * 1024;

// Where the socket of that name may be, in the order a listener tries them: in
// "vellomar", a folder of the game's own (mode 0700) in the user's runtime folder
// when XDG_RUNTIME_DIR names one that is the user's alone; then in the abstract
// namespace, written "@" followed by the name (and the user's id). A folder that
// another user made first, or that others may enter, is passed over. Anybody may
// bind an abstract name first: abstractAlternates more names ("-1", "-2"...) follow
// it, for a listener to take when another user's program holds the ones before.
QStringList LocalSocketAddresses(const QString &name, int abstractAlternates = 0);

struct LocalListenerLimits {
    int connections = 8;                                                    // held at once; more are closed at once
    std::chrono::milliseconds wholeMessageWithin = std::chrono::seconds(2); // then the connection is closed
    quint32 messageSize = MaxLocalMessage;                                  // a longer one is refused unread
    std::chrono::milliseconds restWhenOutOfDescriptors = std::chrono::milliseconds(250);
};

class LocalListener : public QObject {
public:
    // Answers a whole message with one byte; 0 drops the connection without an answer.
    using Handler = std::function<char(const QByteArray &message)>;
    explicit LocalListener(Handler handler, QObject *parent = nullptr, const LocalListenerLimits &limits = {});
    ~LocalListener() override;

    // Listens at address (a path, or "@name" in the abstract namespace), replacing a
    // socket left at that path; false when that cannot be done.
    bool Listen(const QString &address);

    // The connections held now, waiting for their messages.
    int Connections() const { return int(connections_.size()); }

private:
    struct Connection;
    void Accept();
    // A connection waits that no descriptor is left to take: one is freed to take and
    // close it, or, when even that fails, the listener rests a while instead of spinning.
    bool Shed();
    void Read(Connection *connection);
    void Drop(Connection *connection);

    Handler handler_;
    LocalListenerLimits limits_;
    int fd_ = -1;
    int spare_ = -1; // a descriptor kept for Shed
    QString path_;   // the socket's path, to remove at the end; empty in the abstract namespace
    QSocketNotifier *notifier_ = nullptr;
    QTimer *rest_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_;
};

// Sends one message to the listener at address and waits for its answer byte, at
// most timeoutMs for each step. False when nobody listens, nobody answers, or the
// listener is not a program of the same user.
bool SendLocalMessage(const QString &address, const QByteArray &message, int timeoutMs, char *answer);
