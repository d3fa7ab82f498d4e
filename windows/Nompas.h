// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The credit line of the About box, built when the box is created: the game's
// name, its version as the build gives it, and a year. It names no person.
#include <QString>

// The year the program was built, read from the compiler's date; the current
// year should that date ever be unreadable.
int BuildYear();

// "Vellomar", "Version <version> — <year>" and one line on what the game is,
// each on its own line.
QString AboutText(const QString &version, int year);

// The text the About box shows: this build's version and year.
QString AboutText();
