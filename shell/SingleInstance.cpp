#include "shell/SingleInstance.h"
#include "shell/TForm1.h"
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <unistd.h>

namespace {

// What a later copy sends: this tag, then the list of its files.
const QString HandOverTag = QStringLiteral("vellomar-remise-1");
// What the first copy answers once it has them.
constexpr char Taken = 'k';
constexpr int AnswerWaitMs = 2000;

// One name per settings file and per user, in the temporary folder.
QString ServerNameFor(const QString &settingsPath)
{
    const QByteArray id = QFileInfo(settingsPath).absoluteFilePath().toUtf8();
    return QStringLiteral("vellomar-%1-%2")
        .arg(getuid())
        .arg(QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex().left(16)));
}

} // namespace

SingleInstance::SingleInstance(const QString &settingsPath, std::chrono::milliseconds patience)
    : serverName_(ServerNameFor(settingsPath)), patience_(patience), lock_(settingsPath + QStringLiteral(".lock"))
{
    // Held for the whole game: only a lock naming a process that no longer runs is stale, never an old one.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::Start(const QStringList &gameFiles)
{
    QStringList files;
    for (const QString &f : gameFiles)
        files << QFileInfo(f).absoluteFilePath(); // the first copy runs in another folder
    const QDeadlineTimer deadline(patience_);
    for (;;) {
        if (lock_.tryLock(0)) {
            Listen();
            return Role::First;
        }
        if (HandOver(files))
            return Role::HandedOver;
        if (lock_.error() != QLockFile::LockFailedError) {
            // No lock can be made beside the settings file (a read-only folder): nobody holds it, play on without.
            Listen();
            return Role::First;
        }
        if (deadline.hasExpired())
            return Role::Unreachable;
        QThread::msleep(100);
    }
}

bool SingleInstance::HandOver(const QStringList &files)
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(AnswerWaitMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << HandOverTag << files;
    socket.write(message);
    if (!socket.waitForBytesWritten(AnswerWaitMs))
        return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(AnswerWaitMs))
            return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == Taken;
}

void SingleInstance::Listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock: a socket file left there belongs to a copy that has ended.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_))
        return; // later copies will not reach us, and wait for the lock instead
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Receive);
}

void SingleInstance::Receive()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto read = [this, socket] {
            QDataStream in(socket);
            in.startTransaction();
            QString tag;
            QStringList files;
            in >> tag >> files;
            if (!in.commitTransaction())
                return; // not all there yet
            if (tag != HandOverTag) {
                socket->abort();
                return;
            }
            socket->putChar(Taken);
            socket->flush();
            pending_ << files;
            emit handedOver(files);
            OpenPending();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        if (socket->bytesAvailable() > 0)
            read();
    }
}

void SingleInstance::ServeTo(TForm1 *window)
{
    window_ = window;
    connect(this, &SingleInstance::handedOver, window, [window] {
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->show();
        window->raise();
        window->activateWindow();
    });
    OpenPending(); // what came while the windows were being made
}

void SingleInstance::OpenPending()
{
    if (!window_ || pending_.isEmpty())
        return;
    // The table is busy: a deal or the replay (its Fichier menu is disabled then), or a modal window open.
    const bool busy = QApplication::activeModalWidget() || !window_->MnuFichier->menuAction()->isEnabled()
        || window_->Board.ReplayRunning;
    if (busy) {
        if (!retryQueued_) {
            retryQueued_ = true;
            QTimer::singleShot(250, this, [this] {
                retryQueued_ = false;
                OpenPending();
            });
        }
        return;
    }
    while (!pending_.isEmpty() && window_)
        window_->OpenGameFile(pending_.takeFirst());
}
