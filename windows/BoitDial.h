// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notices: a modal information box placed over the card table, and the placed
// message box every box of the game is made from. A box is modal without a loop of
// its own: it opens, and what follows it comes once it is closed.
#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// The window notices are placed against (the main window).
void SetNoticeAnchor(QWidget *mainWindow);

// Top left of a box of boxSize: the main window's left + 300 and top + 200; an
// offset below zero is replaced by centring on the screen along that axis. (At
// the design size; NoticePlacement follows the table at any size: view/NoticePlace.h.)
QPoint NoticePosition(const QRect &mainFrame, const QSize &boxSize, const QRect &screen);

// "Information" box with the text and one "OK" button (Enter and Escape close it);
// `closed` once the player closed it. Returns at once.
void ShowNotice(const QString &text, std::function<void()> closed = {});

// Opens a modal window without a loop of its own, at the scale of the main window's
// menus (windows/DialogScale.h); `finished` gets its result once it closes
// (QDialog::Accepted, Rejected, or the button's role for a message box).
void OpenModal(QDialog *dialog, std::function<void(int result)> finished);

// A message box that places itself once shown: it takes its final size only
// then, so a box centred on the screen is centred with the size it really has.
class PlacedMessageBox : public QMessageBox {
public:
    // Gives the top left of the box's frame from the frame's size.
    using Placement = std::function<QPoint(const QSize &frameSize)>;
    PlacedMessageBox(Icon icon, const QString &title, const QString &text, QWidget *parent, Placement place);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Placement place_;
};

// Placed as a notice against that window: on its table as at the design size
// (view/NoticePlace.h), on its screen.
PlacedMessageBox::Placement NoticePlacement(QWidget *mainWindow);
// Centred on the primary screen's available area.
PlacedMessageBox::Placement ScreenCentrePlacement();
