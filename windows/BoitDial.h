#pragma once
// Notices: a modal information box placed over the card table, and the placed
// message box every box of the game is made from.
#include "persistence/FileNotices.h" // the texts about refused files
#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

// The window notices are placed against (the main window).
void SetNoticeAnchor(QWidget *mainWindow);

// Top left of a box of boxSize: the main window's left + 300 and top + 200; an
// offset below zero is replaced by centring on the screen along that axis.
QPoint NoticePosition(const QRect &mainFrame, const QSize &boxSize, const QRect &screen);

// "Information" box with the text and one "OK" button (Enter and Escape close it).
void ShowNotice(const QString &text);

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

// Placed as a notice against that window (NoticePosition on its screen).
PlacedMessageBox::Placement NoticePlacement(QWidget *mainWindow);
// Centred on the primary screen's available area.
PlacedMessageBox::Placement ScreenCentrePlacement();
