// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/WriteErrorBox.h"
#include "windows/BoitDial.h"
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <utility>

namespace {

WriteErrorReport report = WriteErrorReport::Box;

QMessageBox *WriteErrorBox(const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Vellomar"), message + QLatin1Char('.'),
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

void SetWriteErrorReport(WriteErrorReport how) { report = how; }

WriteErrorReport CurrentWriteErrorReport() { return report; }

namespace {

// On the error output, or in a box; `wait`: the box is the only window left (the
// game's loop has ended), and nothing else would show it.
void Report(const QString &message, WriteErrorReport how, bool wait)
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
    QMessageBox *box = WriteErrorBox(message);
    if (wait)
        box->exec();
    else
        OpenModal(box, {}); // the game goes on meanwhile
}

} // namespace

void ReportWriteError(const QString &message, WriteErrorReport how) { Report(message, how, false); }

void LeaveSettings(SettingsSession *&session, int member, SettingsSession::Keys keys)
{
    if (!session)
        return;
    QString error;
    if (std::exchange(session, nullptr)->Leave(member, std::move(keys), &error))
        return;
    // After the game's loop has ended there is no other loop for the box to be nested in.
    Report(error, CurrentWriteErrorReport(), QThread::currentThread()->loopLevel() == 0);
}
