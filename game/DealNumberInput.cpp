// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DealNumberInput.h"
#include "deals/DealNumber.h"
#include <string>

namespace {

// The next character of UTF-8 text, from `at`; -1 for a byte that starts no character.
long NextCodePoint(std::string_view text, std::size_t &at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    long code = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        ++at;
        return -1;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        at = text.size();
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return -1;
        }
        code = (code << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    // A character spelled in more bytes than it needs ("\xC0\xB1" for '1'), a surrogate or
    // a code past Unicode's last is not UTF-8: it must not pass for a digit or a space.
    constexpr long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return -1;
    return code;
}

// White space of any kind, as Unicode names it: what may group a number's digits.
bool IsSpace(long c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
        || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace

DealNumberReading ParseDealNumber(std::string_view utf8)
{
    DealNumberReading reading;
    // Too long is said first, whatever the text holds: nothing longer is read as a number.
    int length = 0;
    for (std::size_t at = 0; at < utf8.size(); ++length)
        NextCodePoint(utf8, at);
    if (length > MaxDealNumberLength) {
        reading.problem = DealNumberProblem::TooLong;
        return reading;
    }
    std::string digits;
    for (std::size_t at = 0; at < utf8.size();) {
        const long c = NextCodePoint(utf8, at);
        if (IsSpace(c))
            continue;
        if (c < '0' || c > '9') {
            reading.problem = DealNumberProblem::NotDigits;
            return reading;
        }
        // Leading zeros add nothing to the number, however many there are.
        if (c == '0' && digits.empty())
            continue;
        digits += static_cast<char>(c);
        if (digits.size() > 10) {
            reading.problem = DealNumberProblem::OutOfRange;
            return reading;
        }
    }
    if (digits.empty()) {
        // Nothing but zeros is the number 0; nothing at all is no number.
        const bool zero = utf8.find('0') != std::string_view::npos;
        reading.problem = zero ? DealNumberProblem::OutOfRange : DealNumberProblem::Empty;
        return reading;
    }
    const unsigned long long value = std::stoull(digits);
    if (value < FirstDealNumber || value > LastDealNumber) {
        reading.problem = DealNumberProblem::OutOfRange;
        return reading;
    }
    reading.number = static_cast<std::uint32_t>(value);
    return reading;
}

Text DealNumberProblemText(DealNumberProblem problem)
{
    switch (problem) {
    case DealNumberProblem::None: break;
    case DealNumberProblem::Empty: return TEXT_NOOP("DealNumberInput", "Indiquez le numéro de la donne.");
    case DealNumberProblem::NotDigits:
        return TEXT_NOOP("DealNumberInput", "Le numéro d'une donne ne s'écrit qu'avec des chiffres.");
    case DealNumberProblem::OutOfRange:
        return TEXT_NOOP("DealNumberInput", "Le numéro d'une donne va de 1 à 4 294 967 295.");
    case DealNumberProblem::TooLong:
        return TEXT_NOOP("DealNumberInput", "Ce numéro est trop long : une donne a au plus 10 chiffres.");
    }
    return {};
}

Text DealNumberCaption(std::uint32_t number)
{
    return Text(TEXT_NOOP("DealNumberInput", "Donne n° %1")).Arg(Text::Number(number, true));
}
