// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/LookColours.h"
#include "base/ColourContrast.h"

namespace {

// Fills a default-constructed palette field by field; a QColor left unassigned stays invalid, so a
// field added to the struct needs a value both here and in Sombre.
LookColours Moderne()
{
    LookColours c;
    c.feltCentre = QColor(46, 125, 84);
    c.feltEdge = QColor(22, 78, 52);
    // The fourth number is alpha out of 255: 70 lets roughly three quarters of the felt show
    // through.
    c.placeLine = QColor(255, 255, 255, 70);
    c.placeFill = QColor(255, 255, 255, 14);
    c.cardFace = QColor(253, 253, 250);
    c.cardEdge = QColor(0, 0, 0, 60);
    c.backFill = QColor(150, 46, 52);
    c.backLine = QColor(255, 230, 200, 90);
    c.redInk = QColor(206, 30, 38);
    c.blackInk = QColor(30, 32, 38);
    c.fourColourClubs = QColor(22, 128, 62);
    c.fourColourDiamonds = QColor(28, 96, 196);
    c.selectedOutline = QColor(232, 176, 24);
    c.refusedOutline = QColor(226, 48, 42);
    c.tableText = QColor(236, 246, 238);
    // The felt's own deep green under the captions: a lighter glass would not read.
    c.buttonFill = QColor(20, 70, 47, 110);
    // The same green as the fill but thinner, so more felt shows and the button brightens: over
    // feltCentre the fill blends to about (35, 101, 68), this to about (40, 112, 75).
    c.buttonHover = QColor(20, 70, 47, 60);
    c.buttonPressed = QColor(0, 0, 0, 90);
    c.buttonBorder = QColor(255, 255, 255, 90);
    c.buttonText = QColor(248, 252, 249);
    c.buttonDisabledText = QColor(255, 255, 255, 110);
    c.menuBar = QColor(20, 70, 47);
    c.menuBarText = QColor(236, 246, 238);
    c.menuBarHighlight = QColor(255, 255, 255, 40);
    c.window = QColor(244, 245, 241);
    c.windowText = QColor(32, 38, 34);
    c.base = QColor(255, 255, 255);
    c.alternateBase = QColor(236, 240, 235);
    c.text = QColor(32, 38, 34);
    c.button = QColor(232, 236, 230);
    c.buttonTextInWindow = QColor(32, 38, 34);
    c.highlight = QColor(46, 125, 84);
    c.highlightedText = QColor(255, 255, 255);
    // From light to shadow the bevel shades must keep falling, with button between midlight and
    // mid, or raised edges would look sunken.
    c.light = QColor(255, 255, 255);
    c.midlight = QColor(240, 242, 238);
    c.mid = QColor(190, 196, 188);
    c.dark = QColor(140, 148, 140);
    c.shadow = QColor(90, 96, 90);
    c.link = QColor(30, 110, 70);
    c.placeholderText = QColor(104, 112, 106);
    c.disabledText = QColor(150, 156, 150);
    c.accentText = QColor(28, 96, 64);
    return c;
}

LookColours Sombre()
{
    LookColours c;
    c.feltCentre = QColor(44, 54, 64);
    c.feltEdge = QColor(18, 22, 28);
    c.placeLine = QColor(255, 255, 255, 52);
    c.placeFill = QColor(255, 255, 255, 10);
    c.cardFace = QColor(236, 235, 230);
    c.cardEdge = QColor(0, 0, 0, 110);
    c.backFill = QColor(58, 74, 96);
    c.backLine = QColor(200, 215, 235, 80);
    // The card face stays light in the dark look too, so both inks can keep their Moderne values.
    c.redInk = QColor(206, 30, 38);
    c.blackInk = QColor(30, 32, 38);
    c.fourColourClubs = QColor(16, 112, 54); // the card's face is greyer here
    c.fourColourDiamonds = QColor(28, 96, 196);
    c.selectedOutline = QColor(238, 186, 40);
    c.refusedOutline = QColor(240, 70, 60);
    c.tableText = QColor(200, 208, 216);
    c.buttonFill = QColor(255, 255, 255, 22);
    // The glass is white here, so hovering brightens by raising alpha from 22 to 40, the reverse
    // of Moderne's thinning green.
    c.buttonHover = QColor(255, 255, 255, 40);
    c.buttonPressed = QColor(0, 0, 0, 70);
    c.buttonBorder = QColor(255, 255, 255, 60);
    c.buttonText = QColor(224, 230, 236);
    c.buttonDisabledText = QColor(255, 255, 255, 80);
    c.menuBar = QColor(22, 26, 32);
    c.menuBarText = QColor(214, 220, 226);
    c.menuBarHighlight = QColor(255, 255, 255, 30);
    c.window = QColor(34, 39, 46);
    c.windowText = QColor(222, 226, 230);
    c.base = QColor(26, 30, 36);
    c.alternateBase = QColor(40, 46, 54);
    c.text = QColor(222, 226, 230);
    c.button = QColor(48, 54, 62);
    c.buttonTextInWindow = QColor(222, 226, 230);
    c.highlight = QColor(46, 122, 86);
    c.highlightedText = QColor(255, 255, 255);
    c.light = QColor(70, 78, 88);
    c.midlight = QColor(58, 65, 74);
    c.mid = QColor(40, 46, 54);
    c.dark = QColor(16, 19, 23);
    c.shadow = QColor(8, 10, 12);
    c.link = QColor(120, 190, 150);
    c.placeholderText = QColor(130, 138, 146);
    c.disabledText = QColor(110, 116, 124);
    c.accentText = QColor(130, 196, 160);
    return c;
}

} // namespace

const LookColours &ModernLookColours(bool dark)
{
    // Both palettes are built on the first call, whichever is asked for, and live until the
    // program ends, so callers may keep the reference.
    static const LookColours moderne = Moderne();
    static const LookColours sombre = Sombre();
    return dark ? sombre : moderne;
}

const ClassicColours &ClassicLookColours()
{
    // Values go by position: table, tableText, accentText. As all three are QColor, reordering the
    // struct would swap them without an error.
    static const ClassicColours classic{QColor(0, 128, 0), QColor(Qt::white), QColor(Qt::blue)};
    return classic;
}

QColor ErrorTextColour(const QColor &window)
{
    const Rgb ground{window.red(), window.green(), window.blue()};
    // On Sombre's window, (34, 39, 46), the dark red has a WCAG contrast of only about 1.8 to 1,
    // the light one about 6 to 1.
    const Rgb red = ReadableOn(ground, {Rgb{160, 0, 0}, Rgb{255, 128, 118}});
    // The result is opaque; the window's own alpha plays no part in the choice.
    return QColor(red.red, red.green, red.blue);
}
