// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (game/: the standard library alone).
// A deal's number as a player types it ("Choisir une donne...", vellomar --deal):
// digits only, 1 to 4 294 967 295, spaces around it and between groups allowed, and
// at most MaxDealNumberLength characters in all: a longer text is refused whole, never
// cut down to a number that was not asked for.
#include "base/Text.h"
#include <cstdint>
#include <string_view>

enum class DealNumberProblem {
    None,
    Empty,      // nothing typed
    NotDigits,  // a sign, a letter, a point...
    OutOfRange, // 0, or past the last number
    TooLong,    // more characters than any number needs, spaces included
};

// Ten digits, their group spaces, and some room.
inline constexpr int MaxDealNumberLength = 20;

struct DealNumberReading {
    DealNumberProblem problem = DealNumberProblem::None;
    std::uint32_t number = 0; // when there is no problem
};

// The text in UTF-8. Spaces of any kind may group the digits, as the table shows
// them; leading zeros are digits like any other. Text that is not UTF-8 is not digits.
DealNumberReading ParseDealNumber(std::string_view utf8);
// What to tell the player about the problem; empty for None.
Text DealNumberProblemText(DealNumberProblem problem);
// "Donne n° 1 234 567": the number in groups of three, as the table shows it.
Text DealNumberCaption(std::uint32_t number);
