// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"
#include "app/InstanceLog.h"
#include "app/LocalChannel.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace {

// What the first copy answers once it has a request.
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

QString HandOverRefusals(const QStringList &refusals, qsizetype leftAside)
{
    QStringList lines = refusals.mid(0, RefusalsNamed);
    const qsizetype others = refusals.size() - lines.size();
    if (others == 1)
        lines << QCoreApplication::translate("SingleInstance", "… et 1 autre.");
    else if (others > 1)
        lines << QCoreApplication::translate("SingleInstance", "… et %1 autres.").arg(others);
    if (leftAside == 1)
        lines << QCoreApplication::translate("SingleInstance",
                                             "Une demande venue pendant que le jeu était occupé a été laissée de "
                                             "côté : seules les dernières ont été suivies.");
    else if (leftAside > 1)
        lines << QCoreApplication::translate("SingleInstance",
                                             "%1 demandes venues pendant que le jeu était occupé ont été laissées de "
                                             "côté : seules les dernières ont été suivies.")
                     .arg(leftAside);
    return lines.join(u'\n');
}

SingleInstance::SingleInstance(const QString &settingsPath, std::chrono::milliseconds patience)
    : socketAddresses_(InstanceSocketAddresses(settingsPath)), patience_(patience),
      lock_(settingsPath + QStringLiteral(".lock"))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::Start(const HandOverRequest &request)
{
    HandOverRequest absolute = request;
    for (QString &f : absolute.files)
        f = QFileInfo(f).absoluteFilePath(); // the first copy runs in another folder
    const QDeadlineTimer deadline(patience_);
    for (;;) {
        switch (lock_.TryLock()) {
        case InstanceLock::State::Held: Listen(); return Role::First;
        case InstanceLock::State::Unusable:
            // No lock of ours can be had beside the settings file (a folder in its place, a
            // read-only folder, another user's file): a copy that listens takes the request,
            // else we play on without.
            if (HandOver(absolute))
                return Role::HandedOver;
            Listen();
            return Role::First;
        case InstanceLock::State::Taken: break;
        }
        if (HandOver(absolute))
            return Role::HandedOver;
        if (deadline.hasExpired())
            return Role::Unreachable;
        QThread::msleep(100);
    }
}

bool SingleInstance::HandOver(const HandOverRequest &request)
{
    const QByteArray message = EncodeHandOver(request);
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
    std::optional<HandOverRequest> request = DecodeHandOver(message);
    if (!request)
        return 0;
    // The answer goes first: what the request brings (a notice, a question) may hold the table a while.
    QTimer::singleShot(0, this, [this, r = std::move(*request)]() mutable {
        Queue(std::move(r));
        if (serving_ && window_.bringToFront)
            window_.bringToFront();
        DoPending();
    });
    return Taken;
}

void SingleInstance::Queue(HandOverRequest request)
{
    // A game holds one file at a time: while the window cannot act, only the last few
    // requests wait; the older ones are left aside, and the notice says how many.
    if (!request.AsksSomething())
        return;
    while (pending_.size() >= MaxWaitingRequests) {
        pending_.pop_front();
        ++leftAside_;
    }
    pending_.push_back(std::move(request));
}

void SingleInstance::Serve(Window window)
{
    window_ = std::move(window);
    serving_ = true;
    DoPending(); // what came while the windows were being made
}

void SingleInstance::Withdraw()
{
    serving_ = false;
    window_ = {};
    delete listener_;
    listener_ = nullptr;
}

void SingleInstance::DoPending()
{
    if (!serving_ || pending_.empty())
        return;
    // The table is busy: a deal or the replay, or a modal window open.
    if (window_.canActNow && !window_.canActNow()) {
        if (!retryQueued_) {
            retryQueued_ = true;
            QTimer::singleShot(250, this, [this] {
                retryQueued_ = false;
                DoPending();
            });
        }
        return;
    }
    // Each file as "&Ouvrir..." would open it, but one notice for all those refused.
    QStringList refusals;
    while (!pending_.empty()) {
        const HandOverRequest request = std::move(pending_.front());
        pending_.pop_front();
        if (request.language && window_.useLanguage)
            window_.useLanguage(*request.language);
        if (request.dealNumber != 0 && window_.deal)
            window_.deal(request.dealNumber, request.dealLevel);
        for (const QString &file : request.files) {
            const QString refusal = window_.openGameFile ? window_.openGameFile(file) : QString();
            if (!refusal.isEmpty())
                refusals << refusal;
        }
    }
    const qsizetype leftAside = std::exchange(leftAside_, 0);
    if ((!refusals.isEmpty() || leftAside > 0) && window_.showNotice)
        window_.showNotice(HandOverRefusals(refusals, leftAside));
}
