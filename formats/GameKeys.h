// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (formats/: the stored files' formats, the standard library alone).
// The game's sections and keys, written and read the same way by the automatic
// save in the settings file and by the saved game files, so that a settings file
// written with automatic save on opens as a game.
//
// Values are taken as they come: codes and slot numbers are copied unchanged
// (whoever uses them checks their range); flags keep only their low eight bits,
// zero being off, and are stored as 0 or 1. Index 0 of the arrays is never stored.
#include "cards/BoardState.h"
#include "formats/IniText.h"
#include "formats/StoredGame.h"
#include <cstdint>
#include <string_view>

// Section "Form1" holds the game's two flags beside the main window's settings.
inline constexpr std::string_view Form1Section = "Form1";
inline constexpr std::string_view CgagneKey = "Cgagne";
inline constexpr std::string_view PartieGGKey = "PartieGG";

// The number the deal was made from (1..4294967295), in "Form1" beside the flags.
// A game without one (0) writes nothing, unless the file already held a number,
// which is then set to 0. Anything but decimal digits (spaces around them aside)
// for a number in that range is damaged and reads as 0, like a missing value.
inline constexpr std::string_view DealNumberKey = "NumeroDonne";
void WriteDealNumber(IniText &ini, std::uint32_t number);
std::uint32_t ReadDealNumber(const IniText &ini);

// A 0/1 flag from an ini value: only the low eight bits count.
Flag ReadFlag(const IniText &ini, std::string_view section, std::string_view key, int def);

// For n = 1..52: "sCarteLibre", "sCVisible" then "nCardArray" key "carte"n.
void WriteBoardKeys(IniText &ini, const SlotArrays &arrays);
void ReadBoardKeys(const IniText &ini, SlotArrays &arrays);
// Whether any of those keys is there, whatever its value.
bool HasBoardKey(const IniText &ini);

// For n = 1..52: "vSolution" then "nSolution" key "carte"n.
void WriteSolutionKeys(IniText &ini, const SlotArray<CardCode> &vSolution, const SlotArray<std::int32_t> &nSolution);
void ReadSolutionKeys(const IniText &ini, SlotArray<CardCode> &vSolution, SlotArray<std::int32_t> &nSolution);
