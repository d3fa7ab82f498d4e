// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/GameLanguage.h"
#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace {

// The game's English catalogue, embedded by the build.
const QString EnglishCatalogue = QStringLiteral(":/translations/vellomar_en.qm");

QPointer<QTranslator> gameCatalogue;
// Empty until the first SetGameLanguage, so that French, the default, still goes through it once
// and gets Qt's French texts.
std::optional<Language> installedLanguage;

} // namespace

bool SetGameLanguage(Language language, const QString &qtFolder)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (installedLanguage == language)
        return true;
    // Set before any translator changes: Qt announces LanguageChange from those calls, and a
    // handler that asks GameLanguage must find the new language.
    installedLanguage = language;
    bool complete = true;
    if (gameCatalogue) {
        QCoreApplication::removeTranslator(gameCatalogue);
        // The QPointer turns null with the delete, so going back to French leaves no dangling
        // catalogue.
        delete gameCatalogue;
    }
    if (language == Language::English) {
        auto *translator = new QTranslator(app);
        if (translator->load(EnglishCatalogue)) {
            QCoreApplication::installTranslator(translator);
            gameCatalogue = translator;
        } else {
            delete translator;
            complete = false;
        }
    }
    // Qt's English is its source text: without its catalogue Qt still speaks English.
    if (!InstallQtTranslations(*app, LanguageCode(language), qtFolder)) {
        // A failed install leaves the earlier catalogue in place: without this, Qt's French texts
        // would stay under an English game.
        RemoveQtTranslations();
        complete = language == Language::English && complete;
    }
    return complete;
}

Language GameLanguage() { return installedLanguage.value_or(Language::French); }

QString TranslateWithoutApplication(Language language, const char *context, const char *source)
{
    if (language == Language::English) {
        QTranslator translator;
        if (translator.load(EnglishCatalogue)) {
            // Asked of the translator itself, never installed; an unknown text comes back empty
            // and falls through to the French source.
            QString text = translator.translate(context, source);
            if (!text.isEmpty())
                return text;
        }
    }
    return QString::fromUtf8(source);
}
