#pragma once
// Notices: a modal information box placed over the card table.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// The window notices are placed against (the main window).
void SetNoticeAnchor(QWidget *mainWindow);

// Top left of a box of boxSize: the main window's left + 300 and top + 200; an
// offset below zero is replaced by centring on the screen along that axis.
QPoint NoticePosition(const QRect &mainFrame, const QSize &boxSize, const QRect &screen);

// A path as the messages show it: the letters A to Z lowered, every other character kept.
QString LowerAsciiLetters(const QString &text);

// "Information" box with the text and one "OK" button (Enter and Escape close it).
void ShowNotice(const QString &text);
