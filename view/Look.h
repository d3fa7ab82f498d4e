// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (view/: what the table shows, without widgets; the standard library alone).
// The looks of the table: a choice of painter and palette for the same game.
// Classique is the game's own pictures, as they always were, and the default;
// Moderne and Sombre are the calmer modern cards, with motion, on a green table or
// on a dark one. Kept in the settings file by name.
#include <string>
#include <string_view>

enum class Look { Classic, Modern, Dark };

// The name the settings file keeps: "Classique", "Moderne", "Sombre".
std::string LookKey(Look look);
// The look of a stored name, in any case and with spaces around it ignored; any
// other text (a damaged file, or one from a newer game) reads as Classique.
Look LookFromKey(std::string_view key);
// Moderne and Sombre: the modern painter, with its motion and its four-colour deck.
bool IsModernLook(Look look);
