// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ColourContrast.h"
#include <algorithm>
#include <cmath>

namespace {

// Turns colours into light and compares them: channels are clamped, made linear and weighted into
// a luminance, and two luminances give the ratio by which ReadableOn chooses. Over clamps the same
// way but mixes the sRGB values as they stand, not their light.
int Channel(int value) { return std::clamp(value, 0, 255); }

// A channel's light, undoing sRGB's gamma (with WCAG's threshold).
double Linear(int value)
{
    const double c = Channel(value) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Over(Rgba top, Rgb ground)
{
    const int alpha = Channel(top.alpha);
    // Rounds to the nearest: 200 over 100 at alpha 128 is 38300 / 255, or 150.
    const auto mix = [alpha](int over, int under) {
        return int(std::lround((Channel(over) * alpha + Channel(under) * (255 - alpha)) / 255.0));
    };
    return {mix(top.colour.red, ground.red), mix(top.colour.green, ground.green), mix(top.colour.blue, ground.blue)};
}

Rgb ReadableOn(Rgb ground, std::initializer_list<Rgb> candidates)
{
    Rgb best;
    // Below any real ratio, so the first candidate replaces the black default; on a tie the
    // earlier one stays.
    double bestRatio = -1;
    for (const Rgb &c : candidates) {
        const double ratio = ContrastRatio(c, ground);
        if (ratio >= MinimumTextContrast)
            return c;
        if (ratio > bestRatio) {
            best = c;
            bestRatio = ratio;
        }
    }
    return best;
}
