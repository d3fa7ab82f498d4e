// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Language (language/: Qt Core).
// The game's texts in the chosen language. French is the source of every text,
// so French needs no catalogue of the game's; English is the catalogue built from
// translations/vellomar_en.ts and embedded in the program. Qt's own texts follow:
// qtbase_fr in French, Qt's own English in English.
#include "language/Language.h"
#include "language/QtTranslations.h"

// Installs the language in place of the one before: every window is told through
// QEvent::LanguageChange, and builds its texts in it from then on. Needs the
// application object. Choosing the language already installed does nothing.
// False when a catalogue was missing (the game's English one is always there;
// Qt's, from qtFolder, may be missing, and Qt then speaks its own English).
bool SetGameLanguage(Language language, const QString &qtFolder = QtTranslationsFolder());
// The language installed last; French before any.
Language GameLanguage();

// One text translated without the application object (which installed catalogues
// need): for what is said before it exists, or once it could not be made.
QString TranslateWithoutApplication(Language language, const char *context, const char *source);
