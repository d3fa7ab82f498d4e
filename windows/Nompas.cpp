// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Nompas.h"
#include <QCoreApplication>
#include <QDate>

// Composes the About text from a translatable template, the build's version and a year taken from
// the compiler's date.
int BuildYear()
{
    // __DATE__ reads "Mmm dd yyyy".
    const QString date = QStringLiteral(__DATE__);
    bool ok = false;
    // With "Jan 05 2026" the last four characters give 2026; ok turns false if they are not a
    // number.
    const int year = date.right(4).toInt(&ok);
    if (ok && year > 0)
        return year;
    return QDate::currentDate().year();
}

QString AboutText(const QString &version, int year)
{
    return QCoreApplication::translate("Nompas",
                                       "Vellomar\nVersion %1 — %2\nUne patience de paires pour le bureau Linux.")
        .arg(version)
        .arg(year);
}

QString AboutText() { return AboutText(QStringLiteral(VELLOMAR_VERSION), BuildYear()); }
