// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (formats/: the stored files' formats, the standard library alone).
// The undo's keys, written and read alike by the automatic save in the settings file
// and by the saved game files, beside the board they lead to:
//
//   [DernierCoup]   the one-level undo: the last pair, while the undo may take it back
//   Premier=12      the slot selected first
//   Second=18       the slot that completed the pair
//   CartePremier=5  the cards they held
//   CarteSecond=44
//
//   [Historique]    with unlimited undo: the whole history of the game in progress
//   Coups=2         the pairs played since its start, oldest first (0..26), each as
//   Premier1=6      "Premier", "Second", "CartePremier" and "CarteSecond" followed by
//   ...             its number
//   Retablir=1      the pairs undone that can be played again, the next one first, each
//   RetablirPremier1=12   as "RetablirPremier" and "RetablirSecond" followed by its number
//   RetablirSecond1=18
//
// A game with nothing of the kind writes nothing, unless the file already held the
// section: then "Premier" (or "Coups" and "Retablir") is set to 0, so an older record
// is never read with a newer board; keys past the counts stay as they were, unread.
// Each section is read whole or not at all: a key missing or not an integer, or a
// count out of range, and the section reads as empty. Slots and codes are taken as
// they come; the game checks that the pairs lead to the board before it uses them.
#include "formats/IniText.h"
#include "formats/StoredGame.h"
#include <string_view>

inline constexpr std::string_view LastMoveSection = "DernierCoup";
inline constexpr std::string_view HistorySection = "Historique";
// A game never holds more pairs than this: 48 tableau cards, 4 of them with the reserve.
inline constexpr int MaxStoredMoves = 26;

void WriteHistoryKeys(IniText &ini, const StoredHistory &history);
StoredHistory ReadHistoryKeys(const IniText &ini);
