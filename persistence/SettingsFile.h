// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Persistence (persistence/: the files on disk, Qt Core).
// Where the settings file and the player's games live. Its keys are the format's
// (formats/SettingsKeys.h); each window reads them from the settings session's one
// reading when it is created, and gives them to its writes (SettingsSession).
#include "formats/SettingsKeys.h"
#include <QString>

// Whether the settings and the dialogs' first folder are the program's own folder:
// when that folder is writable and the program is not an installed copy (InstallLayout.h).
bool PlayerFilesBesideProgram(const QString &programPath);

// Beside the program (its path with the extension replaced by ".ini") when the
// player's files may go there; otherwise "vellomar.ini" in the per-user
// configuration folder configFolder (~/.config/Vellomar/). Without a
// configuration folder (no home) it stays beside the program, where the write at
// exit is refused and says so when the folder is not writable, rather than land
// at the filesystem's root.
QString SettingsFilePathFor(const QString &programPath, bool besideProgram, const QString &configFolder);
// With the application's configuration folder: none when neither HOME nor an
// absolute XDG_CONFIG_HOME is set.
QString SettingsFilePathFor(const QString &programPath, bool besideProgram);
// The same for the running program; creates the configuration folder when that is the one used.
QString SettingsFilePath();

// The language the settings file keeps ("Langue" in "Form1", as written), read
// without creating any folder: the answers given before any window (vellomar --help)
// follow the player's choice. Empty when there is no file, no key or nothing readable.
QString StoredLanguageCode();

// Where the save and open dialogs start: the program's folder (with a trailing
// separator), or the user's documents folder, by the same rule as the settings.
QString GameFolderFor(const QString &programPath, bool besideProgram);
QString GameFolder();
