// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TextTools.h"

namespace {

// Trims and compares text byte by byte, without any locale. Fold is the one rule for case that
// SameIgnoringCase and FoldCase share, so two texts match exactly when their folded keys are
// equal; É, 0xC9, becomes é, 0xE9. LowerAsciiLetters leaves such accented letters alone.
char Fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u + 32);
    // Latin-1 capitals, but the multiplication sign.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return static_cast<char>(u + 32);
    return c;
}
} // namespace

bool IsLatin1Space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0 || c == 0x85; }

// The result is a view into the caller's bytes, which must outlive it.
std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && IsLatin1Space(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && IsLatin1Space(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // Folding keeps one byte for one, so unequal lengths cannot match, and b[i] stays in range
    // below.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

std::string FoldCase(std::string_view text)
{
    std::string folded(text);
    for (char &c : folded)
        c = Fold(c);
    return folded;
}

std::string LowerAsciiLetters(std::string_view text)
{
    std::string lowered(text);
    for (char &c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return lowered;
}
