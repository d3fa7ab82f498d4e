// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/NoticePlace.h"
#include <cmath>

Point NoticePlace(const NoticeTable &table, const Size &box, const Rect &screen)
{
    // The point of the table under the offset at the design size, in the table's own coordinates...
    const double designX = NoticeOffset.x - table.areaAtDesign.x;
    const double designY = NoticeOffset.y - table.areaAtDesign.y;
    // ...where the table draws it now.
    int x = table.area.x + int(std::lround(table.scale.left + designX * table.scale.scale));
    int y = table.area.y + int(std::lround(table.scale.top + designY * table.scale.scale));
    if (x < 0)
        x = screen.left + (screen.width - box.width) / 2;
    if (y < 0)
        y = screen.top + (screen.height - box.height) / 2;
    return {x, y};
}
