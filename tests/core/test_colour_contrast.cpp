// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast of a text on its ground, as WCAG 2 computes it, and the colour a
// text takes where its first choice would not read.
#include "base/ColourContrast.h"
#include <doctest/doctest.h>
#include <string>

TEST_CASE("contrast ratios as WCAG gives them")
{
    struct Case {
        std::string name;
        Rgb a, b;
        double ratio;
    };
    const Case cases[] = {
        {"black on white, the most there is", {0, 0, 0}, {255, 255, 255}, 21.0},
        {"a colour on itself", {46, 125, 84}, {46, 125, 84}, 1.0},
        {"white on the classic table's green", {255, 255, 255}, {0, 128, 0}, 5.14},
        {"pure blue on white", {0, 0, 255}, {255, 255, 255}, 8.59},
        {"the deal dialog's dark red on Sombre's window", {160, 0, 0}, {34, 39, 46}, 1.78},
        {"mid grey on white, just under the level", {119, 119, 119}, {255, 255, 255}, 4.48},
        {"channels past either end count as the end", {-40, 300, 999}, {0, 255, 255}, 1.0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(ContrastRatio(c.a, c.b) == doctest::Approx(c.ratio).epsilon(0.002));
        CHECK(ContrastRatio(c.b, c.a) == doctest::Approx(ContrastRatio(c.a, c.b)));
    }
}

TEST_CASE("a translucent colour over its ground")
{
    const Rgb felt{46, 125, 84};
    CHECK(Over({{255, 255, 255}, 0}, felt) == felt);
    CHECK(Over({{255, 255, 255}, 255}, felt) == Rgb{255, 255, 255});
    CHECK(Over({{0, 0, 0}, 51}, {250, 100, 0}) == Rgb{200, 80, 0});
    CHECK(Over({{255, 255, 255}, 400}, felt) == Rgb{255, 255, 255}); // alpha past opaque is opaque
    CHECK(Over({{255, 255, 255}, -3}, felt) == felt);
}

TEST_CASE("a text takes the first colour that reads on its ground")
{
    const Rgb darkRed{160, 0, 0}, lightRed{255, 128, 118};
    CHECK(ReadableOn({244, 245, 241}, {darkRed, lightRed}) == darkRed);
    CHECK(ReadableOn({34, 39, 46}, {darkRed, lightRed}) == lightRed);
    // None reads: the best of them.
    CHECK(ReadableOn({128, 128, 128}, {lightRed, darkRed}) == darkRed);
    CHECK(ReadableOn({128, 128, 128}, {}) == Rgb{});
}
