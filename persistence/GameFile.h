#pragma once
// Saved game files ("*.vlm"): the won flag, the known-solution flag, the board
// and, for a game with a known solution, that solution. Any other content of an
// existing file (a settings file, say) stays as it was.
#include "cards/BoardState.h"
#include <QString>

// Writes the live board in one go: "Form1" "Cgagne" and "PartieGG", the three
// board sections, then the two solution sections when PartieGG is on (solution
// sections of an older game stay otherwise). On a refused write returns false
// with *error "Ne peut écrire dans <path>", and the old file is unchanged.
bool WriteGameFile(const QString &path, const BoardState &board, QString *error);

// What a file offered as a game holds.
enum class GameFileContent {
    Game,     // at least one key of the board sections: read
    Missing,  // no regular file there: nothing, a folder, a FIFO, a device
    NoBoard,  // not one board key (an empty file, a text, an unreadable file): not a game
    TooLarge, // over MaxIniFileSize: left unread
};

// For a file that holds a game: reads Cgagne and PartieGG into the live flags
// (0/1), the board into UndoCopy (RestoreBoard brings it onto the table), and
// vSolution/nSolution only when the PartieGG just read is on. Missing keys read
// as 0; values are not validated. Any other file leaves the board as it was.
GameFileContent ReadGameFile(const QString &path, BoardState &board);
