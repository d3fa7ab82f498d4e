#pragma once
// A user other than the one running the tests, for the cases where another
// user's program or file must be refused: "vellomar-test", made when missing
// (which takes root). Without root there is no acting as another user at all.
#include <QProcess>
#include <QString>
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
