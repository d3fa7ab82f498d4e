// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/GameStatistics.h"
#include <algorithm>
#include <climits>

namespace {

// One more, but a count that has reached the largest int stays there: a file may
// bring counts from anywhere, and a count that wrapped would read as a negative one.
void CountOne(int &count)
{
    if (count < INT_MAX)
        ++count;
}

} // namespace

// The result minus 1 is a valid index into levels_ for every int, 0 and negatives included.
int CountedLevel(int level) { return level == 1 ? 1 : 2; }

int LevelStatistics::WinPercent() const
{
    if (played <= 0)
        return 0;
    // Adding played, half the divisor, rounds to nearest: 2 won of 3 gives (400 + 3) / 6 = 67. The
    // clamp keeps the result within 0..100 even if won exceeds played.
    return static_cast<int>((200LL * std::clamp(won, 0, played) + played) / (2LL * played));
}

const LevelStatistics &GameStatistics::Level(int level) const { return levels_[CountedLevel(level) - 1]; }
LevelStatistics &GameStatistics::Level(int level) { return levels_[CountedLevel(level) - 1]; }

void GameStatistics::SetCurrent(const CountedGame &game)
{
    current_ = game;
    current_.level = CountedLevel(game.level);
}

bool GameStatistics::IsEmpty() const
{
    return levels_ == decltype(levels_){} && current_.state == CountedGame::State::Untouched && !current_.hinted;
}

void GameStatistics::NewGame(int level)
{
    // This must run before current_ is replaced, because End charges the loss to the old game's
    // level.
    if (current_.state == CountedGame::State::Playing)
        End(GameResult::Lost);
    current_ = CountedGame{CountedGame::State::Untouched, CountedLevel(level), false};
}

void GameStatistics::PairRemoved()
{
    // Later pairs find Playing or Ended, so played rises once per game.
    if (current_.state != CountedGame::State::Untouched)
        return;
    current_.state = CountedGame::State::Playing;
    CountOne(Level(current_.level).played);
}

void GameStatistics::GameWon(bool byReplay)
{
    if (current_.state != CountedGame::State::Playing)
        return;
    if (byReplay)
        End(GameResult::Solved);
    else
        End(current_.hinted ? GameResult::Helped : GameResult::Won);
}

void GameStatistics::HintShown() { current_.hinted = true; }

void GameStatistics::TookBack()
{
    if (current_.state == CountedGame::State::Playing)
        current_.tookBack = true;
}

void GameStatistics::Clear()
{
    levels_ = {};
    // Left at Playing, the game could end with won at 1 and played at 0. An Ended game stays
    // Ended.
    if (current_.state == CountedGame::State::Playing)
        current_.state = CountedGame::State::Untouched;
}

void GameStatistics::End(GameResult result)
{
    LevelStatistics &level = Level(current_.level);
    switch (result) {
    // A helped win also raises won and the streak; the test below keeps it out of unaided.
    case GameResult::Helped: CountOne(level.helped); [[fallthrough]];
    case GameResult::Won:
        if (result == GameResult::Won && !current_.tookBack)
            CountOne(level.unaided);
        CountOne(level.won);
        CountOne(level.streak);
        level.bestStreak = std::max(level.bestStreak, level.streak);
        break;
    case GameResult::Solved:
        CountOne(level.solved);
        level.streak = 0;
        break;
    case GameResult::Lost: level.streak = 0; break;
    }
    level.lastResults.push_back(static_cast<char>(result));
    // Drops the oldest letters from the front: at 31 results one goes, and a longer string is cut
    // back at once.
    if (level.lastResults.size() > std::size_t{HistoryLength})
        level.lastResults.erase(0, level.lastResults.size() - std::size_t{HistoryLength});
    // From here PairRemoved, GameWon and TookBack do nothing until NewGame or SetCurrent replaces
    // the game.
    current_.state = CountedGame::State::Ended;
}
