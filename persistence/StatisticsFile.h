#pragma once
// The statistics in the settings file, section "Statistiques": per level N (1, 2)
// "JoueesN", "GagneesN", "SerieN", "MeilleureSerieN", "ResoluesN", "AideesN" and
// "DernieresN" (the last results, one letter a game, oldest first), then the game
// on the table: "PartieEnCours" (0 untouched, 1 in play, 2 ended), "NiveauEnCours"
// and "IndiceEnCours" (0/1).
// A missing or damaged count reads as 0, never below; a damaged list keeps only
// its known letters, and the last 30 of them.
#include "persistence/IniFile.h"
#include "stats/GameStatistics.h"

inline const QString StatisticsSection = QStringLiteral("Statistiques");

// levelOnTable: the level of the game the settings bring back (1 when it carries a
// solution), for a file that says nothing of the game in progress yet.
GameStatistics ReadStatistics(const IniFile &ini, int levelOnTable = 2);
void WriteStatistics(IniFile &ini, const GameStatistics &statistics);
