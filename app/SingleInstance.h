#pragma once
// One game per settings file. The first copy started on a settings file holds a
// lock beside it ("<settings file>.lock", app/InstanceLock) and listens on a local
// socket named after it (app/LocalChannel). A later copy started on the same file
// hands its game files (possibly none) to the first one and ends without a table;
// the first comes to the front and opens them. A copy on another settings file is
// not concerned. The lock ends with the copy that held it, however it ends: a lock
// file left by a crash, copied with the folder, or another user's file (held or
// not), is no lock. A socket name another user's program took first is no copy of
// ours: the first copy listens under the next name, and later copies look there
// too. Where no lock can be had at all, the copy plays on as the only one.
#include "app/InstanceLock.h"
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <chrono>
#include <memory>

class LocalListener;
class TForm1;

// What a copy says when another one holds the lock and does not answer.
QString UnreachableNotice();

// One notice for the refusals of one hand-over: each one on its line, the first
// few only, then how many more.
QString HandOverRefusals(const QStringList &refusals);

// The addresses the first copy on that settings file may listen at, in order: a
// later copy tries each one.
QStringList InstanceSocketAddresses(const QString &settingsPath);

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // patience: how long a later copy keeps trying to reach the first one (it may be
    // just starting, or just ending and about to free the lock).
    explicit SingleInstance(const QString &settingsPath, std::chrono::milliseconds patience = std::chrono::seconds(2));
    ~SingleInstance() override;

    enum class Role {
        First,       // this copy runs the game
        HandedOver,  // the running copy took the files: end, successfully
        Unreachable, // another copy holds the lock but never answered: say so (UnreachableNotice)
    };
    // Takes the lock and listens, or hands the files (made absolute) to the copy that holds it.
    Role Start(const QStringList &gameFiles);

    // In the first copy: each hand-over brings the window to the front and opens its
    // files there, one after the other, as "&Ouvrir..." would; while the window cannot
    // open a game (a long operation, the replay, a modal window), they wait for it.
    // The files refused are named in one notice (HandOverRefusals).
    void ServeTo(TForm1 *window);

    // The game files a hand-over has brought and not yet given to the window.
    const QStringList &Pending() const { return pending_; }

signals:
    // A later copy has handed over (its files, possibly none).
    void handedOver(const QStringList &files);

private:
    bool HandOver(const QStringList &files);
    void Listen();
    char Receive(const QByteArray &message);
    void OpenPending();

    QStringList socketAddresses_;
    std::chrono::milliseconds patience_;
    InstanceLock lock_;
    LocalListener *listener_ = nullptr;
    QPointer<TForm1> window_;
    QStringList pending_;
    bool retryQueued_ = false;
};
