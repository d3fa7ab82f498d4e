// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (formats/: the stored files' formats, the standard library alone).
// Saved game files ("*.vlm"): the won flag, the known-solution flag, the deal's
// number, the board, for a game with a known solution that solution, and what the
// undo needs (formats/HistoryKeys.h). Any other content of an existing file (a
// settings file, say) stays as it was.
#include "formats/IniText.h"
#include "formats/StoredGame.h"

// Writes a game in one go into the file's text: "Form1" "Cgagne" and "PartieGG",
// the deal's number, the three board sections, the two solution sections when
// PartieGG is on (solution sections of an older game stay otherwise), then the undo's.
void WriteGame(IniText &ini, const StoredGame &game);

// What the bytes of a file offered as a game hold; for a game, the game read into
// *game: the flags (0/1), the number, the board, the solution only when the
// PartieGG just read is on, and the undo's keys. Missing keys read as 0; values are
// not checked.
GameFileContent ReadGame(const LoadedFile &file, StoredGame *game);
// The same from a text already read.
GameFileContent ReadGame(const IniText &ini, StoredGame *game);
