// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (base/: plain values, the standard library alone).
// Small tools on the bytes of the stored files, which are read as Latin-1 (one byte,
// one character): not for UTF-8 text, whose bytes 0x80..0xBF are parts of characters.
#include <string>
#include <string_view>

// White space as the stored files know it: ASCII spaces, tabs and line ends, and
// Latin-1's no-break space and next-line.
bool IsLatin1Space(unsigned char c);
// Without the white space around it (ASCII spaces, tabs, line ends, and Latin-1's no-break space).
std::string_view TrimSpaces(std::string_view text);
// Equal with the letters A-Z and Latin-1's capitals (À..Þ) taken as their small ones.
bool SameIgnoringCase(std::string_view a, std::string_view b);
// The text with A-Z and Latin-1's capitals made small: a key for case-blind look-ups.
std::string FoldCase(std::string_view text);
// The letters A to Z lowered, every other byte kept: how messages show a path.
std::string LowerAsciiLetters(std::string_view text);
