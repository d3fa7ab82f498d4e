// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics counted from the game's events, and kept in the settings text's
// "Statistiques" section: through an exit and the next start, damaged values, counts
// at the largest int, and the level of a game brought back.
#include "formats/SettingsKeys.h"
#include "formats/StatisticsFile.h"
#include "stats/GameStatistics.h"
#include <climits>
#include <doctest/doctest.h>
#include <sstream>
#include <string>

namespace {

// One level as "played won streak best solved helped results".
std::string Figures(const LevelStatistics &s)
{
    std::ostringstream out;
    out << s.played << ' ' << s.won << ' ' << s.streak << ' ' << s.bestStreak << ' ' << s.solved << ' ' << s.helped;
    if (!s.lastResults.empty())
        out << ' ' << s.lastResults;
    return out.str();
}

// Writes the statistics into a settings text and reads them back from its bytes,
// as an exit and the next start do.
GameStatistics ThroughFile(const GameStatistics &statistics)
{
    IniText out;
    WriteStatistics(out, statistics);
    return ReadStatistics(IniText(out.Content()));
}

std::string Repeated(char letter, int count) { return std::string(static_cast<std::size_t>(count), letter); }

} // namespace

// Events: dN a deal of level N, oN an opened game of level N, p a pair removed,
// w the player empties the tableau, r the replay does, h a hint, s a reset to the
// deal (nothing to count), x an exit and a start that brings the game back.
TEST_CASE("games are counted from their events")
{
    struct Case {
        std::string name;
        std::string events;
        std::string level1;
        std::string level2;
    };
    const std::string none = "0 0 0 0 0 0";
    const Case cases[] = {
        {"untouched deals are not counted", "d2 d2 d1 d2", none, none},
        {"a pair then a new deal: lost", "d2 p d2", none, "1 0 0 0 0 0 P"},
        {"a win", "d2 p p w", none, "1 1 1 1 0 0 G"},
        {"a win then a deal is not lost", "d2 p w d2 d2", none, "1 1 1 1 0 0 G"},
        {"two wins then a loss", "d2 p w d2 p w d2 p d1", none, "3 2 0 2 0 0 GGP"},
        {"a loss then a win", "d2 p d2 p w", none, "2 1 1 1 0 0 PG"},
        {"the replay's win is solved, ends the streak", "d1 p w d1 p r", "2 1 0 1 1 0 GR", none},
        {"a replay from an untouched deal", "d1 s p r", "1 0 0 0 1 0 R", none},
        {"a win after a hint is helped", "d2 h p w", none, "1 1 1 1 0 1 A"},
        {"a hint during the game", "d2 p p h p w", none, "1 1 1 1 0 1 A"},
        {"a hint does not follow to the next game", "d2 h d2 p w", none, "1 1 1 1 0 0 G"},
        {"a reset continues the game", "d1 p s p s p w", "1 1 1 1 0 0 G", none},
        {"a reset after a win counts nothing more", "d1 p w s p w", "1 1 1 1 0 0 G", none},
        {"brought back at start: the same game", "d2 p x p w", none, "1 1 1 1 0 0 G"},
        {"brought back with its hint", "d2 h p x w", none, "1 1 1 1 0 1 A"},
        {"a new deal at start: the old game lost", "d2 p x d2", none, "1 0 0 0 0 0 P"},
        {"an untouched game over a restart", "d1 x p w", "1 1 1 1 0 0 G", none},
        {"an opened game replaces the one in play", "d2 p o1 p w", "1 1 1 1 0 0 G", "1 0 0 0 0 0 P"},
        {"an opened level-2 game", "d1 o2 p p w", none, "1 1 1 1 0 0 G"},
        {"streaks by level", "d1 p w d2 p w d1 p w d2 p d2", "2 2 2 2 0 0 GG", "2 1 0 1 0 0 GP"},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        GameStatistics statistics;
        std::istringstream events(c.events);
        for (std::string e; events >> e;) {
            switch (e[0]) {
            case 'd':
            case 'o': statistics.NewGame(std::stoi(e.substr(1))); break;
            case 'p': statistics.PairRemoved(); break;
            case 'w': statistics.GameWon(false); break;
            case 'r': statistics.GameWon(true); break;
            case 'h': statistics.HintShown(); break;
            case 's': break;
            case 'x': statistics = ThroughFile(statistics); break;
            default: FAIL("unknown event " << e);
            }
        }
        CHECK(Figures(statistics.Level(1)) == c.level1);
        CHECK(Figures(statistics.Level(2)) == c.level2);
    }
}

TEST_CASE("the history keeps the last thirty games")
{
    GameStatistics statistics;
    statistics.NewGame(2);
    statistics.PairRemoved();
    statistics.GameWon(false);
    for (int i = 0; i < 30; ++i) {
        statistics.NewGame(2);
        statistics.PairRemoved();
    }
    statistics.NewGame(2);
    const LevelStatistics &s = statistics.Level(2);
    CHECK(s.played == 31);
    CHECK(s.lastResults == Repeated('P', 30));
    CHECK(ThroughFile(statistics).Level(2).lastResults == Repeated('P', 30));
}

TEST_CASE("clearing starts over")
{
    GameStatistics statistics;
    statistics.NewGame(1);
    statistics.PairRemoved();
    statistics.GameWon(false);
    statistics.NewGame(2);
    statistics.PairRemoved();
    statistics.Clear();
    CHECK(Figures(statistics.Level(1)) == "0 0 0 0 0 0");
    CHECK(Figures(statistics.Level(2)) == "0 0 0 0 0 0");
    // The game in play counts again from its next pair, so no figure outruns "played".
    statistics.GameWon(false);
    CHECK(Figures(statistics.Level(2)) == "0 0 0 0 0 0");
    statistics.PairRemoved();
    statistics.GameWon(false);
    CHECK(Figures(statistics.Level(2)) == "1 1 1 1 0 0 G");
}

TEST_CASE("the share of games won")
{
    struct Case {
        std::string name;
        int played, won, percent;
    };
    const Case cases[] = {
        {"none played", 0, 0, 0},
        {"all", 4, 4, 100},
        {"a third, rounded", 3, 1, 33},
        {"two thirds, rounded up", 3, 2, 67},
        {"a half", 2, 1, 50},
        {"more won than played (a damaged file)", 2, 5, 100},
        {"huge counts", 2147483647, 2147483646, 100},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        LevelStatistics s;
        s.played = c.played;
        s.won = c.won;
        CHECK(s.WinPercent() == c.percent);
    }
}

TEST_CASE("the statistics written keep the other lines of the text")
{
    IniText ini("[Form1]\r\nSauvAuto=1\r\n; un commentaire\r\n[Statistiques]\r\nJouees1=7\r\nAutre=3\r\n");
    GameStatistics statistics;
    statistics.NewGame(1);
    statistics.HintShown();
    statistics.PairRemoved();
    statistics.GameWon(false);
    statistics.NewGame(2);
    statistics.PairRemoved();
    WriteStatistics(ini, statistics);

    const std::string bytes = ini.Content();
    CHECK(bytes.rfind("[Form1]\r\nSauvAuto=1\r\n; un commentaire\r\n[Statistiques]\r\nJouees1=1\r\nAutre=3\r\n", 0)
          == 0);
    CHECK(bytes.find("Gagnees1=1\r\nSerie1=1\r\nMeilleureSerie1=1\r\nResolues1=0\r\nAidees1=1\r\nDernieres1=A\r\n")
          != std::string::npos);
    CHECK(bytes.find("Jouees2=1\r\n") != std::string::npos);
    CHECK(bytes.find("PartieEnCours=1\r\nNiveauEnCours=2\r\nIndiceEnCours=0\r\n") != std::string::npos);
    CHECK(ReadStatistics(IniText(bytes)) == statistics);
}

TEST_CASE("damaged statistics read as what can be made of them")
{
    struct Case {
        std::string name;
        std::string section;
        std::string level1;
        int state;
        int level;
    };
    const Case cases[] = {
        {"no section", "", "0 0 0 0 0 0", 0, 2},
        {"negative counts read as 0",
         "Jouees1=-5\nGagnees1=-1\nSerie1=-2147483648\nMeilleureSerie1=-3\nResolues1=-1\nAidees1=-9\n", "0 0 0 0 0 0",
         0, 2},
        {"not numbers read as 0", "Jouees1=beaucoup\nGagnees1=12abc\nSerie1=\n", "0 0 0 0 0 0", 0, 2},
        {"unknown letters left out", "Jouees1=4\nDernieres1=G?x P-R A\nGagnees1=2\n", "4 2 0 0 0 0 GPRA", 0, 2},
        {"a list too long keeps its end", "Dernieres1=" + Repeated('P', 40) + "GGGGG\n",
         "0 0 0 0 0 0 " + Repeated('P', 25) + "GGGGG", 0, 2},
        {"the game in play", "PartieEnCours=1\nNiveauEnCours=1\n", "0 0 0 0 0 0", 1, 1},
        {"odd state and level", "PartieEnCours=9\nNiveauEnCours=-4\n", "0 0 0 0 0 0", 0, 2},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        const GameStatistics statistics =
            ReadStatistics(IniText(c.section.empty() ? "[Form1]\nSauvAuto=0\n" : "[Statistiques]\n" + c.section));
        CHECK(Figures(statistics.Level(1)) == c.level1);
        CHECK(int(statistics.Current().state) == c.state);
        CHECK(statistics.Current().level == c.level);
    }
}

// Counts read at the largest int stay there through one more game, and are written
// back as such: a count that wrapped would be written negative and read back as 0.
TEST_CASE("counts stop at the largest int")
{
    struct Case {
        std::string events;
        std::string level2;
    };
    const std::string max = std::to_string(INT_MAX);
    const std::string all = max + ' ' + max + ' ' + max + ' ' + max + ' ' + max + ' ' + max;
    const Case cases[] = {
        {"p w", all + " G"},
        {"h p w", all + " A"},
        {"p r", max + ' ' + max + " 0 " + max + ' ' + max + ' ' + max + " R"},
        {"p d", max + ' ' + max + " 0 " + max + ' ' + max + ' ' + max + " P"},
    };
    const IniText full("[Statistiques]\nJouees2=" + max + "\nGagnees2=" + max + "\nSerie2=" + max
                       + "\nMeilleureSerie2=" + max + "\nResolues2=" + max + "\nAidees2=" + max + "\n");
    for (const Case &c : cases) {
        CAPTURE(c.events);
        GameStatistics statistics = ReadStatistics(full);
        statistics.NewGame(2);
        std::istringstream events(c.events);
        for (std::string e; events >> e;) {
            switch (e[0]) {
            case 'p': statistics.PairRemoved(); break;
            case 'w': statistics.GameWon(false); break;
            case 'r': statistics.GameWon(true); break;
            case 'h': statistics.HintShown(); break;
            case 'd': statistics.NewGame(2); break;
            default: FAIL("unknown event " << e);
            }
        }
        CHECK(Figures(statistics.Level(2)) == c.level2);
        CHECK(Figures(ThroughFile(statistics).Level(2)) == c.level2);
    }
}

// The game on the table comes back with the settings; its first pair counts it at its own level.
TEST_CASE("a game brought back is counted at its own level")
{
    struct Case {
        std::string name;
        bool withSolution;
        int storedLevel; // 0: the section says nothing of the game
        int level;
    };
    const Case cases[] = {
        // A game dealt and put away untouched leaves no section: its board tells its level.
        {"untouched level-1 deal", true, 0, 1},
        {"untouched level-2 deal", false, 0, 2},
        // A section kept for earlier games says which level the game on the table is.
        {"the stored level stands", false, 1, 1},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        MainWindowSettings settings;
        settings.sauvAuto = true;
        if (c.storedLevel != 0) {
            settings.statistics.NewGame(2);
            settings.statistics.PairRemoved(); // an earlier game, so that the section is written
            settings.statistics.NewGame(c.storedLevel);
        }
        StoredGame game;
        game.PartieGG = c.withSolution ? 1 : 0;
        IniText ini;
        WriteMainSettings(ini, settings, game);
        StoredGame restored;
        GameStatistics statistics =
            LoadMainSettings(IniText(ini.Content()), MainWindowSettings{}, &restored).statistics;
        CHECK(statistics.Current().level == c.level);
        const int played = statistics.Level(c.level).played;
        const int playedElsewhere = statistics.Level(3 - c.level).played;
        statistics.PairRemoved();
        CHECK(statistics.Level(c.level).played == played + 1);
        CHECK(statistics.Level(3 - c.level).played == playedElsewhere);
    }
}
