#include "windows/WriteErrorBox.h"
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <utility>

namespace {
WriteErrorReport report = WriteErrorReport::Box;
} // namespace

void SetWriteErrorReport(WriteErrorReport how) { report = how; }

WriteErrorReport CurrentWriteErrorReport() { return report; }

void ReportWriteError(const QString &message, WriteErrorReport how)
{
    if (how == WriteErrorReport::ErrorOutput) {
        // The desktop is ending the session or the game was told to end: a box would
        // wait for a click that never comes, and the game would never end.
        const QByteArray line =
            (QCoreApplication::translate("WriteErrorBox", "vellomar : %1.").arg(message) + u'\n').toLocal8Bit();
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vellomar"), message + QLatin1Char('.'), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void LeaveSettings(SettingsSession *&session, int member, SettingsSession::Keys keys)
{
    if (!session)
        return;
    QString error;
    if (!std::exchange(session, nullptr)->Leave(member, std::move(keys), &error))
        ReportWriteError(error);
}
