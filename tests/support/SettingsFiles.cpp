#include "support/SettingsFiles.h"
#include "persistence/IniFile.h"

bool SaveMainSettings(const QString &path, const MainWindowSettings &s, const BoardState &board, QString *error)
{
    IniFile ini(path);
    WriteMainSettings(ini, s, board);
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
