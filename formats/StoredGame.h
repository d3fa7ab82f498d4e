// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (formats/: the stored files' formats, the standard library alone).
// A game as the settings file's automatic save and a saved game file keep it: the
// two flags, the deal's number, the board and, for a game with a known solution,
// that solution. The game (game/Game.h) takes it as it is; values are not checked
// here (whoever uses a code or a slot checks its range).
#include "cards/BoardState.h"
#include <cstdint>

struct StoredGame {
    Flag Cgagne = 0;
    Flag PartieGG = 0;
    std::uint32_t DealNumber = 0; // 0: not known
    SlotArrays board;             // what was on the table
    SlotArray<CardCode> vSolution{};
    SlotArray<std::int32_t> nSolution{};
    bool operator==(const StoredGame &) const = default;
};

// What a file offered as a game holds.
enum class GameFileContent {
    Game,     // at least one key of the board sections: read
    Missing,  // no regular file there: nothing, a folder, a FIFO, a device
    NoBoard,  // not one board key (an empty file, a text, an unreadable file): not a game
    TooLarge, // over MaxIniFileSize: left unread
};

// The bytes of a file, as the front end found them.
struct LoadedFile {
    enum class Status {
        Read,       // a regular file, read whole
        Missing,    // nothing at the path, or something that is not a regular file
        TooLarge,   // over MaxIniFileSize: left unread
        Unreadable, // there, but it could not be read
    };
    Status status = Status::Missing;
    std::string bytes; // for Read
};
