// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (cards/: the rules, the standard library alone).
// The card vocabulary: codes, ranks, suits, names (texts for the player), the shape of the
// table (slots, columns, reserve, card size) and the picture identifiers.
#include "base/Text.h"
#include <cstdint>

using CardCode = std::int32_t;

constexpr CardCode NoCard = 0;
constexpr CardCode RedJoker = 53;
constexpr CardCode BlackJoker = 54;
constexpr CardCode SpentReserveCard = 400;

// Picture identifiers besides the card codes (a card's picture is its code).
constexpr int HappyFacePicture = 1001;
constexpr int SadFacePicture = 1002;
constexpr int TitlePicture = 2001; // the game's name in the About box

// The table: 8 columns of 6 overlapping cards, then 4 reserve cells.
constexpr int ColumnCount = 8;
constexpr int ColumnHeight = 6;
constexpr int ReserveCellCount = 4;
constexpr int TableauSlotCount = ColumnCount * ColumnHeight;   // slots 1..48
constexpr int FirstReserveSlot = TableauSlotCount + 1;         // 49..52
constexpr int SlotCount = TableauSlotCount + ReserveCellCount; // slots 1..52; arrays are indexed 0..52
constexpr int RankCount = 13;

// Every card picture, and every sprite, is 71 x 96 logical pixels.
constexpr int CardPixelWidth = 71;
constexpr int CardPixelHeight = 96;

// Column 1..8 and row 1..6 of a tableau slot; the slot of a column's row.
int SlotColumn(int slot);
int SlotRow(int slot);
int ColumnSlot(int column, int row);

constexpr bool IsTableauSlot(int slot) { return slot >= 1 && slot <= TableauSlotCount; }         // 1..48
constexpr bool IsReserveSlot(int slot) { return slot >= FirstReserveSlot && slot <= SlotCount; } // 49..52
constexpr bool IsColumnTop(int slot) { return slot % ColumnHeight == 1; } // slot mod 6 == 1 (row 1, and 49)
// Row 6 of a column: the card no other covers.
constexpr bool IsColumnBottom(int slot) { return IsTableauSlot(slot) && slot % ColumnHeight == 0; }
constexpr bool IsSlot(int slot) { return slot >= 1 && slot <= SlotCount; }      // 1..52: names a sprite
constexpr bool IsPlayingCard(CardCode code) { return code >= 1 && code <= 52; } // 1..52
// The codes a slot may show: a card 1..52 or the spent reserve cell. Anything
// else (only a damaged file holds one) has no picture and reads as an empty slot.
constexpr bool IsDrawableCode(CardCode code) { return IsPlayingCard(code) || code == SpentReserveCard; }

// 1..13 for a card 1..52, 0 for anything else.
int CardRank(CardCode code);
// "Trèfle", "Carreau", "Coeur", "Pique", "Joker" or "Inconnu".
Text SuitName(CardCode code);
// Rank word followed by the suit, e.g. "As de Trèfle"; "??? Inconnu" when unknown.
Text CardName(CardCode code);
