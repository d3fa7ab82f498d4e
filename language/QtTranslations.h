// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Language (language/: Qt Core).
// Qt's own texts (the file dialogs, the standard buttons, the context menus of
// text fields) in the game's language rather than the system's: the game is in
// French whatever the locale says, or in English when the player chooses it.
#include <QString>

class QCoreApplication;

// Where Qt's translation catalogues lie (QLibraryInfo's translations folder).
QString QtTranslationsFolder();

// Installs Qt's catalogue of `language` ("fr") from `folder` in place of the one
// this function installed before, if any. Windows already made are told through
// QEvent::LanguageChange. False, with the catalogue installed before left in place,
// when there is no such catalogue.
bool InstallQtTranslations(QCoreApplication &app, const QString &language,
                           const QString &folder = QtTranslationsFolder());
// Takes out the catalogue InstallQtTranslations installed: Qt's texts in its own English.
void RemoveQtTranslations();
