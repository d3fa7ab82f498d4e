#include "shell/TForm1.h"
#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vellomar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vellomar"));
    QApplication::setApplicationVersion(QStringLiteral(VELLOMAR_VERSION));
    // Closing the main window quits explicitly, after its own close handling.
    app.setQuitOnLastWindowClosed(false);

    TForm1 form1;
    const int result = app.exec();
    return result;
}
