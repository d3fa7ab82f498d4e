// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TableScale.h"
#include <algorithm>
#include <cmath>

namespace {
bool IsEmpty(const Size &s) { return s.width <= 0 || s.height <= 0; }
} // namespace

Rect TableScale::Map(const Rect &design) const
{
    // The untouched design is returned as it is, without passing through floating point.
    if (scale == 1.0 && left == 0.0 && top == 0.0)
        return design;
    // Place and size rounded apart, so that equal sizes stay equal wherever they lie.
    const auto round = [](double v) { return int(std::lround(v)); };
    return Rect{round(left + design.left * scale), round(top + design.top * scale), round(design.width * scale),
                round(design.height * scale)};
}

Size DesignTableArea(const Size &chrome)
{
    // A negative chrome counts as none, and one larger than the window still leaves 1, so FitTable
    // never gets an empty design from here.
    return Size{std::max(1, DesignWindowWidth - std::max(0, chrome.width)),
                std::max(1, DesignWindowHeight - std::max(0, chrome.height))};
}

TableScale FitTable(const Size &area, const Size &design)
{
    // Leaving early keeps zero out of the divisions below and makes the scale exactly 1 at the
    // design size.
    if (IsEmpty(area) || IsEmpty(design) || area == design)
        return {};
    // The tighter side decides. An area of 1600 x 600 for a design of 800 x 500 gives min(2, 1.2)
    // = 1.2: the table is 960 wide, with 320 left free on each side and nothing above.
    const double scale = std::min(double(area.width) / design.width, double(area.height) / design.height);
    return {scale, (area.width - design.width * scale) / 2.0, (area.height - design.height * scale) / 2.0};
}

Size MinimumTableArea(const Size &design)
{
    // Rounded up, so that the smallest area never forces a scale below the minimum: a width of 784
    // gives 627.2, hence 628.
    return Size{int(std::ceil(design.width * MinimumTableScale)), int(std::ceil(design.height * MinimumTableScale))};
}

double ChromeScale(const Size &window)
{
    if (IsEmpty(window))
        return 1.0;
    return std::max(1.0,
                    std::min(double(window.width) / DesignWindowWidth, double(window.height) / DesignWindowHeight));
}
