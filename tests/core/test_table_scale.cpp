// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scale and place of the table in its area: exactly the design at the design
// size, twice as large at twice the size, centred when the proportions differ.
#include "view/TableLayout.h"
#include "view/TableScale.h"
#include <cmath>
#include <doctest/doctest.h>
#include <string>
#include <vector>

namespace {

bool Inside(const Rect &r, const Size &area)
{
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= area.width && r.top + r.height <= area.height;
}

Rect CardAt(int slot)
{
    const SlotPlace p = SlotGeometry(slot);
    return Rect{p.left, p.top, CardPixelWidth, CardPixelHeight};
}

} // namespace

TEST_CASE("the table fits its area, centred")
{
    struct Case {
        std::string name;
        Size area;
        Size design;
        double scale, left, top;
    };
    const Size design{800, 548};
    const Case cases[] = {
        {"the design size: nothing moves", design, design, 1.0, 0.0, 0.0},
        {"twice the size", {1600, 1096}, design, 2.0, 0.0, 0.0},
        {"wider: centred across", {1000, 548}, design, 1.0, 100.0, 0.0},
        {"taller: centred down", {800, 648}, design, 1.0, 0.0, 50.0},
        {"smaller", {640, 439}, design, 0.8, 0.0, (439 - 548 * 0.8) / 2},
        {"half as tall: the height decides", {1600, 548}, design, 1.0, 400.0, 0.0},
        {"no area yet: the design", {0, 0}, design, 1.0, 0.0, 0.0},
        {"an invalid area: the design", {-5, 300}, design, 1.0, 0.0, 0.0},
        {"no design: as it is", {1600, 1096}, {0, 0}, 1.0, 0.0, 0.0},
        {"an invalid design: as it is", {1600, 1096}, {-1, -1}, 1.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        const TableScale t = FitTable(c.area, c.design);
        CHECK(t.scale == doctest::Approx(c.scale));
        CHECK(t.left == doctest::Approx(c.left));
        CHECK(t.top == doctest::Approx(c.top));
    }
}

TEST_CASE("a design rectangle as drawn")
{
    struct Case {
        std::string name;
        TableScale scale;
        Rect design;
        Rect drawn;
    };
    const Rect card{50, 10, 71, 96};
    const Case cases[] = {
        {"scale 1", {1.0, 0.0, 0.0}, card, card},
        {"scale 2", {2.0, 0.0, 0.0}, card, {100, 20, 142, 192}},
        {"scale 1, centred", {1.0, 100.0, 50.0}, card, {150, 60, 71, 96}},
        {"scale 1.5: halves rounded", {1.5, 0.0, 0.0}, card, {75, 15, 107, 144}},
        {"scale 0.8, a button", {0.8, 0.0, 0.0}, {131, 420, 75, 25}, {105, 336, 60, 20}},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(c.scale.Map(c.design) == c.drawn);
    }
}

// Whatever the scale, every card is drawn at one size, and the bands of a column stay in order.
TEST_CASE("every card is drawn at the same size")
{
    for (const double scale : {0.8, 1.0, 1.25, 1.37, 2.0, 2.63}) {
        CAPTURE(scale);
        const TableScale t{scale, 13.5, 7.25};
        const Rect first = t.Map(CardAt(1));
        for (int s = 1; s <= SlotCount; ++s) {
            CAPTURE(s);
            const Rect drawn = t.Map(CardAt(s));
            CHECK(drawn.width == first.width);
            CHECK(drawn.height == first.height);
            if (IsTableauSlot(s) && !IsColumnBottom(s))
                CHECK(t.Map(CardAt(s + 1)).top > drawn.top);
        }
    }
}

TEST_CASE("the design and minimum table areas")
{
    CHECK(DesignTableArea(Size{0, 22}) == Size{800, 548});
    CHECK(DesignTableArea(Size{10, 52}) == Size{790, 518});
    CHECK(DesignTableArea(Size{-4, -9}) == Size{800, 570}); // a frame cannot be negative
    CHECK(DesignTableArea(Size{5000, 5000}) == Size{1, 1}); // nor leave nothing of the table
    CHECK(MinimumTableArea(Size{800, 548}) == Size{640, 439});
}

// Below the design size the whole table is drawn smaller, as it is drawn larger above
// it: every card, the face, the buttons and the solution line lie inside the area.
TEST_CASE("below the design size the whole table stays inside its area")
{
    // A window's outer size and what it puts around its table: a bare screen gives
    // a menu bar only, a window manager a frame too.
    struct Case {
        std::string name;
        Size window;
        Size chrome;
        double scale;
    };
    const Size bare{0, 22}, framed{2, 47};
    const Case cases[] = {
        {"the design size, bare", {800, 570}, bare, 1.0},
        {"the design size, framed", {800, 570}, framed, 1.0},
        {"the minimum, bare", {640, 461}, bare, 0.8},
        {"640 x 460, framed: the height decides", {640, 460}, framed, 413.0 / 523},
        {"700 x 500, bare", {700, 500}, bare, 478.0 / 548},
        {"700 x 500, framed", {700, 500}, framed, 453.0 / 523},
        {"a pixel short of the design, framed", {799, 569}, framed, 522.0 / 523},
        {"narrow and tall", {660, 700}, framed, 658.0 / 798},
    };
    std::vector<Rect> design = {{83, 416, 32, 32}, {131, 420, 75, 25}, {621, 420, 75, 25}, {131, 456, 565, 20}};
    for (int s = 1; s <= SlotCount; ++s)
        design.push_back(CardAt(s));
    for (const Case &c : cases) {
        CAPTURE(c.name);
        const Size area{c.window.width - c.chrome.width, c.window.height - c.chrome.height};
        const TableScale t = FitTable(area, DesignTableArea(c.chrome));
        CHECK(t.scale == doctest::Approx(c.scale));
        for (const Rect &r : design) {
            const Rect drawn = t.Map(r);
            CAPTURE(drawn.left);
            CAPTURE(drawn.top);
            CHECK(Inside(drawn, area));
            CHECK(drawn.width == int(std::lround(r.width * c.scale)));
            CHECK(drawn.height == int(std::lround(r.height * c.scale)));
        }
    }
}

TEST_CASE("the menus, dialogs and notices grow with the window, never shrink")
{
    struct Case {
        std::string name;
        Size window;
        double scale;
    };
    const Case cases[] = {
        {"the design size", {800, 570}, 1.0},
        {"inside a frame at the design size", {798, 548}, 1.0},
        {"smaller than the design: kept readable", {640, 456}, 1.0},
        {"full screen at 1920 x 1080: the height decides", {1920, 1080}, 1080.0 / 570},
        {"at 3840 x 2160", {3840, 2160}, 2160.0 / 570},
        {"a tall narrow window: the width decides", {1200, 2000}, 1.5},
        {"no size at all", {0, 0}, 1.0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(ChromeScale(c.window) == doctest::Approx(c.scale));
    }
}
