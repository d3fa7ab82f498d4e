// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/StatisticsFile.h"
#include <algorithm>
#include <string>

namespace {

constexpr std::string_view Section = StatisticsSection;

// Builds the key of one level: "Jouees" and 1 give "Jouees1". Reading and writing both go through
// it, so the numbering stays the same.
std::string Key(const char *name, int level) { return name + std::to_string(level); }

// A missing or unreadable count reads as 0, and so does a negative one: -3 gives max(0, -3) = 0.
int Count(const IniText &ini, const std::string &key) { return std::max(0, ini.ReadInteger(Section, key, 0)); }

// Drops the characters that stand for none of the four results, then cuts what is left to
// HistoryLength from the front, keeping the end of the text. Filtering comes first so that stray
// characters use up no room: with two valid letters too many, the first two go.
std::string Results(const IniText &ini, const std::string &key)
{
    std::string kept;
    for (const char letter : ini.ReadString(Section, key))
        for (const GameResult known : {GameResult::Won, GameResult::Helped, GameResult::Lost, GameResult::Solved})
            if (letter == static_cast<char>(known))
                kept += letter;
    const auto length = static_cast<std::size_t>(GameStatistics::HistoryLength);
    return kept.size() > length ? kept.substr(kept.size() - length) : kept;
}

} // namespace

GameStatistics ReadStatistics(const IniText &ini, int levelOnTable)
{
    GameStatistics statistics;
    for (int level = 1; level <= GameStatistics::Levels; ++level) {
        LevelStatistics &s = statistics.Level(level);
        s.played = Count(ini, Key("Jouees", level));
        s.won = Count(ini, Key("Gagnees", level));
        s.streak = Count(ini, Key("Serie", level));
        s.bestStreak = Count(ini, Key("MeilleureSerie", level));
        s.solved = Count(ini, Key("Resolues", level));
        s.helped = Count(ini, Key("Aidees", level));
        s.unaided = Count(ini, Key("SansAide", level));
        s.lastResults = Results(ini, Key("Dernieres", level));
    }
    CountedGame current;
    // These numbers mirror the ones WriteStatistics stores and have to change together with them.
    // A missing key, or another number such as 7, gives Untouched.
    switch (ini.ReadInteger(Section, "PartieEnCours", 0)) {
    case 1: current.state = CountedGame::State::Playing; break;
    case 2: current.state = CountedGame::State::Ended; break;
    default: current.state = CountedGame::State::Untouched; break;
    }
    // The section is written only once there is something to count: a game dealt and
    // put away untouched leaves no level behind, and the board's own one stands.
    current.level = CountedLevel(ini.ReadInteger(Section, "NiveauEnCours", levelOnTable));
    // Only the low byte counts: 1 and -1 read as true, while 256 reads as false, as 256 & 0xFF is
    // 0.
    current.hinted = (ini.ReadInteger(Section, "IndiceEnCours", 0) & 0xFF) != 0;
    current.tookBack = (ini.ReadInteger(Section, "RetourEnCours", 0) & 0xFF) != 0;
    statistics.SetCurrent(current);
    return statistics;
}

// Writes the zeros too, so that counts set back to nothing replace the older ones in the text. A
// key not there yet goes at the end of the section, so the order of the calls is the order of the
// lines in a new section; reading goes by name and does not depend on it.
void WriteStatistics(IniText &ini, const GameStatistics &statistics)
{
    for (int level = 1; level <= GameStatistics::Levels; ++level) {
        const LevelStatistics &s = statistics.Level(level);
        ini.WriteInteger(Section, Key("Jouees", level), s.played);
        ini.WriteInteger(Section, Key("Gagnees", level), s.won);
        ini.WriteInteger(Section, Key("Serie", level), s.streak);
        ini.WriteInteger(Section, Key("MeilleureSerie", level), s.bestStreak);
        ini.WriteInteger(Section, Key("Resolues", level), s.solved);
        ini.WriteInteger(Section, Key("Aidees", level), s.helped);
        ini.WriteString(Section, Key("Dernieres", level), s.lastResults);
        ini.WriteInteger(Section, Key("SansAide", level), s.unaided);
    }
    const CountedGame &current = statistics.Current();
    const int state = current.state == CountedGame::State::Playing ? 1
        : current.state == CountedGame::State::Ended               ? 2
                                                                   : 0;
    ini.WriteInteger(Section, "PartieEnCours", state);
    ini.WriteInteger(Section, "NiveauEnCours", current.level);
    ini.WriteInteger(Section, "IndiceEnCours", current.hinted ? 1 : 0);
    ini.WriteInteger(Section, "RetourEnCours", current.tookBack ? 1 : 0);
}
