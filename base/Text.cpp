// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Text.h"
#include <cstring>

// Builds texts as small trees and writes them out in French. The factories set a kind and the one
// field that goes with it, while Arg and Joined fill the same list of parts; French walks that
// list recursively, joining the parts or handing them as strings to FillArguments. Numbers pass
// through GroupDigits when they are grouped.
Text Text::Verbatim(std::string utf8)
{
    Text t;
    t.kind_ = Kind::Verbatim;
    t.verbatim_ = std::move(utf8);
    return t;
}

Text Text::Number(long long value, bool grouped)
{
    Text t;
    t.kind_ = Kind::Number;
    t.number_ = value;
    t.grouped_ = grouped;
    return t;
}

Text Text::Joined(std::vector<Text> parts)
{
    Text t;
    t.kind_ = Kind::Joined;
    t.parts_ = std::move(parts);
    return t;
}

Text &Text::Arg(Text arg) &
{
    parts_.push_back(std::move(arg));
    return *this;
}

// Taken when the text is a temporary: the result refers to that same object, so it must be used or
// moved from before the full expression ends.
Text &&Text::Arg(Text arg) &&
{
    parts_.push_back(std::move(arg));
    return std::move(*this);
}

std::string Text::French() const
{
    switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Verbatim: return verbatim_;
    case Kind::Number: return grouped_ ? GroupDigits(number_, " ") : std::to_string(number_);
    case Kind::Joined: {
        std::string joined;
        for (const Text &part : parts_)
            joined += part.French();
        return joined;
    }
    case Kind::Translated: {
        std::vector<std::string> arguments;
        arguments.reserve(parts_.size());
        for (const Text &part : parts_)
            arguments.push_back(part.French());
        // A null source reads as an empty format, since a std::string cannot be built from a null
        // pointer.
        return FillArguments(source_.source ? source_.source : "", arguments);
    }
    }
    return {};
}

namespace {
bool SameString(const char *a, const char *b)
{
    // Null equals only null, so a missing comment differs from an empty one, and strcmp is not
    // given a null pointer.
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}
} // namespace

bool Text::operator==(const Text &other) const
{
    // The source's strings are compared by content, as equal literals may lie at different
    // addresses; comparing the parts comes back to this operator for each of them.
    return kind_ == other.kind_ && SameString(source_.context, other.source_.context)
        && SameString(source_.source, other.source_.source) && SameString(source_.comment, other.source_.comment)
        && verbatim_ == other.verbatim_ && number_ == other.number_ && grouped_ == other.grouped_
        && parts_ == other.parts_;
}

std::string FillArguments(const std::string &format, const std::vector<std::string> &arguments)
{
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            std::size_t n = static_cast<std::size_t>(format[i + 1] - '0');
            std::size_t end = i + 2;
            // A second digit is taken whenever there is one: with a single argument, "%10" is
            // marker 10 and stays as written, not %1 followed by a 0.
            if (end < format.size() && format[end] >= '0' && format[end] <= '9') {
                n = n * 10 + static_cast<std::size_t>(format[end] - '0');
                ++end;
            }
            if (n <= arguments.size()) {
                out += arguments[n - 1];
                // Stops on the marker's last character, because the loop's own step moves past it.
                i = end - 1;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

std::string GroupDigits(long long value, const std::string &separator)
{
    const bool negative = value < 0;
    // Through unsigned: the most negative value has no positive counterpart.
    unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    // The first group takes what the threes leave over, and is 3 rather than 0 when nothing is
    // left, so no separator leads: 4294967295 has ten digits, so 1 comes first, then three groups.
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, first);
    for (std::size_t at = first; at < digits.size(); at += 3) {
        out += separator;
        out.append(digits, at, 3);
    }
    return negative ? "-" + out : out;
}
