// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a notice opens: at the main window's left + 300 and top + 200 at the design
// size, and on the same point of the table at any other size.
#include "view/NoticePlace.h"
#include <doctest/doctest.h>
#include <string>

TEST_CASE("a notice lies on the table as at the design size")
{
    struct Case {
        std::string name;
        NoticeTable table;
        Point expected;
    };
    // A frame 1 pixel wide with a 22-pixel title, and a 19-pixel menu bar: the table's
    // area starts 1, 41 into the frame at the design size.
    const Point areaAtDesign{1, 41};
    const Case cases[] = {
        {"the design size: left + 300, top + 200", {{100, 50, 800, 570}, {101, 91}, areaAtDesign, {}}, {400, 250}},
        {"the design size, no frame at all", {{0, 0, 800, 570}, {0, 19}, {0, 19}, {}}, {300, 200}},
        {"twice the size, the menu bar grown by 19",
         {{0, 0, 1602, 1180}, {1, 60}, areaAtDesign, {2.0, 0.0, 0.0}},
         {1 + 299 * 2, 60 + 159 * 2}},
        {"full screen: the table centred across, the offset grown with it",
         {{0, 0, 1920, 1080}, {0, 38}, {0, 19}, {1.89, 204.0, 0.0}},
         {204 + 567, 38 + 342}},
        {"the minimum scale: the offset shrinks with the table",
         {{10, 10, 642, 458}, {11, 51}, areaAtDesign, {0.8, 0.0, 0.0}},
         {11 + 239, 51 + 127}},
        {"left of the screen: centred across", {{-350, 50, 800, 570}, {-349, 91}, areaAtDesign, {}}, {300, 250}},
        {"above the screen: centred down", {{100, -250, 800, 570}, {101, -209}, areaAtDesign, {}}, {400, 250}},
        {"an offset of exactly zero stays", {{-300, -200, 800, 570}, {-299, -159}, areaAtDesign, {}}, {0, 0}},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        // A 200 x 100 box on an 800 x 600 screen.
        const Point at = NoticePlace(c.table, {200, 100}, {0, 0, 800, 600});
        CHECK(at.x == c.expected.x);
        CHECK(at.y == c.expected.y);
    }
}
