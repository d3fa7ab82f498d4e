// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpenApplication.h"
#include "language/GameLanguage.h"
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::mutex heldMutex; // Qt's own threads may speak while the application object is made
QList<HeldMessage> heldMessages;
Language messageLanguage = Language::French;

QString RequestedDisplay()
{
    const QString x11 = qEnvironmentVariable("DISPLAY");
    return x11.isEmpty() ? qEnvironmentVariable("WAYLAND_DISPLAY") : x11;
}

// What Qt said of the failure before it gave up: its warnings ("could not connect to
// display :5", a plugin not found), not its notes, nor its final report, which only
// lists the platform plugins and suggests reinstalling.
QString HeldReason()
{
    QStringList said;
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage &m : std::as_const(heldMessages)) {
        if (m.type == QtDebugMsg || m.type == QtInfoMsg)
            continue;
        const QString text = m.text.simplified();
        if (!text.isEmpty() && !said.contains(text))
            said << text;
    }
    return said.join(QStringLiteral("; "));
}

[[noreturn]] void ExitWithoutDisplay()
{
    const QString message = NoDisplayMessage(RequestedDisplay(), messageLanguage, HeldReason());
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(NoDisplayStatus); // the application object is half made: nothing to tidy
}

void Pass(QtMsgType type, const char *category, const QString &text)
{
    const QMessageLogContext context(nullptr, 0, nullptr, category);
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

void ReleaseHeldMessages()
{
    qInstallMessageHandler(previousHandler);
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(heldMutex);
        held.swap(heldMessages);
    }
    for (const HeldMessage &m : std::as_const(held))
        Pass(m.type, m.category.isEmpty() ? nullptr : m.category.constData(), m.text);
}

// While the application object is made, Qt's messages wait: a platform that cannot
// open the display first warns, then gives up with a fatal message about its plugins.
void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin")))
        ExitWithoutDisplay();
    if (type == QtFatalMsg) {
        // Any other fatal message is Qt's own business: show what came before it, then it.
        ReleaseHeldMessages();
        Pass(type, context.category, text);
        return;
    }
    const std::lock_guard lock(heldMutex);
    heldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

QString NoDisplayMessage(const QString &display, Language language, const QString &reason)
{
    if (display.isEmpty())
        return TranslateWithoutApplication(language, "OpenApplication",
                                           QT_TRANSLATE_NOOP("OpenApplication",
                                                             "vellomar : aucun affichage graphique (ni DISPLAY ni "
                                                             "WAYLAND_DISPLAY n'est défini) ; lancez le jeu depuis "
                                                             "une session de bureau."))
            + u'\n';
    if (!reason.isEmpty())
        return TranslateWithoutApplication(language, "OpenApplication",
                                           QT_TRANSLATE_NOOP("OpenApplication",
                                                             "vellomar : impossible d'ouvrir l'affichage graphique "
                                                             "« %1 » (%2) ; lancez le jeu depuis une session de "
                                                             "bureau."))
                   .arg(display, reason)
            + u'\n';
    return TranslateWithoutApplication(language, "OpenApplication",
                                       QT_TRANSLATE_NOOP("OpenApplication",
                                                         "vellomar : impossible d'ouvrir l'affichage graphique « %1 » "
                                                         "; lancez le jeu depuis une session de bureau."))
               .arg(display)
        + u'\n';
}

std::unique_ptr<QApplication> OpenApplication(int &argc, char **argv, Language language)
{
    messageLanguage = language;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && RequestedDisplay().isEmpty())
        ExitWithoutDisplay();
    previousHandler = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    ReleaseHeldMessages();
    return app;
}
