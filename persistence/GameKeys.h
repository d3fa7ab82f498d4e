#pragma once
// Persistence library (persistence/: the ini files, Qt Core only).
// The game's sections and keys, written and read the same way by the automatic
// save in the settings file and by the saved game files, so that a settings file
// written with automatic save on opens as a game.
//
// Values are taken as they come: codes and slot numbers are copied unchanged
// (whoever uses them checks their range); flags keep only their low eight bits,
// zero being off, and are stored as 0 or 1. Index 0 of the arrays is never stored.
#include "cards/BoardState.h"
#include "persistence/IniFile.h"

// Section "Form1" holds the game's two flags beside the main window's settings.
inline const QString Form1Section = QStringLiteral("Form1");
inline const QString CgagneKey = QStringLiteral("Cgagne");
inline const QString PartieGGKey = QStringLiteral("PartieGG");

// The number the deal was made from (1..4294967295), in "Form1" beside the flags.
// A game without one (0) writes nothing, unless the file already held a number,
// which is then set to 0; a missing or unreadable value reads as 0.
inline const QString DealNumberKey = QStringLiteral("NumeroDonne");
void WriteDealNumber(IniFile &ini, std::uint32_t number);
std::uint32_t ReadDealNumber(const IniFile &ini);

// A 0/1 flag from an ini value: only the low eight bits count.
Flag ReadFlag(const IniFile &ini, const QString &section, const QString &key, int def);

// For n = 1..52: "sCarteLibre", "sCVisible" then "nCardArray" key "carte"n.
void WriteBoardKeys(IniFile &ini, const SlotArrays &arrays);
void ReadBoardKeys(const IniFile &ini, SlotArrays &arrays);
// Whether any of those keys is there, whatever its value.
bool HasBoardKey(const IniFile &ini);

// For n = 1..52: "vSolution" then "nSolution" key "carte"n.
void WriteSolutionKeys(IniFile &ini, const SlotArray<CardCode> &vSolution, const SlotArray<std::int32_t> &nSolution);
void ReadSolutionKeys(const IniFile &ini, SlotArray<CardCode> &vSolution, SlotArray<std::int32_t> &nSolution);
