// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One window's part of a settings file, read or written on its own, as a test
// sets up a file before the windows start or reads what they left. The game
// itself reads the file once and writes every window's part together.
#include "formats/SettingsKeys.h"
#include <QString>

// The window's keys written into the file at path, the rest of the file kept;
// false when the write was refused, with *error the notice's text.
bool SaveMainSettings(const QString &path, const MainWindowSettings &s, const StoredGame &game, QString *error);
// The same for a board at exit: with the automatic save on, its UndoCopy is the
// board written, as the exit handler copies it there first.
bool SaveMainSettings(const QString &path, const MainWindowSettings &s, const BoardState &board, QString *error);
bool SaveForm3Settings(const QString &path, const WindowBounds &bounds, QString *error);
bool SaveTemporiseSettings(const QString &path, const TemporiseSettings &s, QString *error);

// The window's keys read from the file at path; the stored game into *stored, when given.
MainWindowSettings LoadMainSettings(const QString &path, const MainWindowSettings &current,
                                    StoredGame *stored = nullptr);
WindowBounds LoadForm3Settings(const QString &path, const WindowBounds &current, bool *placeStored = nullptr);
TemporiseSettings LoadTemporiseSettings(const QString &path, bool *placeStored = nullptr);

// A saved game file written from a board as the game had it on the table, the rest
// of the file kept; false when refused.
bool WriteGameFile(const QString &path, const BoardState &board, QString *error);
