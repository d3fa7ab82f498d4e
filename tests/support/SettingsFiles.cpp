#include "support/SettingsFiles.h"
#include "formats/GameFile.h"
#include "persistence/IniFile.h"
#include "persistence/RegularFile.h"

StoredGame StoredFromBoard(const BoardState &board)
{
    StoredGame stored;
    stored.Cgagne = board.Cgagne;
    stored.PartieGG = board.PartieGG;
    stored.DealNumber = board.DealNumber;
    stored.board = board.UndoCopy;
    stored.vSolution = board.vSolution;
    stored.nSolution = board.nSolution;
    return stored;
}

bool SaveMainSettings(const QString &path, const MainWindowSettings &s, const BoardState &board, QString *error)
{
    IniFile ini(path);
    WriteMainSettings(ini, s, StoredFromBoard(board));
    return ini.Save(error);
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

WindowBounds LoadForm3Settings(const QString &path, const WindowBounds &current, bool *placeStored)
{
    return LoadForm3Settings(IniFile(path), current, placeStored);
}

TemporiseSettings LoadTemporiseSettings(const QString &path, bool *placeStored)
{
    return LoadTemporiseSettings(IniFile(path), placeStored);
}

bool WriteGameFile(const QString &path, const BoardState &board, QString *error)
{
    BoardState onTable = board;
    onTable.UndoCopy = board.Slots();
    IniFile ini(path);
    WriteGame(ini, StoredFromBoard(onTable));
    return ini.Save(error);
}

GameFileContent ReadGameFile(const QString &path, BoardState &board)
{
    StoredGame stored;
    const GameFileContent content = ReadGame(LoadGameFile(path), &stored);
    if (content != GameFileContent::Game)
        return content;
    board.Cgagne = stored.Cgagne;
    board.PartieGG = stored.PartieGG;
    board.DealNumber = stored.DealNumber;
    board.UndoCopy = stored.board;
    if (stored.PartieGG) {
        board.vSolution = stored.vSolution;
        board.nSolution = stored.nSolution;
    }
    return content;
}
