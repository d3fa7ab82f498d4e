// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (formats/: the stored files' formats, the standard library alone).
// A game as the settings file's automatic save and a saved game file keep it: the
// two flags, the deal's number, the board and, for a game with a known solution,
// that solution; and what the undo needs to go on after the game is read back. The
// game (game/Game.h) takes it as it is; values are not checked here (whoever uses a
// code or a slot checks its range).
#include "cards/BoardState.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Two slots of a pair: the card selected first, then the one that completed it.
struct StoredPair {
    std::int32_t first = 0;
    std::int32_t second = 0;
    bool operator==(const StoredPair &) const = default;
};

// A pair removed, and the two cards it took away, in the order of its slots.
struct StoredMove {
    StoredPair pair;
    CardCode firstCard = NoCard;
    CardCode secondCard = NoCard;
    bool operator==(const StoredMove &) const = default;
};

// What the undo of a game needs once the game is read back (formats/HistoryKeys.h).
// The game rebuilds its history from these and the board (game/RebuiltHistory.h),
// and drops whatever does not lead to the board.
struct StoredHistory {
    // The one-level undo: the last pair, while the undo may still take it back.
    std::optional<StoredMove> lastMove;
    // With unlimited undo: every pair since the history's start, oldest first, and
    // the pairs undone that "Rétablir le coup" can play again, the next one first.
    std::vector<StoredMove> moves;
    std::vector<StoredPair> undone;
    bool operator==(const StoredHistory &) const = default;
};

struct StoredGame {
    Flag Cgagne = 0;
    Flag PartieGG = 0;
    std::uint32_t DealNumber = 0; // 0: not known
    SlotArrays board;             // what was on the table
    SlotArray<CardCode> vSolution{};
    SlotArray<std::int32_t> nSolution{};
    StoredHistory history{};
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
