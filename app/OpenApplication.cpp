#include "app/OpenApplication.h"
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

QString RequestedDisplay()
{
    const QString x11 = qEnvironmentVariable("DISPLAY");
    return x11.isEmpty() ? qEnvironmentVariable("WAYLAND_DISPLAY") : x11;
}

[[noreturn]] void ExitWithoutDisplay()
{
    std::fputs(NoDisplayMessage(RequestedDisplay()).toLocal8Bit().constData(), stderr);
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

QString NoDisplayMessage(const QString &display)
{
    if (display.isEmpty())
        return QStringLiteral("vellomar : aucun affichage graphique (ni DISPLAY ni WAYLAND_DISPLAY n'est défini) ; "
                              "lancez le jeu depuis une session de bureau.\n");
    return QStringLiteral("vellomar : impossible d'ouvrir l'affichage graphique « ") + display
        + QStringLiteral(" » ; lancez le jeu depuis une session de bureau.\n");
}

std::unique_ptr<QApplication> OpenApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && RequestedDisplay().isEmpty())
        ExitWithoutDisplay();
    previousHandler = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    ReleaseHeldMessages();
    return app;
}
