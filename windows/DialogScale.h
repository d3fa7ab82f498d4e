// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs and notices of the game at the scale of what surrounds the table
// (ChromeScale, view/TableScale.h): as they were made at the design size, larger in a
// larger window, like the menus. A dialog laid out by hand (the About box, the delay
// dialog) grows by itself; any other takes a larger font, and its layout follows.
#include <QRect>
class QWidget;

class ScaledDialog {
public:
    virtual ~ScaledDialog() = default;
    // Lays the dialog out again at that scale; 1 is its design.
    virtual void SetChromeScale(double scale) = 0;

protected:
    ScaledDialog() = default;
    ScaledDialog(const ScaledDialog &) = default;
    ScaledDialog &operator=(const ScaledDialog &) = default;
};

// A rectangle of a dialog's design at that scale.
QRect ScaledRect(const QRect &design, double scale);
// The scale for the dialogs of that main window, from its size; 1 without one.
double ChromeScaleOf(const QWidget *mainWindow);
// Gives a dialog that scale before it shows: its own layout (ScaledDialog), or the
// font it was made with grown. At 1 a dialog never scaled is left as it is.
void ScaleDialog(QWidget *dialog, double scale);
