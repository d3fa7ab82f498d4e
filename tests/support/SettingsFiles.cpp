// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SettingsFiles.h"
#include "formats/GameFile.h"
#include "persistence/IniFile.h"
#include "support/StoredGames.h"

// The keys are put into an IniFile opened on the same path, then saved. Save's result is returned
// as it is, so a test can check for a refused write.
bool SaveMainSettings(const QString &path, const MainWindowSettings &s, const StoredGame &game, QString *error)
{
    IniFile ini(path);
    WriteMainSettings(ini, s, game);
    return ini.Save(error);
}

// ExitGame takes the slots from UndoCopy, not from the live board, so a test must fill UndoCopy,
// with SaveUndoCopy for example, before it calls this.
bool SaveMainSettings(const QString &path, const MainWindowSettings &s, const BoardState &board, QString *error)
{
    return SaveMainSettings(path, s, ExitGame(board), error);
}

bool SaveForm3Settings(const QString &path, const WindowBounds &bounds, QString *error)
{
    IniFile ini(path);
    WriteForm3Settings(ini, bounds);
    return ini.Save(error);
}

bool SaveTemporiseSettings(const QString &path, const TemporiseSettings &s, QString *error)
{
    IniFile ini(path);
    WriteTemporiseSettings(ini, s);
    return ini.Save(error);
}

// Passing an IniFile instead of the path selects the other overload, so this does not call itself.
MainWindowSettings LoadMainSettings(const QString &path, const MainWindowSettings &current, StoredGame *stored)
{
    return LoadMainSettings(IniFile(path), current, stored);
}

WindowBounds LoadForm3Settings(const QString &path, const WindowBounds &current, bool *placeStored)
{
    return LoadForm3Settings(IniFile(path), current, placeStored);
}

TemporiseSettings LoadTemporiseSettings(const QString &path, bool *placeStored)
{
    return LoadTemporiseSettings(IniFile(path), placeStored);
}

// LiveGame takes board.Slots(), so the cards now on the table are written and UndoCopy plays no
// part.
bool WriteGameFile(const QString &path, const BoardState &board, QString *error)
{
    IniFile ini(path);
    WriteGame(ini, LiveGame(board));
    return ini.Save(error);
}
