// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (game/: the standard library alone).
// "Demander avant de quitter" (off by default): with it on, quitting asks first
// while a game is in progress and unsaved, so that a stray Escape loses nothing.
// A game is in progress and unsaved when a pair was played since it was dealt, put
// back at its deal, brought back, opened or last saved, and it is not won
// (Game::UnsavedProgress). With the automatic save on nothing is lost by quitting
// (the game comes back at the next start), so nothing is asked.
#include "base/Text.h"
#include "game/Game.h"

// "Quitter la partie en cours ?"
Text QuitQuestionText();

// Whether quitting now asks first: the switch on, the automatic save off, and a game
// in progress that is not saved.
bool AsksBeforeQuitting(const Game &game, bool askSwitch, bool automaticSave);
