/*
 * Saves a game to an ini file and reads one back, through the key functions of GameKeys. Both
 * begin by loading the file as it stands. Writing then changes keys in memory until one Save;
 * reading turns away an unfit file before it touches the board.
 */
#include "persistence/GameFile.h"
#include "persistence/GameKeys.h"
#include "persistence/IniFile.h"

bool WriteGameFile(const QString &path, const BoardState &board, QString *error)
{
    IniFile ini(path);
    ini.WriteInteger(Form1Section, CgagneKey, board.Cgagne ? 1 : 0);
    ini.WriteInteger(Form1Section, PartieGGKey, board.PartieGG ? 1 : 0);
    WriteDealNumber(ini, board.DealNumber);
    WriteBoardKeys(ini, board.Slots());
    if (board.PartieGG)
        WriteSolutionKeys(ini, board.vSolution, board.nSolution);
    return ini.Save(error);
}

GameFileContent ReadGameFile(const QString &path, BoardState &board)
{
    const IniFile ini(path);
    if (ini.TooLarge())
        return GameFileContent::TooLarge;
    if (ini.NoFile())
        return GameFileContent::Missing;
    // Must come before the reads: absent keys read as 0, so a file without a game would blank the
    // board copy.
    if (!HasBoardKey(ini))
        return GameFileContent::NoBoard;
    board.Cgagne = ReadFlag(ini, Form1Section, CgagneKey, 0);
    board.PartieGG = ReadFlag(ini, Form1Section, PartieGGKey, 0);
    board.DealNumber = ReadDealNumber(ini);
    ReadBoardKeys(ini, board.UndoCopy);
    if (board.PartieGG)
        ReadSolutionKeys(ini, board.vSolution, board.nSolution);
    return GameFileContent::Game;
}
