// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the application on the desktop. Without a display Qt reports a list of
// platform plugins and aborts; the player gets one line in the game's language
// on the error output, with Qt's reason in it, and exit status NoDisplayStatus instead.
#include "language/Language.h"
#include <QApplication>
#include <memory>

constexpr int NoDisplayStatus = 1;

// The line printed when no display can be opened. display is the one asked for
// (DISPLAY, else WAYLAND_DISPLAY); empty when neither is set. reason is what Qt
// said of the failure, in its own words (a display that refused the connection,
// one that is not there), put in the line when there is one. Said before the
// application exists, so in the language given rather than the one installed.
QString NoDisplayMessage(const QString &display, Language language = Language::French, const QString &reason = {});

// The application object. When no display can be opened it prints that line and
// ends the program with NoDisplayStatus; it does not return then. A platform
// named in QT_QPA_PLATFORM (offscreen, for the tests) is tried as it is. The line
// is in `language`.
std::unique_ptr<QApplication> OpenApplication(int &argc, char **argv, Language language = Language::French);
