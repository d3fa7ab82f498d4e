// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (base/: plain values, the standard library alone).
// How readable a text is on its ground: the contrast ratio of the Web Content
// Accessibility Guidelines (WCAG 2), from 1 (the same colour) to 21 (black on
// white). Every text the player reads has at least MinimumTextContrast.
#include <initializer_list>

// A colour in sRGB, 0..255 a channel; a value outside is taken as the nearer end.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb &) const = default;
};

// A colour painted over another: alpha 0 (not painted) to 255 (opaque), clamped likewise.
struct Rgba {
    Rgb colour;
    int alpha = 255;
};

// WCAG's "AA" level for text of ordinary size.
constexpr double MinimumTextContrast = 4.5;

// Relative luminance: 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);
// (lighter + 0.05) / (darker + 0.05), whichever way round the two are given.
double ContrastRatio(Rgb a, Rgb b);
// What the eye sees where a translucent colour lies over an opaque ground.
Rgb Over(Rgba top, Rgb ground);
// The first of the candidates a text may take that reads at least MinimumTextContrast
// on the ground; when none does, the one that reads best. No candidate gives black.
Rgb ReadableOn(Rgb ground, std::initializer_list<Rgb> candidates);
