// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ReadablePath.h"
#include <cstddef>

// Walks a string of bytes one character at a time and builds a copy fit to show. Utf8CharLength
// decodes the character at the front to judge it; ReadablePath then copies that many bytes whole,
// or escapes them when the length is 0 or the character is a control. Each turn takes at least one
// byte off the front, so the walk ends on any input.
std::size_t Utf8CharLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t point = 0;
    if (lead < 0x80)
        return 1;
    // C0 and C1 are no leads here: they could only encode points below 0x80, so the overlong test
    // further down needs no two-byte case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // E0 80 AF decodes to 0x2F, below 0x800, and is refused as overlong; F4 90 80 80 gives
    // 0x110000, past the last code point.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (overlong || surrogate || point > 0x10FFFF)
        return 0;
    return length;
}

namespace {

void AppendEscaped(std::string &out, unsigned char byte)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    switch (byte) {
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    default: break;
    }
    out += "\\x";
    out += Hex[byte >> 4];
    out += Hex[byte & 0x0F];
}

} // namespace

std::string ReadablePath(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto first = static_cast<unsigned char>(bytes.front());
        const std::size_t length = Utf8CharLength(bytes);
        const bool control = first < 0x20 || first == 0x7F;
        // C1 controls (U+0080..U+009F) move a terminal as the C0 ones do.
        const bool c1 = length == 2 && first == 0xC2 && static_cast<unsigned char>(bytes[1]) < 0xA0;
        if (length == 0 || control) {
            AppendEscaped(out, first);
            // Only one byte goes, so what follows a cut sequence is still read: C3 41 gives \xC3,
            // then A.
            bytes.remove_prefix(1);
        } else if (c1) {
            AppendEscaped(out, first);
            AppendEscaped(out, static_cast<unsigned char>(bytes[1]));
            bytes.remove_prefix(2);
        } else {
            out.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
    return out;
}
