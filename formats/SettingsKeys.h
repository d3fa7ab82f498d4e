// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (formats/: the stored files' formats, the standard library alone).
// The keys of the settings file: window places and sizes, the switches, the replay
// delay, the statistics and, with automatic save on, the game in progress. Each
// window reads its keys from the file's one reading and writes them into the text
// the file is written from.
#include "base/Geometry.h"
#include "formats/IniText.h"
#include "formats/StoredGame.h"
#include "solution/ReplayDelay.h"
#include "stats/GameStatistics.h"
#include "view/Look.h"
#include <optional>
#include <string>

struct MainWindowSettings {
    bool sauvAuto = false;
    int left = 0, top = 0, width = 800, height = 570;
    // Where the windowing system tells a window's place (not under Wayland, where the
    // compositor alone places windows): otherwise "Gauche" and "Haut" are not written,
    // and the place stored stays as it was.
    bool placeKnown = true;
    // "Agrandie": the window was maximised at exit, and opens so; the size above stays
    // its normal one. Written once it was ever on.
    bool agrandie = false;
    // "Demander avant de quitter" (game/QuitQuestion.h), off by default; written once it was ever on.
    bool demanderAvantDeQuitter = false;
    bool mnuSon = true;
    bool indicateurSolution = true;     // the solution line under the buttons
    bool donnesGagnables = false;       // level-2 deals dealt again until winnable
    bool annulationsIllimitees = false; // the undo steps back through the whole game
    // "Langue", the language the player chose: "fr" or "en", kept as read; empty
    // while the file never had it. Anything but "en" means French.
    std::string langue;
    // Section "Statistiques" (formats/StatisticsFile.h), written whatever the
    // automatic save says, once there is anything to keep.
    GameStatistics statistics;
    // Section "FormStatistiques", "Gauche" and "Haut": where the statistics window
    // was last; nothing while it has never been opened.
    std::optional<Point> statisticsPlace;
    // The table's look ("Apparence", by name: Classique unless the file says otherwise),
    // the motion of the modern looks ("Animations") and their four-colour deck
    // ("QuatreCouleurs"). Written once they differ from the default or the file has them.
    Look look = Look::Classic;
    bool animations = true;
    bool quatreCouleurs = false;
};

// Section "Form1" and, with automatic save on, the saved game. Defaults: left and
// top 0, the size of `current`, sound on, solution line on, every deal taken.
// Into *stored (when given): PartieGG always; the solution when PartieGG and
// automatic save are both on; with automatic save on, Cgagne, the deal's number,
// the board and the undo's keys (formats/HistoryKeys.h).
MainWindowSettings LoadMainSettings(const IniText &ini, const MainWindowSettings &current, StoredGame *stored);
// Writes "Form1" (SauvAuto, Gauche and Haut when the place is known, Largeur, Hauteur,
// MnuSon, PartieGG, IndicateurSolution, DonnesGagnables, AnnulationsIllimitees,
// Agrandie and DemanderAvantDeQuitter once they were ever on, and Langue once it was
// ever set), the solution when PartieGG and automatic save
// are on, and with automatic save on "Cgagne", the deal's number, the board and the undo's keys.
void WriteMainSettings(IniText &ini, const MainWindowSettings &s, const StoredGame &game);

struct WindowBounds {
    int left = 0, top = 0, width = 0, height = 0;
    bool placeKnown = true; // as in MainWindowSettings: false leaves "Gauche" and "Haut" as they are
    bool operator==(const WindowBounds &) const = default;
};

// Section "Form3", the solution window: defaults 0, 0 and the size of `current`.
// placeStored (when given) tells whether the file holds its place at all ("Gauche"
// or "Haut"), as against a place stored at 0, 0.
WindowBounds LoadForm3Settings(const IniText &ini, const WindowBounds &current, bool *placeStored = nullptr);
void WriteForm3Settings(IniText &ini, const WindowBounds &bounds);

struct TemporiseSettings {
    int left = 0, top = 0, tempo = DefaultReplayDelay;
    bool placeKnown = true; // as in MainWindowSettings: false leaves "Gauche" and "Haut" as they are
    bool operator==(const TemporiseSettings &) const = default;
};

// Section "Temporise", the delay dialog: "Gauche", "Haut", "tempo" (defaults 0, 0, 2).
// The up-down control only holds 1..9, so tempo is brought to the nearer bound.
// placeStored (when given) tells whether the file holds its place at all.
TemporiseSettings LoadTemporiseSettings(const IniText &ini, bool *placeStored = nullptr);
void WriteTemporiseSettings(IniText &ini, const TemporiseSettings &s);
