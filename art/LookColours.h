// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The palettes of the modern looks: Moderne on a calm green felt, Sombre on a dark
// one. The table, its buttons, menu bar and solution line, and the windows and
// dialogs around it take their colours from here. (The classic look has no palette
// of its own: it is the game's pictures and the desktop's colours, as always.)
#include <QColor>

struct LookColours {
    // The felt: lighter in the middle, darker towards the edges.
    QColor feltCentre, feltEdge;
    // A place with no card (a spent reserve cell, an emptied column, the empty pile).
    QColor placeLine, placeFill;
    // The cards: face, edge, the back of the dealing stack and the pile.
    QColor cardFace, cardEdge, backFill, backLine;
    // The cards' indices and pips: red and black suits, and the clubs and diamonds
    // of the four-colour deck.
    QColor redInk, blackInk, fourColourClubs, fourColourDiamonds;
    // The marks: the selected card's gold and the refused pair's red.
    QColor selectedOutline, refusedOutline;
    // The table's text (solution line) and buttons. Every text reads at least
    // MinimumTextContrast (base/ColourContrast.h) on its ground, the buttons' over the
    // lightest of the felt; disabled captions are meant to read less.
    QColor tableText;
    QColor buttonFill, buttonHover, buttonPressed, buttonBorder, buttonText, buttonDisabledText;
    // The menu bar over the table.
    QColor menuBar, menuBarText, menuBarHighlight;
    // The windows and dialogs.
    QColor window, windowText, base, alternateBase, text, button, buttonTextInWindow, highlight, highlightedText, light,
        midlight, mid, dark, shadow, link, placeholderText, disabledText;
    // The blue captions of the solution window, the delay dialog and the About box.
    QColor accentText;
};

// Moderne (dark false) or Sombre (dark true).
const LookColours &ModernLookColours(bool dark);

// The few colours the classic look sets itself; the rest is the desktop's.
struct ClassicColours {
    QColor table;      // the green table
    QColor tableText;  // the solution line and the deal's number on it
    QColor accentText; // the captions of the solution window, the delay dialog and the About box
};
const ClassicColours &ClassicLookColours();

// The colour of a message saying what is wrong, for a window of that colour: the
// game's dark red, or a light one where the dark red would not read (a dark window).
QColor ErrorTextColour(const QColor &window);
