// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vellomar --solve FILE: the solver's verdict on a saved game, printed without a window.
#include <QString>
#include <QTextStream>
#include <cstdint>

// Exit statuses of the command.
constexpr int SolveWinnable = 0;
constexpr int SolveLost = 1;
constexpr int SolveUnreadable = 2;
constexpr int SolveUnknown = 3;

// FILE is a saved game, or a settings file ("*.ini") holding a game saved with the
// automatic save; it is read and put on a table as the game itself does. Prints the
// verdict ("gagnable", "perdue" or "inconnue", whatever the language) on the first
// line of out, then for a winnable game the pairs in playing order, one a line:
// "<slot> <slot> <card> et <card>" (the names and "et" in the language installed).
// A file the game would not open (nothing there or no regular file, too large, no
// board) gives the game's own words on err and SolveUnreadable; so does a settings
// file whose game the game would not bring back (automatic save off).
int RunSolveCommand(const QString &path, QTextStream &out, QTextStream &err);

// vellomar --solve --deal N [--level 1|2]: the same for the deal of that number, as dealt.
int RunSolveDeal(std::uint32_t number, int level, QTextStream &out, QTextStream &err);
