// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A deal's number as the player types it: what is taken, and what is said otherwise.
#include "game/DealNumberInput.h"
#include <doctest/doctest.h>
#include <string>

// Feeds typed texts to the parser and checks the number read or the reason for refusal, then the
// French words for each reason and the caption that shows a number. Length is judged before
// content: twenty-one bad bytes are too long, while a single one is not digits. The last case
// closes the loop, since a caption's grouped number must parse back to the number it was made
// from.
TEST_CASE("a typed deal number is taken or refused with its reason")
{
    // Repeats whole pieces, so a character of several bytes stays intact: "1" and nineteen
    // no-break spaces make twenty characters in 39 bytes, which is still within the limit.
    const auto repeated = [](const std::string &piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    // The number counts only where the problem is None; refused rows hold 0 there and it is not
    // compared.
    struct Case {
        std::string name;
        std::string text; // UTF-8, or bytes that are not
        DealNumberProblem problem;
        std::uint32_t number;
    };
    // Values past 32 bits must be refused, not wrapped: 4294967296 would become 0, and 10000000000
    // would become 1410065408, which looks like a valid number. Some literals are split in two
    // because a hex escape takes in every hex digit after it, so "\x80" directly followed by 12
    // would be one escape. The text with a NUL gives its length, 3, because a plain C string would
    // end at the NUL.
    const Case cases[] = {
        {"digits", "1234567", DealNumberProblem::None, 1234567},
        {"grouped as shown", " 1 234 567 ", DealNumberProblem::None, 1234567},
        {"grouped with no-break spaces", "1\u00a0234\u202f567", DealNumberProblem::None, 1234567},
        {"the first", "1", DealNumberProblem::None, 1},
        {"the last", "4294967295", DealNumberProblem::None, 4294967295u},
        {"leading zeros", "0007", DealNumberProblem::None, 7},
        // Zeros in front add no digit: eleven characters, two significant digits.
        {"leading zeros past ten characters", "00000000042", DealNumberProblem::None, 42},
        {"the last, behind zeros", "000004294967295", DealNumberProblem::None, 4294967295u},
        {"empty", "", DealNumberProblem::Empty, 0},
        {"spaces only", "   ", DealNumberProblem::Empty, 0},
        {"zero", "0", DealNumberProblem::OutOfRange, 0},
        {"zeros only", "000", DealNumberProblem::OutOfRange, 0},
        {"one past the last", "4294967296", DealNumberProblem::OutOfRange, 0},
        {"eleven significant digits", "10000000000", DealNumberProblem::OutOfRange, 0},
        {"eleven significant digits behind a zero", "010000000000", DealNumberProblem::OutOfRange, 0},
        {"far too long", "99999999999999999999999", DealNumberProblem::TooLong, 0},
        // Twenty characters at most, counted as characters, not bytes; a longer text is
        // refused whole rather than cut to a number nobody asked for.
        {"twenty characters", "4294967295          ", DealNumberProblem::None, 4294967295u},
        {"twenty characters, some of two bytes", "1" + repeated("\u00a0", 19), DealNumberProblem::None, 1},
        {"twenty-one characters", "42" + repeated(" ", 18) + "9", DealNumberProblem::TooLong, 0},
        {"a long text with a bad byte", repeated("\xff", 21), DealNumberProblem::TooLong, 0},
        {"a sign", "-12", DealNumberProblem::NotDigits, 0},
        {"a plus", "+12", DealNumberProblem::NotDigits, 0},
        {"letters", "12a", DealNumberProblem::NotDigits, 0},
        {"a point", "1.5", DealNumberProblem::NotDigits, 0},
        {"other digits", "\u0661\u0662\u0663", DealNumberProblem::NotDigits, 0},
        {"fullwidth digits", "\uff11\uff12", DealNumberProblem::NotDigits, 0},
        {"a NUL byte", std::string("1\0002", 3), DealNumberProblem::NotDigits, 0},
        // Bytes that are not UTF-8 are no digits, even where a digit's byte follows.
        {"a Latin-1 byte", "12\xe9", DealNumberProblem::NotDigits, 0},
        {"a lone continuation byte",
         "\x80"
         "12",
         DealNumberProblem::NotDigits, 0},
        {"a character cut short", "12\xc3", DealNumberProblem::NotDigits, 0},
        {"an invalid byte", "\xff", DealNumberProblem::NotDigits, 0},
        {"a digit spelled in two bytes", "\xc0\xb1", DealNumberProblem::NotDigits, 0},
        {"a digit spelled in three bytes", "4\xe0\x80\xb2", DealNumberProblem::NotDigits, 0},
        {"a space spelled in two bytes",
         "1\xc0\xa0"
         "2",
         DealNumberProblem::NotDigits, 0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        const DealNumberReading reading = ParseDealNumber(c.text);
        CHECK(reading.problem == c.problem);
        // A refused text must have a message to show, whatever its reason; the exact words are
        // checked in the next case.
        if (c.problem == DealNumberProblem::None)
            CHECK(reading.number == c.number);
        else
            CHECK_FALSE(DealNumberProblemText(c.problem).French().empty());
    }
}

TEST_CASE("each problem is told in its own words")
{
    // None is the one problem without words, so an empty text means that nothing was refused.
    CHECK(DealNumberProblemText(DealNumberProblem::None).Empty());
    CHECK(DealNumberProblemText(DealNumberProblem::Empty).French() == "Indiquez le numéro de la donne.");
    CHECK(DealNumberProblemText(DealNumberProblem::NotDigits).French()
          == "Le numéro d'une donne ne s'écrit qu'avec des chiffres.");
    CHECK(DealNumberProblemText(DealNumberProblem::OutOfRange).French()
          == "Le numéro d'une donne va de 1 à 4 294 967 295.");
    // The 10 digits named here are those of 4294967295, the last number. The parser's own length
    // limit is twenty characters, which leaves room for spaces and leading zeros.
    CHECK(DealNumberProblemText(DealNumberProblem::TooLong).French()
          == "Ce numéro est trop long : une donne a au plus 10 chiffres.");
}

TEST_CASE("a deal's caption groups its number, and reads back as the same number")
{
    struct Case {
        std::uint32_t number;
        const char *caption;
    };
    // 999 and 1000 lie on either side of the first group break; the last two rows have two and
    // three breaks.
    const Case cases[] = {
        {1, "Donne n° 1"},
        {999, "Donne n° 999"},
        {1000, "Donne n° 1 000"},
        {1234567, "Donne n° 1 234 567"},
        {4294967295u, "Donne n° 4 294 967 295"},
    };
    // The degree sign takes more than one byte in UTF-8, so the cut below uses the prefix's size
    // in bytes, not a count of its characters.
    const std::string prefix = "Donne n° ";
    for (const Case &c : cases) {
        CAPTURE(c.number);
        const std::string caption = DealNumberCaption(c.number).French();
        CHECK(caption == c.caption);
        // The words must come off first, since letters are refused as not digits. The spaces
        // between groups stay in, and the parser has to skip them.
        const DealNumberReading back = ParseDealNumber(caption.substr(prefix.size()));
        CHECK(back.problem == DealNumberProblem::None);
        CHECK(back.number == c.number);
    }
}
