// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds the files that come with it (the wave files and the help
// file), and whether the running copy is an installed one.
// A copy run from a folder of its own (the build folder, or that folder copied
// anywhere) has them beside the program. An installed copy (bin/vellomar) has
// them in ../share/vellomar relative to the program's folder; it keeps the
// player's settings in the per-user configuration folder, never beside itself.
#include <QString>

// The full path of the running program (/proc/self/exe before the application object exists).
QString ProgramPath();

// The folder holding the game's files for a program at programPath, ending with '/':
// the program's folder when it holds a wave file or the help file (the program's
// name with ".HLP"); otherwise ../share/vellomar when that folder exists; otherwise
// the program's folder again (the files are then simply missing).
QString DataFolderFor(const QString &programPath);
QString DataFolder();

// True when the game's files were found in ../share/vellomar rather than beside the program.
bool IsInstalledCopy(const QString &programPath);
