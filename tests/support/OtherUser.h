#pragma once
// A user other than the one running the tests, for the cases where another
// user's program or file must be refused: "vellomar-test", made when missing
// (which takes root). Without root there is no acting as another user at all.
#include <QProcess>
#include <QString>
#include <optional>
#include <pwd.h>
#include <sys/types.h>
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
