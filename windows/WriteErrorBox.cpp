#include "windows/WriteErrorBox.h"
#include "windows/BoitDial.h"
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <utility>

namespace {

QMessageBox *WriteErrorBox(const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Vellomar"), message + QLatin1Char('.'),
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

void ReportWriteError(const QString &message) { OpenModal(WriteErrorBox(message), {}); }

void LeaveSettings(SettingsSession *&session, int member, SettingsSession::Keys keys)
{
    if (!session)
        return;
    QString error;
    if (std::exchange(session, nullptr)->Leave(member, std::move(keys), &error))
        return;
    QMessageBox *box = WriteErrorBox(error);
    if (QThread::currentThread()->loopLevel() > 0) {
        OpenModal(box, {});
        return;
    }
    // After the game's loop has ended there is no other loop for it to be nested in.
    box->exec();
}
