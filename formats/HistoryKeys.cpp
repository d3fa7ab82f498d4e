// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/HistoryKeys.h"
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

namespace {

// Stores the last move in one section, and the played moves and undone pairs in another, each list
// preceded by its count and numbered from 1. Reading is stricter than for the board: a missing or
// damaged value rejects the whole section instead of reading as 0. The two sections are judged
// apart, so a bad history does not cost the last move, nor the reverse.
constexpr std::string_view Premier = "Premier";
constexpr std::string_view Second = "Second";
constexpr std::string_view CartePremier = "CartePremier";
constexpr std::string_view CarteSecond = "CarteSecond";
constexpr std::string_view Coups = "Coups";
constexpr std::string_view Retablir = "Retablir";
constexpr std::string_view RetablirPremier = "RetablirPremier";
constexpr std::string_view RetablirSecond = "RetablirSecond";

// No value of ours is this one: it stands for a key missing or not an integer.
constexpr int Damaged = std::numeric_limits<int>::min();

std::string Numbered(std::string_view key, int n) { return std::string(key) + std::to_string(n); }

// The suffix is empty for the last move, giving "Premier", and the move's number in the history,
// giving "Premier3" for the third.
void WriteMove(IniText &ini, std::string_view section, const std::string &suffix, const StoredMove &move)
{
    ini.WriteInteger(section, std::string(Premier) + suffix, move.pair.first);
    ini.WriteInteger(section, std::string(Second) + suffix, move.pair.second);
    ini.WriteInteger(section, std::string(CartePremier) + suffix, move.firstCard);
    ini.WriteInteger(section, std::string(CarteSecond) + suffix, move.secondCard);
}

// Every value read, or false at the first one missing or damaged.
bool ReadAll(const IniText &ini, std::string_view section, std::initializer_list<std::pair<std::string, int *>> keys)
{
    // Targets are written as the loop goes, so after a failure some hold new values and the
    // failing one holds Damaged. Callers must drop them all when this returns false.
    for (const auto &[key, value] : keys) {
        *value = ini.ReadInteger(section, key, Damaged);
        if (*value == Damaged)
            return false;
    }
    return true;
}

bool ReadMove(const IniText &ini, std::string_view section, const std::string &suffix, StoredMove &move)
{
    return ReadAll(ini, section,
                   {{std::string(Premier) + suffix, &move.pair.first},
                    {std::string(Second) + suffix, &move.pair.second},
                    {std::string(CartePremier) + suffix, &move.firstCard},
                    {std::string(CarteSecond) + suffix, &move.secondCard}});
}

bool ReadHistory(const IniText &ini, StoredHistory &history)
{
    int moves = 0;
    int undone = 0;
    if (!ReadAll(ini, HistorySection, {{std::string(Coups), &moves}, {std::string(Retablir), &undone}}))
        return false;
    if (moves < 0 || undone < 0 || moves + undone > MaxStoredMoves)
        return false;
    history.moves.resize(static_cast<std::size_t>(moves));
    // Keys count from 1 and the vector from 0: "Premier1" fills moves[0].
    for (int n = 1; n <= moves; ++n)
        if (!ReadMove(ini, HistorySection, std::to_string(n), history.moves[static_cast<std::size_t>(n - 1)]))
            return false;
    history.undone.resize(static_cast<std::size_t>(undone));
    for (int n = 1; n <= undone; ++n) {
        StoredPair &pair = history.undone[static_cast<std::size_t>(n - 1)];
        if (!ReadAll(ini, HistorySection,
                     {{Numbered(RetablirPremier, n), &pair.first}, {Numbered(RetablirSecond, n), &pair.second}}))
            return false;
    }
    return true;
}

} // namespace

void WriteHistoryKeys(IniText &ini, const StoredHistory &history)
{
    // Without a last move, a section left by an older game is overwritten with a default move
    // rather than removed. ReadHistoryKeys takes a first slot of 0 as no move.
    if (history.lastMove)
        WriteMove(ini, LastMoveSection, {}, *history.lastMove);
    else if (ini.HasSection(LastMoveSection))
        WriteMove(ini, LastMoveSection, {}, StoredMove{});

    const int moves = static_cast<int>(history.moves.size());
    const int undone = static_cast<int>(history.undone.size());
    // An empty history adds no section, but one already there gets both counts set to 0, or the
    // older game's moves would come back with this one.
    if (moves == 0 && undone == 0 && !ini.HasSection(HistorySection))
        return;
    // The count decides what is read: going from 5 moves to 3 leaves "Premier4" and "Premier5" in
    // place, but ReadHistory stops at 3.
    ini.WriteInteger(HistorySection, Coups, moves);
    for (int n = 1; n <= moves; ++n)
        WriteMove(ini, HistorySection, std::to_string(n), history.moves[static_cast<std::size_t>(n - 1)]);
    ini.WriteInteger(HistorySection, Retablir, undone);
    for (int n = 1; n <= undone; ++n) {
        const StoredPair &pair = history.undone[static_cast<std::size_t>(n - 1)];
        ini.WriteInteger(HistorySection, Numbered(RetablirPremier, n), pair.first);
        ini.WriteInteger(HistorySection, Numbered(RetablirSecond, n), pair.second);
    }
}

StoredHistory ReadHistoryKeys(const IniText &ini)
{
    StoredHistory history;
    StoredMove last;
    if (ini.HasSection(LastMoveSection) && ReadMove(ini, LastMoveSection, {}, last) && last.pair.first != 0)
        history.lastMove = last;
    // ReadHistory may fail with the lists partly filled. Both are emptied together, so played
    // moves are not kept without their undone pairs; lastMove stays.
    if (ini.HasSection(HistorySection) && !ReadHistory(ini, history)) {
        history.moves.clear();
        history.undone.clear();
    }
    return history;
}
