// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FirstFrameMarker.h"
#include "app/FontWarmUp.h"
#include "app/FrameTimes.h"
#include "app/GameIcon.h"
#include "app/LazyIconStyle.h"
#include "app/OpenApplication.h"
#include "app/SessionEnd.h"
#include "app/SingleInstance.h"
#include "cli/CommandLine.h"
#include "cli/SolveCommand.h"
#include "language/GameLanguage.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsSession.h"
#include "windows/BoitDial.h"
#include "windows/TForm1.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/WriteErrorBox.h"
#include "windows/dial.h"
#include <QApplication>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <memory>

int main(int argc, char **argv)
{
    // Help, version and mistakes on the command line are answered before any display is needed.
    const CommandLine command = ParseCommandLine(ArgumentsOf(argc, argv));
    if (command.action == CommandLine::Action::Solve) {
        // vellomar --solve FILE answers on the terminal: no window, no display needed.
        QCoreApplication core(argc, argv);
        // The verdict's word stays; the names of the cards follow --lang.
        if (command.language)
            SetGameLanguage(*command.language);
        QTextStream out(stdout), err(stderr);
        if (command.dealNumber != 0)
            return RunSolveDeal(command.dealNumber, command.dealLevel, out, err);
        return RunSolveCommand(command.gameFile, out, err);
    }
    if (command.action != CommandLine::Action::Play) {
        // In the language of --lang, or else the one the player chose in the game.
        QCoreApplication core(argc, argv);
        if (command.language.value_or(StoredLanguage(StoredLanguageCode())) != Language::English)
            return AnswerWithoutWindow(command);
        // The line is read again once English is installed.
        SetGameLanguage(Language::English);
        return AnswerWithoutWindow(ParseCommandLine(ArgumentsOf(argc, argv)));
    }
    const FontWarmUp fonts;

    // Until the settings are read, the language of --lang, or French.
    const std::unique_ptr<QApplication> app = OpenApplication(argc, argv, command.language.value_or(Language::French));
    QApplication::setStyle(new LazyIconStyle);
    QApplication::setApplicationName(QStringLiteral("Vellomar"));
    QApplication::setApplicationVersion(QStringLiteral(VELLOMAR_VERSION));
    // The game is French, whatever the locale: so are the file dialogs and Qt's buttons.
    // The main window installs the language the settings keep, unless --lang chose one.
    SetGameLanguage(command.language.value_or(Language::French));
    // The menu entry's id, so that the desktop shows the windows under its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vellomar.Vellomar"));
    // The main window and the solution window end the game themselves, after their own close handling.
    app->setQuitOnLastWindowClosed(false);

    // A logout, a shutdown or Ctrl+C end the game as Quitter does, from here on: a
    // notice of the start gives way, and nothing waits for a click.
    SessionEnd sessionEnd;

    // One game per settings file: a copy started on a file already in play hands
    // what it was asked (its saved game, its deal, its language) to the running one,
    // which comes to the front and does it, and ends here.
    SingleInstance instance(SettingsFilePath());
    HandOverRequest request;
    if (!command.gameFile.isEmpty())
        request.files << command.gameFile;
    request.dealNumber = command.dealNumber;
    request.dealLevel = command.dealLevel;
    request.language = command.language;
    switch (instance.Start(request)) {
    case SingleInstance::Role::First: break;
    case SingleInstance::Role::HandedOver: return 0;
    case SingleInstance::Role::Unreachable: {
        // Said in a window, not only on a terminal nobody sees: the player asked for one.
        qWarning("vellomar: another copy holds %s and does not answer", qPrintable(SettingsFilePath()));
        PlacedMessageBox box(QMessageBox::Information, QCoreApplication::translate("BoitDial", "Information"),
                             UnreachableNotice(), nullptr, ScreenCentrePlacement());
        QPushButton *ok = box.addButton(QCoreApplication::translate("BoitDial", "OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return 1;
    }
    }

    int status = 0;
    {
        // The settings file, read once here: each window takes its keys from this reading.
        SettingsSession settings(SettingsFilePath());
        // The four windows, in this order; each gives its keys back when it is destroyed,
        // in the reverse order, and the last one writes the file.
        TableSeams seams;
        seams.settings = &settings;
        seams.language = command.language;
        TForm1 form1(seams);
        MarkFirstFrameOf(&form1);
        RecordFrameTimesOf(&form1);
        SetGameIconAfterFirstFrameOf(&form1);
        // The other windows belong to the table: a compositor that places windows itself
        // (Wayland) places them by it, and a window manager keeps them with it.
        TForm2 form2(&form1);
        TForm3 form3(form1.Board(), settings, &form1);
        form1.SetOtherWindows(&form2, &form3, nullptr);
        // The delay dialog is laid out with texts of its own that the first frame does
        // not show: it is made right after that frame, or at the end when the game ended
        // before it, so that its keys are given back all the same (and first).
        std::unique_ptr<TTemporise> temporise;
        const auto makeDelayDialog = [&temporise, &settings, &form1] {
            if (temporise)
                return;
            temporise = std::make_unique<TTemporise>(settings, &form1);
            form1.SetDelayDialog(temporise.get());
        };
        AfterFirstFrameOf(&form1, makeDelayDialog);
        // What later copies hand over, done in the main window.
        SingleInstance::Window served;
        served.bringToFront = [&form1] {
            form1.setWindowState((form1.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            form1.show();
            form1.raise();
            form1.activateWindow();
        };
        served.canActNow = [&form1] { return form1.CanOpenGameNow(); };
        // The language of a later --lang, for this run only: the window keeps the stored one.
        served.useLanguage = [](Language language) { SetGameLanguage(language); };
        served.deal = [&form1](std::uint32_t number, int level) { form1.DealNumbered(number, level); };
        served.openGameFile = [&form1](const QString &path) { return form1.TryOpenGameFile(path); };
        served.showNotice = [&form1](const QString &text) { form1.ShowNotice(text); };
        instance.Serve(std::move(served));
        sessionEnd.SetWindowEnd([&form1] { form1.EndSession(); });
        // The desktop's own requests to save write what a quit would; the desktop waits
        // on us meanwhile, so a refused write is said on the error output, not in a box.
        const auto writeForTheDesktop = [&settings] {
            QString error;
            if (!settings.WriteNow(&error))
                ReportWriteError(error, WriteErrorReport::ErrorOutput);
        };
        QObject::connect(app.get(), &QGuiApplication::commitDataRequest, &form1, writeForTheDesktop);
        QObject::connect(app.get(), &QGuiApplication::saveStateRequest, &form1, writeForTheDesktop);

        // A saved game named on the command line opens once the table is up, as "&Ouvrir..." opens one.
        if (!command.gameFile.isEmpty())
            QTimer::singleShot(0, &form1, [&form1, &command] { form1.OpenGameFile(command.gameFile); });
        // A deal asked for by its number (--deal) is dealt the same way, once the table is up.
        if (command.dealNumber != 0)
            QTimer::singleShot(0, &form1,
                               [&form1, &command] { form1.DealNumbered(command.dealNumber, command.dealLevel); });
        status = app->exec();
        makeDelayDialog();
        // The windows go now, and write the settings as they go: nothing more is handed
        // to them, and a signal from here on ends the program at once, as before the game.
        instance.Withdraw();
        sessionEnd.Withdraw();
    }
    // Settings that could not be written at exit: said by the error box (on the error output
    // when a signal or a logout ended the game), and by the exit status.
    return SettingsSession::AnyWriteRefused() ? 1 : status;
}
