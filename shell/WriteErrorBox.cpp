/*
 * Blocks in exec() until the box is closed; its parent is the active window, if any.
 */
#include "shell/WriteErrorBox.h"
#include <QApplication>
#include <QMessageBox>

void ReportWriteError(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vellomar"), message + QLatin1Char('.'), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
