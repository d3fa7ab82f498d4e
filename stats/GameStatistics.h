// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Statistics of the player's games, per level: counted here from the game's own
// events (a new game, a pair, a win, a hint), shown by the statistics window.
//
// The rules:
// - a game counts as played from its first removed pair; a deal never touched
//   is not counted;
// - it is won when the tableau is emptied; a win after a hint is won and helped;
//   a win by the automatic replay is "solved", not won, and ends the streak;
// - a game still in play when another replaces it (a deal, an opened game) is lost;
// - a reset to the deal, and a game brought back at start-up, continue the same game;
// - once a game has ended, nothing more is counted for it.
#include <array>
#include <string>

enum class GameResult : char {
    Won = 'G',    // gagnée
    Helped = 'A', // gagnée avec un indice: aidée
    Lost = 'P',   // perdue
    Solved = 'R', // résolue par l'automate
};

struct LevelStatistics {
    int played = 0;
    int won = 0;    // helped wins included
    int streak = 0; // wins in a row, up to the last game ended
    int bestStreak = 0;
    int solved = 0; // by the automatic replay
    int helped = 0;
    int unaided = 0;         // won without a hint, an undo or a way back: the clean wins
    std::string lastResults; // the GameResult letters of the last games, oldest first

    bool operator==(const LevelStatistics &) const = default;
    // Wins in percent of the games played, rounded; 0 when none was played.
    int WinPercent() const;
};

// The game on the table, as far as counting goes.
struct CountedGame {
    enum class State { Untouched, Playing, Ended };
    State state = State::Untouched;
    int level = 2;
    bool hinted = false;
    bool tookBack = false; // a pair was put back, or the game taken back towards its deal
    bool operator==(const CountedGame &) const = default;
};

class GameStatistics {
public:
    static constexpr int Levels = 2;
    static constexpr int HistoryLength = 30;

    // A deal or an opened game of that level (1, else 2) replaces the one on the table.
    void NewGame(int level);
    void PairRemoved();
    // The tableau is empty; byReplay when the automatic replay made the last pair.
    void GameWon(bool byReplay);
    void HintShown();
    // A pair put back, a restart or a way back to a winnable move: the win is no longer a clean one.
    void TookBack();
    // Every count back to zero. A game in play then counts again from its next pair.
    void Clear();

    // Level 1 or 2; any other number reads as level 2.
    const LevelStatistics &Level(int level) const;
    LevelStatistics &Level(int level);
    const CountedGame &Current() const { return current_; }
    void SetCurrent(const CountedGame &game);
    // Nothing counted and nothing to remember of the game on the table.
    bool IsEmpty() const;

    bool operator==(const GameStatistics &) const = default;

private:
    void End(GameResult result);

    std::array<LevelStatistics, Levels> levels_{};
    CountedGame current_;
};

// Level 1 or 2 of a level number read from anywhere.
int CountedLevel(int level);
