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

GameStatistics ReadStatistics(const IniFile &ini);
void WriteStatistics(IniFile &ini, const GameStatistics &statistics);
