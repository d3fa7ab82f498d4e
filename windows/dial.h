// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the game's name as a picture, the credit line, the smiling face
// and an "Ok" button. Created once at start, shown modally over the main window.
#include "windows/DialogScale.h"
#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class FaceImage;
class QLabel;
class QPushButton;

// Top left of a box of outer size boxOuter centred over a window of outer bounds
// mainOuter; halves are rounded toward zero. A main window partly off the screen
// gives a box partly off the screen too: nothing is clamped.
QPoint CentreOver(QRect mainOuter, QSize boxOuter);

class TForm2 : public QDialog, public ScaledDialog {
    Q_OBJECT
public:
    // mainWindow is the window the box is centred over; it is also the dialog's
    // parent, so the box stays above it. A box on the stack must then go before it.
    explicit TForm2(QWidget *mainWindow);

    FaceImage *Image2 = nullptr;    // the title picture
    QLabel *Label1 = nullptr;       // the About text
    FaceImage *Image1 = nullptr;    // the smiling face
    QPushButton *Button1 = nullptr; // "Ok"

    void FormShow();
    void Button1Click();
    // Its design, every place and font grown by the scale.
    void SetChromeScale(double scale) override;

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    void Retranslate();

    QWidget *mainWindow_;
    double scale_ = 0; // none until first laid out
    // The window manager may add the frame only after the box is shown: centre again
    // once, if the frame then differs from the one the box was centred with.
    bool recentrePending_ = false;
    QMargins centredWith_;
};
