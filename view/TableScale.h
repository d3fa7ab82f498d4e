// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (view/: what the table shows, without widgets; the standard library alone).
// The table is laid out in design coordinates, those of the window at its design
// size, and drawn at a scale that fits the window, centred on the green. At the
// design size the scale is exactly 1 and nothing moves.
#include "base/Geometry.h"

// The main window's outer size as the table was designed.
constexpr int DesignWindowWidth = 800;
constexpr int DesignWindowHeight = 570;
// Below this the captions of the buttons grow too small to read: the window goes no smaller.
constexpr double MinimumTableScale = 0.8;

struct TableScale {
    double scale = 1.0;
    double left = 0.0; // where the design area's corner lies in the table area
    double top = 0.0;

    // A rectangle of the design, as drawn: every card of the table gets the same size.
    Rect Map(const Rect &design) const;
    bool operator==(const TableScale &) const = default;
};

// The table area at the design size: the design window less what the window puts
// around its table (frame and menu bar). Never smaller than 1 x 1.
Size DesignTableArea(const Size &chrome);
// The scale and place that fit the design area into the area, centred. An empty
// area or design gives the design itself (scale 1 at 0, 0).
TableScale FitTable(const Size &area, const Size &design);
// The smallest area the table takes: the design at the minimum scale.
Size MinimumTableArea(const Size &design);
// The scale of what is around the table (the menus, the dialogs and the notices) for a
// main window of that size (inside its frame): the window against the design window,
// never below 1, where their texts would grow too small to read.
double ChromeScale(const Size &window);
