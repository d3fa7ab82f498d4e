// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user other than the one running the tests, for the cases where another
// user's program or file must be refused: "vellomar-test", made when missing
// (which takes root). Without root there is no acting as another user at all.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <csignal>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

inline constexpr const char *OtherUserName = "vellomar-test";

struct OtherUser {
    uid_t uid = 0;
    gid_t gid = 0;
};

// The test user, or nothing with the reason in *why.
inline std::optional<OtherUser> FindOtherUser(QString *why)
{
    if (::geteuid() != 0) {
        *why = QStringLiteral("acting as another user takes root");
        return std::nullopt;
    }
    if (!::getpwnam(OtherUserName))
        QProcess::execute(QStringLiteral("useradd"),
                          {QStringLiteral("--system"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                           QStringLiteral("/usr/sbin/nologin"), QString::fromLatin1(OtherUserName)});
    const passwd *user = ::getpwnam(OtherUserName);
    if (!user) {
        *why = QStringLiteral("useradd could not make the user %1").arg(QString::fromLatin1(OtherUserName));
        return std::nullopt;
    }
    return OtherUser{user->pw_uid, user->pw_gid};
}

// A child acting as another user: drops root to that user, then does one thing and
// exits with a status the test reads. Only system calls in the child.
inline pid_t AsOtherUser(const OtherUser &user, const std::function<int()> &work)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)
        ::_exit(100);
    ::_exit(work());
}

// Waits for the child while the test's event loop goes on; its exit status, -1 when
// it did not end within ten seconds (it is killed then).
inline int ChildStatus(pid_t pid)
{
    int status = 0;
    for (int i = 0; i < 1000; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        QTest::qWait(10);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

// Runs `work` as a user whom file permissions stop: the test's own user, or, under
// root (whom they do not stop), the other user, given `paths` first so that the
// permissions set on them speak to it. What `work` answered; nothing, with the
// reason in *why, when no such user can be had.
inline std::optional<bool> AsUserPermissionsStop(const QStringList &paths, const std::function<bool()> &work,
                                                 QString *why)
{
    if (::geteuid() != 0)
        return work();
    const std::optional<OtherUser> user = FindOtherUser(why);
    if (!user)
        return std::nullopt;
    for (const QString &path : paths)
        if (::chown(QFile::encodeName(path).constData(), user->uid, user->gid) != 0) {
            *why = QStringLiteral("could not hand %1 to the other user").arg(path);
            return std::nullopt;
        }
    return ChildStatus(AsOtherUser(*user, [&work] { return work() ? 0 : 1; })) == 0;
}
