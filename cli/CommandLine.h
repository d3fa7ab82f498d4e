// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line, read before any window is made: help, version and mistakes
// are answered on the terminal, without a display. Its texts are in the language
// installed when it is read: French, or the one --lang asks for once main has
// installed it.
// Every option is one row of the table in CommandLine.cpp; an option that does
// more than answer adds its Action or field here and its test in ParseCommandLine.
#include "language/Language.h"
#include <QString>
#include <QStringList>
#include <cstdint>

// The exit status for a command line the game does not understand.
constexpr int CommandLineErrorStatus = 2;

struct CommandLine {
    enum class Action {
        Play,        // open the game's windows, and gameFile when one was given
        Solve,       // tell on the terminal whether gameFile can still be won (--solve)
        ShowHelp,    // print text on the standard output; status 0
        ShowVersion, // print text on the standard output; status 0
        Refuse,      // print text on the error output; status CommandLineErrorStatus
    };
    Action action = Action::Play;
    QString gameFile; // Play: the saved game to open at start-up, as an absolute path; empty for none.
                      // Solve: the file to look at, as given.
    QString text;     // what the other actions print, ending with a newline
    // --deal N (--level 1|2): Play starts that deal, Solve looks at it; 0 for none.
    std::uint32_t dealNumber = 0;
    int dealLevel = 2;
    // --lang fr|en: the language of this run, not stored; nothing without the option.
    // Known even when the rest of the line is refused, so that the refusal can be said in it.
    std::optional<Language> language;
};

// arguments as main() got them, the program first. A saved game given with a
// relative path is taken from the current folder.
CommandLine ParseCommandLine(const QStringList &arguments);
// main()'s arguments as text (the locale's encoding, as file names are).
QStringList ArgumentsOf(int argc, char **argv);
// Prints the text of ShowHelp, ShowVersion or Refuse where it belongs and gives the exit status.
int AnswerWithoutWindow(const CommandLine &command);
