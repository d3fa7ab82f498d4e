// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Language.h"

std::optional<Language> LanguageFromCode(const QString &code)
{
    // An exact match, case included: "FR" or "fr_FR" gives nothing, which StoredLanguage then
    // turns into French.
    if (code == u"fr")
        return Language::French;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    // These are the very codes LanguageFromCode accepts, so a language written with one reads back
    // as itself.
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

QString LanguageName(Language language)
{
    return language == Language::English ? QStringLiteral("English") : QStringLiteral("Français");
}

Language StoredLanguage(const QString &code) { return LanguageFromCode(code).value_or(Language::French); }
