// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (formats/: the stored files' formats, the standard library alone).
// The statistics in the settings file, section "Statistiques": per level N (1, 2)
// "JoueesN", "GagneesN", "SerieN", "MeilleureSerieN", "ResoluesN", "AideesN",
// "SansAideN" and "DernieresN" (the last results, one letter a game, oldest first),
// then the game on the table: "PartieEnCours" (0 untouched, 1 in play, 2 ended),
// "NiveauEnCours", "IndiceEnCours" and "RetourEnCours" (0/1).
// A missing or damaged count reads as 0, never below; a damaged list keeps only
// its known letters, and the last 30 of them.
#include "formats/IniText.h"
#include "stats/GameStatistics.h"
#include <string_view>

inline constexpr std::string_view StatisticsSection = "Statistiques";

// levelOnTable: the level of the game the settings bring back (1 when it carries a
// solution), for a file that says nothing of the game in progress yet.
GameStatistics ReadStatistics(const IniText &ini, int levelOnTable = 2);
void WriteStatistics(IniText &ini, const GameStatistics &statistics);
