#pragma once
// The card vocabulary: codes, ranks, suits, French names and slot tests.
#include <QString>
#include <cstdint>

using CardCode = std::int32_t;
using SlotNumber = int;

constexpr CardCode NoCard = 0;
constexpr CardCode RedJoker = 53;
constexpr CardCode BlackJoker = 54;
constexpr CardCode SpentReserveCard = 400;

// Picture identifiers besides the card codes.
constexpr int HappyFacePicture = 1001;
constexpr int SadFacePicture = 1002;

constexpr int SlotCount = 52;       // slots 1..52; arrays are indexed 0..52
constexpr int TableauSlotCount = 48;
constexpr int FirstReserveSlot = 49;

// 1..13 for a card 1..52, 0 for anything else.
int CardRank(CardCode code);
// "Trèfle", "Carreau", "Coeur", "Pique", "Joker" or "Inconnu".
QString SuitName(CardCode code);
// Rank word followed by the suit, e.g. "As de Trèfle"; "??? Inconnu" when unknown.
QString CardName(CardCode code);

bool IsTableauSlot(int slot);   // 1..48
bool IsReserveSlot(int slot);   // 49..52
bool IsColumnTop(int slot);     // slot mod 6 == 1 (row 1, and 49)
bool IsSlot(int slot);          // 1..52: names a sprite
bool IsPlayingCard(CardCode code); // 1..52
