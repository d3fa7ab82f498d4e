#include "shell/SolveCommand.h"
#include "shell/TForm1.h"
#include "shell/TForm3.h"
#include "shell/Unit4.h"
#include "shell/dial.h"
#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    // vellomar --solve FILE answers on the terminal: no window, no display needed.
    if (argc >= 2 && qstrcmp(argv[1], "--solve") == 0) {
        QCoreApplication core(argc, argv);
        QTextStream out(stdout), err(stderr);
        return RunSolveCommand(argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString(), out, err);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vellomar"));
    QApplication::setApplicationVersion(QStringLiteral(VELLOMAR_VERSION));
    // The main window and the solution window end the game themselves, after their own close handling.
    app.setQuitOnLastWindowClosed(false);

    // The four windows, in this order; each reads its settings as it is made and
    // writes them when it is destroyed, in the reverse order.
    TForm1 form1;
    TForm2 form2(&form1);
    TForm3 form3(form1.Board, form1.SettingsPath());
    TTemporise temporise(form1.SettingsPath());
    form1.SetOtherWindows(&form2, &form3, &temporise);
    return app.exec();
}
