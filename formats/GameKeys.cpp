// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/GameKeys.h"
#include "base/TextTools.h"
#include <array>
#include <string>

namespace {
// Maps the game's flags, deal number, board and solution to ini keys and back. Board and solution
// use one section per array, with the same key for a slot in each, so slot 7 is "carte7"
// everywhere. The write and read functions must stay in step, since both the settings file and the
// saved games go through them.
constexpr std::string_view SCarteLibre = "sCarteLibre";
constexpr std::string_view SCVisible = "sCVisible";
constexpr std::string_view NCardArray = "nCardArray";
constexpr std::string_view VSolution = "vSolution";
constexpr std::string_view NSolution = "nSolution";

// "carte" followed by n in decimal, made once.
const std::string &CarteKey(int n)
{
    // Built on the first call and kept, so later calls only look up a string. The index is not
    // checked: n must lie in 0..SlotCount.
    static const std::array<std::string, SlotCount + 1> keys = [] {
        std::array<std::string, SlotCount + 1> k;
        for (int i = 0; i <= SlotCount; ++i)
            k[static_cast<std::size_t>(i)] = "carte" + std::to_string(i);
        return k;
    }();
    return keys[static_cast<std::size_t>(n)];
}
} // namespace

void WriteDealNumber(IniText &ini, std::uint32_t number)
{
    // Zeroing a number already in the file keeps a game without one from inheriting the number of
    // the game it overwrites.
    if (number != 0 || ini.HasKey(Form1Section, DealNumberKey))
        ini.WriteString(Form1Section, DealNumberKey, std::to_string(number));
}

std::uint32_t ReadDealNumber(const IniText &ini)
{
    const std::string value = ini.ReadString(Form1Section, DealNumberKey);
    const std::string_view digits = TrimSpaces(value);
    if (digits.empty())
        return 0;
    std::uint64_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0; // a sign, a letter, a NUL: damaged
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested after each digit, so number is at most 4294967295 before the next multiplication
        // and cannot overflow 64 bits, however long the text. 4294967295 is accepted, 4294967296
        // gives 0, and leading zeros do no harm.
        if (number > 0xFFFFFFFFull)
            return 0;
    }
    return static_cast<std::uint32_t>(number);
}

Flag ReadFlag(const IniText &ini, std::string_view section, std::string_view key, int def)
{
    // 256 has its low eight bits clear and reads as 0; 257 and -1 read as 1.
    return (ini.ReadInteger(section, key, def) & 0xFF) != 0 ? 1 : 0;
}

void WriteBoardKeys(IniText &ini, const SlotArrays &arrays)
{
    for (int n = 1; n <= SlotCount; ++n) {
        const std::string &key = CarteKey(n);
        ini.WriteInteger(SCarteLibre, key, arrays.sCarteLibre[n] ? 1 : 0);
        ini.WriteInteger(SCVisible, key, arrays.sCVisible[n] ? 1 : 0);
        ini.WriteInteger(NCardArray, key, arrays.nCardArray[n]);
    }
}

void ReadBoardKeys(const IniText &ini, SlotArrays &arrays)
{
    for (int n = 1; n <= SlotCount; ++n) {
        const std::string &key = CarteKey(n);
        arrays.sCarteLibre[n] = ReadFlag(ini, SCarteLibre, key, 0);
        arrays.sCVisible[n] = ReadFlag(ini, SCVisible, key, 0);
        arrays.nCardArray[n] = ini.ReadInteger(NCardArray, key, 0);
    }
}

bool HasBoardKey(const IniText &ini)
{
    // One key is enough: a file holding only "carte5" in "nCardArray" counts as a game, and
    // ReadBoardKeys fills the rest with 0. The solution sections do not count.
    for (int n = 1; n <= SlotCount; ++n) {
        const std::string &key = CarteKey(n);
        for (const std::string_view section : {SCarteLibre, SCVisible, NCardArray})
            if (ini.HasKey(section, key))
                return true;
    }
    return false;
}

void WriteSolutionKeys(IniText &ini, const SlotArray<CardCode> &vSolution, const SlotArray<std::int32_t> &nSolution)
{
    for (int n = 1; n <= SlotCount; ++n) {
        const std::string &key = CarteKey(n);
        ini.WriteInteger(VSolution, key, vSolution[n]);
        ini.WriteInteger(NSolution, key, nSolution[n]);
    }
}

void ReadSolutionKeys(const IniText &ini, SlotArray<CardCode> &vSolution, SlotArray<std::int32_t> &nSolution)
{
    for (int n = 1; n <= SlotCount; ++n) {
        const std::string &key = CarteKey(n);
        vSolution[n] = ini.ReadInteger(VSolution, key, 0);
        nSolution[n] = ini.ReadInteger(NSolution, key, 0);
    }
}
