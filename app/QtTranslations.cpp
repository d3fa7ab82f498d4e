#include "app/QtTranslations.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstallQtTranslations(QApplication &app, const QString &language, const QString &folder)
{
    // The one installed before, so that a later choice of language replaces it.
    static QPointer<QTranslator> installed;
    auto *translator = new QTranslator(&app);
    // Named by the language alone, not by the locale: "qtbase_fr.qm".
    if (!translator->load(QStringLiteral("qtbase_") + language, folder)) {
        delete translator;
        return false;
    }
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
