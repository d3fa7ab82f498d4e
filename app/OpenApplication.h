#pragma once
// Opening the application on the desktop. Without a display Qt reports a list of
// platform plugins and aborts; the player gets one French line on the error
// output and exit status NoDisplayStatus instead.
#include <QApplication>
#include <memory>

constexpr int NoDisplayStatus = 1;

// The line printed when no display can be opened. display is the one asked for
// (DISPLAY, else WAYLAND_DISPLAY); empty when neither is set.
QString NoDisplayMessage(const QString &display);

// The application object. When no display can be opened it prints that line and
// ends the program with NoDisplayStatus; it does not return then. A platform
// named in QT_QPA_PLATFORM (offscreen, for the tests) is tried as it is.
std::unique_ptr<QApplication> OpenApplication(int &argc, char **argv);
