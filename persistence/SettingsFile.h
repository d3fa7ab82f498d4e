#pragma once
// The settings file: window places and sizes, the switches, the replay delay and,
// with automatic save on, the game in progress. Each window reads its keys from the
// settings session's one reading when it is created, and gives them to its writes
// (SettingsSession). The Load routines given a path read the file once, the Save
// routines write it in one go; the Write routines put the same keys into a file
// already loaded.
#include "cards/BoardState.h"
#include "solution/ReplayDelay.h"
#include "stats/GameStatistics.h"
#include "view/Look.h"
#include <QPoint>
#include <QString>
#include <optional>

class IniFile;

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

// Where the save and open dialogs start: the program's folder (with a trailing
// separator), or the user's documents folder, by the same rule as the settings.
QString GameFolderFor(const QString &programPath, bool besideProgram);
QString GameFolder();

struct MainWindowSettings {
    bool sauvAuto = false;
    int left = 0, top = 0, width = 800, height = 570;
    bool mnuSon = true;
    bool indicateurSolution = true;     // the solution line under the buttons
    bool donnesGagnables = false;       // level-2 deals dealt again until winnable
    bool annulationsIllimitees = false; // the undo steps back through the whole game
    // "Langue", the language the player chose: "fr" or "en" (language/Language.h), kept
    // as read; empty while the file never had it. Anything but "en" means French.
    QString langue;
    // Section "Statistiques" (persistence/StatisticsFile.h), written whatever the
    // automatic save says, once there is anything to keep.
    GameStatistics statistics;
    // Section "FormStatistiques", "Gauche" and "Haut": where the statistics window
    // was last; nothing while it has never been opened.
    std::optional<QPoint> statisticsPlace;
    // The table's look ("Apparence", by name: Classique unless the file says otherwise),
    // the motion of the modern looks ("Animations") and their four-colour deck
    // ("QuatreCouleurs"). Written once they differ from the default or the file has them.
    Look look = Look::Classic;
    bool animations = true;
    bool quatreCouleurs = false;
};

// Section "Form1" and, with automatic save on, the saved game. Defaults: left and
// top 0, the size of `current`, sound on, solution line on, every deal taken. PartieGG goes into board.PartieGG
// always; the solution into vSolution/nSolution when PartieGG and automatic save
// are both on; with automatic save on, Cgagne into board.Cgagne and the board into
// board.UndoCopy (never the live arrays: RestoreBoard brings it onto the table).
MainWindowSettings LoadMainSettings(const QString &path, BoardState &board, const MainWindowSettings &current);
// The same from a file already read (the settings session's reading).
MainWindowSettings LoadMainSettings(const IniFile &ini, BoardState &board, const MainWindowSettings &current);
// Writes "Form1" (SauvAuto, Gauche, Haut, Largeur, Hauteur, MnuSon, PartieGG,
// IndicateurSolution, DonnesGagnables, AnnulationsIllimitees once it was ever on, and
// Langue once it was ever set),
// the solution when PartieGG and automatic save are on, and with automatic save
// on "Cgagne" and the board from board.UndoCopy (the caller refreshes it first).
void WriteMainSettings(IniFile &ini, const MainWindowSettings &s, const BoardState &board);

struct WindowBounds {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const WindowBounds &) const = default;
};

// Section "Form3", the solution window: defaults 0, 0 and the size of `current`.
// placeStored (when given) tells whether the file holds its place at all ("Gauche"
// or "Haut"), as against a place stored at 0, 0.
WindowBounds LoadForm3Settings(const IniFile &ini, const WindowBounds &current, bool *placeStored = nullptr);
void WriteForm3Settings(IniFile &ini, const WindowBounds &bounds);

struct TemporiseSettings {
    int left = 0, top = 0, tempo = DefaultReplayDelay;
    bool operator==(const TemporiseSettings &) const = default;
};

// Section "Temporise", the delay dialog: "Gauche", "Haut", "tempo" (defaults 0, 0, 2).
// The up-down control only holds 1..9, so tempo is brought to the nearer bound.
// placeStored (when given) tells whether the file holds its place at all.
TemporiseSettings LoadTemporiseSettings(const IniFile &ini, bool *placeStored = nullptr);
void WriteTemporiseSettings(IniFile &ini, const TemporiseSettings &s);
