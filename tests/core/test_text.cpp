// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the core hands the player: their French, their arguments, numbers in groups.
#include "base/Text.h"
#include <doctest/doctest.h>

TEST_CASE("a text's French puts its arguments in place")
{
    struct Case {
        const char *name;
        Text text;
        std::string french;
    };
    // The marker cases fix how substitution works. An argument's own text is not searched for
    // markers, so "%2" given as the first argument survives and the second only fills the source's
    // %2, giving "%2 et b". A marker whose number has no argument stays visible as "%3".
    const Case cases[] = {
        {"a plain source", TEXT_NOOP("Cards", "Trèfle"), "Trèfle"},
        {"two arguments", Text(TEXT_NOOP("Cards", "%1 de %2")).Arg(Text::Verbatim("As")).Arg(Text::Verbatim("Pique")),
         "As de Pique"},
        {"a number", Text(TEXT_NOOP("X", "coup %1")).Arg(7), "coup 7"},
        {"a grouped number", Text(TEXT_NOOP("X", "Donne n° %1")).Arg(Text::Number(4294967295LL, true)),
         "Donne n° 4 294 967 295"},
        {"an argument holding a marker stays as it is",
         Text(TEXT_NOOP("X", "%1 et %2")).Arg(Text::Verbatim("%2")).Arg(Text::Verbatim("b")), "%2 et b"},
        {"a marker with no argument is left", Text(TEXT_NOOP("X", "%1 %3")).Arg(Text::Verbatim("a")), "a %3"},
        {"joined parts", Text::Joined({Text::Verbatim("1)\t"), TEXT_NOOP("X", "et")}), "1)\tet"},
        {"empty", Text(), ""},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(c.text.French() == c.french);
    }
}

TEST_CASE("numbers are grouped by three from the right")
{
    // The separator comes from the caller. A group starts only after three full digits, so 999
    // gets none and 1234567 splits as 1, 234, 567. The minus sign is not counted as a digit.
    CHECK(GroupDigits(1, " ") == "1");
    CHECK(GroupDigits(999, " ") == "999");
    CHECK(GroupDigits(1000, " ") == "1 000");
    CHECK(GroupDigits(1234567, ",") == "1,234,567");
    CHECK(GroupDigits(-1234, " ") == "-1 234");
}

TEST_CASE("texts compare by what they say")
{
    CHECK(Text(TEXT_NOOP("A", "x")) == Text(TEXT_NOOP("A", "x")));
    // The same source under another context is a different text, and so is the same text with
    // another argument.
    CHECK_FALSE(Text(TEXT_NOOP("A", "x")) == Text(TEXT_NOOP("B", "x")));
    CHECK_FALSE(Text(TEXT_NOOP("A", "x")).Arg(1) == Text(TEXT_NOOP("A", "x")).Arg(2));
}
