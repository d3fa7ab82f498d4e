// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (view/: what the table shows, without widgets; the standard library alone).
// Where a notice opens, over the table. At the design size its top left is at the
// main window's left + 300 and top + 200 (the window's frame, on the screen); at any
// other size it is at the point of the table that lay there, so that the offset
// grows with the table and the box lies on the table as it does at the design size.
// Where that puts the box's left below zero, the box is centred across the screen
// instead, and likewise down the screen for its top. The box is not kept on the
// screen otherwise.
#include "base/Geometry.h"
#include "view/TableScale.h"

// The offset from the main window's frame at the design size.
constexpr Point NoticeOffset{300, 200};

struct NoticeTable {
    Rect frame;         // the main window with its frame, on the screen
    Point area;         // the top left of the table's area, on the screen
    Point areaAtDesign; // where that area lies in the frame at the design size
    TableScale scale;   // the table's scale and place in its area (view/TableScale.h)
};

// The top left of a box of that size.
Point NoticePlace(const NoticeTable &table, const Size &box, const Rect &screen);
