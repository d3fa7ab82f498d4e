// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/GameFile.h"
#include "formats/GameKeys.h"
#include "formats/HistoryKeys.h"

// Writes a whole game into an ini text and reads it back, leaving the keys themselves to the
// GameKeys and HistoryKeys functions. Reading from a LoadedFile first settles its status and size,
// then parses the bytes and goes on to the IniText overload. PartieGG is read before the solution
// because it decides whether that is read at all.
void WriteGame(IniText &ini, const StoredGame &game)
{
    ini.WriteInteger(Form1Section, CgagneKey, game.Cgagne ? 1 : 0);
    ini.WriteInteger(Form1Section, PartieGGKey, game.PartieGG ? 1 : 0);
    WriteDealNumber(ini, game.DealNumber);
    WriteBoardKeys(ini, game.board);
    if (game.PartieGG)
        WriteSolutionKeys(ini, game.vSolution, game.nSolution);
    WriteHistoryKeys(ini, game.history);
}

GameFileContent ReadGame(const IniText &ini, StoredGame *game)
{
    if (!HasBoardKey(ini))
        return GameFileContent::NoBoard;
    // Filled aside and copied whole, so with PartieGG off no solution from the caller's earlier
    // game survives in *game.
    StoredGame read;
    read.Cgagne = ReadFlag(ini, Form1Section, CgagneKey, 0);
    read.PartieGG = ReadFlag(ini, Form1Section, PartieGGKey, 0);
    read.DealNumber = ReadDealNumber(ini);
    ReadBoardKeys(ini, read.board);
    if (read.PartieGG)
        ReadSolutionKeys(ini, read.vSolution, read.nSolution);
    read.history = ReadHistoryKeys(ini);
    // A null game is allowed: the caller then learns only the kind of content.
    if (game)
        *game = read;
    return GameFileContent::Game;
}

GameFileContent ReadGame(const LoadedFile &file, StoredGame *game)
{
    switch (file.status) {
    case LoadedFile::Status::Read: break;
    case LoadedFile::Status::Missing: return GameFileContent::Missing;
    case LoadedFile::Status::TooLarge: return GameFileContent::TooLarge;
    case LoadedFile::Status::Unreadable: return GameFileContent::NoBoard;
    }
    if (static_cast<long long>(file.bytes.size()) > MaxIniFileSize)
        return GameFileContent::TooLarge;
    return ReadGame(IniText(file.bytes), game);
}
