#include "app/SingleInstance.h"
#include "app/InstanceLog.h"
#include "app/LocalChannel.h"
#include "windows/TForm1.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

// What a later copy sends: this tag, then the list of its files.
const QString HandOverTag = QStringLiteral("vellomar-remise-1");
// What the first copy answers once it has them.
constexpr char Taken = 'k';
constexpr int AnswerWaitMs = 2000;
// The refusals a notice names before it only counts the others.
constexpr int RefusalsNamed = 5;
// Abstract names tried after the first one, when another user's program holds it.
constexpr int AbstractAlternates = 3;

} // namespace

QStringList InstanceSocketAddresses(const QString &settingsPath)
{
    // One socket per settings file.
    const QByteArray id = QFileInfo(settingsPath).absoluteFilePath().toUtf8();
    return LocalSocketAddresses(
        QStringLiteral("vellomar-%1")
            .arg(QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex().left(16))),
        AbstractAlternates);
}

QString UnreachableNotice()
{
    return QCoreApplication::translate("SingleInstance", "Vellomar est déjà ouvert, mais ne répond pas.");
}

QString HandOverRefusals(const QStringList &refusals)
{
    QStringList lines = refusals.mid(0, RefusalsNamed);
    const qsizetype others = refusals.size() - lines.size();
    if (others == 1)
        lines << QCoreApplication::translate("SingleInstance", "… et 1 autre.");
    else if (others > 1)
        lines << QCoreApplication::translate("SingleInstance", "… et %1 autres.").arg(others);
    return lines.join(u'\n');
}

SingleInstance::SingleInstance(const QString &settingsPath, std::chrono::milliseconds patience)
    : socketAddresses_(InstanceSocketAddresses(settingsPath)), patience_(patience),
      lock_(settingsPath + QStringLiteral(".lock"))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::Start(const QStringList &gameFiles)
{
    QStringList files;
    for (const QString &f : gameFiles)
        files << QFileInfo(f).absoluteFilePath(); // the first copy runs in another folder
    const QDeadlineTimer deadline(patience_);
    for (;;) {
        switch (lock_.TryLock()) {
        case InstanceLock::State::Held: Listen(); return Role::First;
        case InstanceLock::State::Unusable:
            // No lock of ours can be had beside the settings file (a folder in its place, a
            // read-only folder, another user's file): a copy that listens takes the files,
            // else we play on without.
            if (HandOver(files))
                return Role::HandedOver;
            Listen();
            return Role::First;
        case InstanceLock::State::Taken: break;
        }
        if (HandOver(files))
            return Role::HandedOver;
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
    // Every address in turn: an earlier one may be another user's program, which is
    // told nothing, or nobody.
    for (const QString &address : socketAddresses_) {
        char answer = 0;
        if (SendLocalMessage(address, message, AnswerWaitMs, &answer) && answer == Taken)
            return true;
    }
    return false;
}

void SingleInstance::Listen()
{
    listener_ = new LocalListener([this](const QByteArray &message) { return Receive(message); }, this);
    // We hold the lock: a socket left at our path belongs to a copy that has ended. A
    // name another user's program holds is passed over for the next one. Without a
    // socket, later copies will not reach us, and say that we do not answer.
    for (const QString &address : socketAddresses_)
        if (listener_->Listen(address))
            return;
    qCWarning(lcInstance, "no address to listen at: later copies will not reach this one");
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
    // Each file as "&Ouvrir..." would open it, but one notice for all those refused.
    QStringList refusals;
    while (!pending_.isEmpty() && window_) {
        const QString refusal = window_->TryOpenGameFile(pending_.takeFirst());
        if (!refusal.isEmpty())
            refusals << refusal;
    }
    if (!refusals.isEmpty() && window_)
        window_->ShowNotice(HandOverRefusals(refusals));
}
