// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/QuitQuestion.h"

// Words the quit question and decides whether to ask it, consulting the game only when both
// settings allow asking.
Text QuitQuestionText() { return TEXT_NOOP("QuitQuestion", "Quitter la partie en cours ?"); }

bool AsksBeforeQuitting(const Game &game, bool askSwitch, bool automaticSave)
{
    return askSwitch && !automaticSave && game.UnsavedProgress();
}
