#include "app/SingleInstance.h"
#include "app/LocalChannel.h"
#include "windows/TForm1.h"
#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFileInfo>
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

// One socket per settings file, in the user's own runtime folder.
QString SocketPathFor(const QString &settingsPath)
{
    const QByteArray id = QFileInfo(settingsPath).absoluteFilePath().toUtf8();
    return LocalSocketPath(
        QStringLiteral("vellomar-%1")
            .arg(QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex().left(16))));
}

} // namespace

SingleInstance::SingleInstance(const QString &settingsPath, std::chrono::milliseconds patience)
    : socketPath_(SocketPathFor(settingsPath)), patience_(patience), lock_(settingsPath + QStringLiteral(".lock"))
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
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << HandOverTag << files;
    char answer = 0;
    return SendLocalMessage(socketPath_, message, AnswerWaitMs, &answer) && answer == Taken;
}

void SingleInstance::Listen()
{
    listener_ = new LocalListener([this](const QByteArray &message) { return Receive(message); }, this);
    // We hold the lock: a socket left there belongs to a copy that has ended. Without a
    // socket, later copies will not reach us, and wait for the lock instead.
    listener_->Listen(socketPath_);
}

char SingleInstance::Receive(const QByteArray &message)
{
    QDataStream in(message);
    QString tag;
    QStringList files;
    in >> tag >> files;
    if (in.status() != QDataStream::Ok || tag != HandOverTag)
        return 0;
    // The answer goes first: what the files bring (a notice, a question) may hold the table a while.
    QTimer::singleShot(0, this, [this, files] {
        pending_ << files;
        emit handedOver(files);
        OpenPending();
    });
    return Taken;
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
    // The table is busy: a deal or the replay, or a modal window open.
    if (!window_->CanOpenGameNow()) {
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
