// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/QtTranslations.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {
// The one installed before, so that a later choice of language replaces it.
QPointer<QTranslator> installed;
} // namespace

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstallQtTranslations(QCoreApplication &app, const QString &language, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    // Named by the language alone, not by the locale: "qtbase_fr.qm".
    if (!translator->load(QStringLiteral("qtbase_") + language, folder)) {
        delete translator;
        return false;
    }
    RemoveQtTranslations();
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

void RemoveQtTranslations()
{
    if (!installed)
        return;
    QCoreApplication::removeTranslator(installed);
    delete installed;
}
