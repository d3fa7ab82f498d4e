// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Language (language/: Qt Core).
// The languages the game speaks: French, its own language and the default
// whatever the locale, and English, chosen by the player. Their codes are those
// of the settings key "Langue" and of vellomar --lang.
#include <QString>
#include <optional>

enum class Language { French, English };

// "fr" or "en"; nothing for any other text.
std::optional<Language> LanguageFromCode(const QString &code);
QString LanguageCode(Language language);
// The language's name in that language ("Français", "English"), as its menu item shows it.
QString LanguageName(Language language);
// A stored code: French for anything but a known code, an absent key included.
Language StoredLanguage(const QString &code);
