// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dresses the windows in the table's look: in Moderne and Sombre, the palette of
// every window and dialog, the table's buttons and solution line, and a menu bar
// that matches the felt. Classique gives back exactly what was there: the
// desktop's palette and the controls as they were made. In every look the menu
// bar and its menus grow with the window as the table does (never below their
// design size), and check boxes and radio buttons show (windows/LookStyle.h).
#include "view/Look.h"
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <optional>

class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;
class ScaledTable;

class WindowLook {
public:
    WindowLook(QMainWindow *window, ScaledTable *table, const QList<QPushButton *> &buttons, QLabel *solutionLine);
    ~WindowLook();
    WindowLook(const WindowLook &) = delete;
    WindowLook &operator=(const WindowLook &) = delete;

    void Apply(Look look);
    Look Current() const { return look_; }
    // Windows made since (the other windows, made after the main one): their captions follow the look.
    void Refresh();
    // The window or its table changed size: the menu bar, the menus and the buttons follow.
    void Resized();

    // A caption drawn in the game's blue, which a modern look draws in its own accent.
    static void MarkAccentText(QLabel *label);

private:
    void DressButtons();
    void Undress(QPushButton *button);
    QString MenuBarCss(qreal scale) const;
    QFont MenuBarFont(qreal scale) const;
    qreal ChromeScaleNow() const;
    void MeasureMenuBar();
    void DressMenuBar();
    void DressMenus();
    void DressAccentTexts();

    QMainWindow *window_;
    ScaledTable *table_;
    QList<QPointer<QPushButton>> buttons_;
    // A style sheet taken off a button gives back neither its font nor its palette:
    // each button's own before the first one (none when it took its parent's).
    struct Classic {
        std::optional<QFont> font;
        std::optional<QPalette> palette;
    };
    QHash<const QPushButton *, Classic> classic_;
    QPointer<QLabel> solutionLine_;
    Look look_ = Look::Classic;
    std::optional<QPalette> desktopPalette_; // the application's palette before a modern look
    qreal menuScale_ = 0;
    int designBarHeight_ = 0; // the menu bar's height at the design size in this look
};
