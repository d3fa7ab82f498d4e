#pragma once
// Qt's own texts (the file dialogs, the standard buttons, the context menus of
// text fields) in the game's language rather than the system's: the game is in
// French whatever the locale says.
#include <QString>

class QApplication;

// Where Qt's translation catalogues lie (QLibraryInfo's translations folder).
QString QtTranslationsFolder();

// Installs Qt's catalogue of `language` ("fr") from `folder` in place of the one
// this function installed before, if any. Call it before the windows are made:
// they take their texts when built. False, with Qt left in English, when there
// is no such catalogue.
bool InstallQtTranslations(QApplication &app, const QString &language, const QString &folder = QtTranslationsFolder());
