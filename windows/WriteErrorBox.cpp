#include "windows/WriteErrorBox.h"
#include <QApplication>
#include <QMessageBox>
#include <utility>

void ReportWriteError(const QString &message)
{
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
