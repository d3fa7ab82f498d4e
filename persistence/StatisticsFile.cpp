/*
 * Carries the game statistics between the settings file and a GameStatistics, as keys in one
 * section. Reading rebuilds the counters of each level and then the state of the game under way,
 * turning missing or odd values into usable ones; writing puts the same keys back. The two
 * functions must agree on key names and state numbers, since nothing else ties them together. Both
 * work on the IniFile in memory, and saving it is left to the caller.
 */
#include "persistence/StatisticsFile.h"
#include <algorithm>

namespace {

const QString &Section = StatisticsSection;

// The level number is joined straight to the name: "Jouees" at level 3 gives "Jouees3".
QString Key(const char *name, int level) { return QLatin1String(name) + QString::number(level); }

// A missing key counts as 0, and so does a negative number: -3 in the file reads as 0.
int Count(const IniFile &ini, const QString &key) { return std::max(0, ini.ReadInteger(Section, key, 0)); }

// Letters that match no known result are dropped before the cut to HistoryLength, so stray
// characters take no place in the history. The cut keeps the end of the text.
QString Results(const IniFile &ini, const QString &key)
{
    QString kept;
    for (const QChar c : ini.ReadString(Section, key)) {
        const char letter = c.toLatin1();
        for (const GameResult known : {GameResult::Won, GameResult::Helped, GameResult::Lost, GameResult::Solved})
            if (letter == static_cast<char>(known))
                kept.append(c);
    }
    return kept.right(GameStatistics::HistoryLength);
}

} // namespace

GameStatistics ReadStatistics(const IniFile &ini, int levelOnTable)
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
    // Any number other than 1 or 2, or no key at all, reads as an untouched game.
    switch (ini.ReadInteger(Section, QStringLiteral("PartieEnCours"), 0)) {
    case 1: current.state = CountedGame::State::Playing; break;
    case 2: current.state = CountedGame::State::Ended; break;
    default: current.state = CountedGame::State::Untouched; break;
    }
    // The section is written only once there is something to count: a game dealt and
    // put away untouched leaves no level behind, and the board's own one stands.
    current.level = CountedLevel(ini.ReadInteger(Section, QStringLiteral("NiveauEnCours"), levelOnTable));
    // Only the low byte decides: 256 reads as false, 257 and -1 as true.
    current.hinted = (ini.ReadInteger(Section, QStringLiteral("IndiceEnCours"), 0) & 0xFF) != 0;
    current.tookBack = (ini.ReadInteger(Section, QStringLiteral("RetourEnCours"), 0) & 0xFF) != 0;
    statistics.SetCurrent(current);
    return statistics;
}

void WriteStatistics(IniFile &ini, const GameStatistics &statistics)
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
    // The reverse of the switch in ReadStatistics: a state added to one needs its number in the
    // other, or it comes back as Untouched.
    const int state = current.state == CountedGame::State::Playing ? 1
        : current.state == CountedGame::State::Ended               ? 2
                                                                   : 0;
    ini.WriteInteger(Section, QStringLiteral("PartieEnCours"), state);
    ini.WriteInteger(Section, QStringLiteral("NiveauEnCours"), current.level);
    ini.WriteInteger(Section, QStringLiteral("IndiceEnCours"), current.hinted ? 1 : 0);
    ini.WriteInteger(Section, QStringLiteral("RetourEnCours"), current.tookBack ? 1 : 0);
}
