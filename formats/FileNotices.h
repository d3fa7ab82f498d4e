// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (formats/: the standard library alone).
// What the game says of a settings or game file it will not read: the same words
// in the notices of the table and on the terminal (vellomar --solve). A path is
// given as UTF-8 and shown with the letters A to Z lowered.
#include "base/Text.h"
#include "formats/StoredGame.h"
#include <string>

// "Le fichier <path> n'existe pas."
Text NotFoundNotice(const std::string &path);
// "Le fichier <path> ne contient pas de partie Vellomar."
Text NotAGameNotice(const std::string &path);
// The notice for a settings or game file too large to be one of ours, left unread.
Text TooLargeNotice(const std::string &path);

// Why a file offered as a game is refused; empty for a game.
Text GameFileRefusal(const std::string &path, GameFileContent content);
