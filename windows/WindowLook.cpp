// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/WindowLook.h"
#include "art/LookColours.h"
#include "table/ScaledTable.h"
#include "view/TableScale.h"
#include "windows/LookStyle.h"
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

const char *const AccentProperty = "vellomarAccentText";
const char *const ClassicInkProperty = "vellomarClassicInk";
const char *const ScaledMenuProperty = "vellomarScaledMenu";

QString Css(const QColor &c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QPalette WindowPalette(const LookColours &c)
{
    QPalette p;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, c.window);
        p.setColor(group, QPalette::WindowText, off ? c.disabledText : c.windowText);
        p.setColor(group, QPalette::Base, c.base);
        p.setColor(group, QPalette::AlternateBase, c.alternateBase);
        p.setColor(group, QPalette::ToolTipBase, c.window);
        p.setColor(group, QPalette::ToolTipText, c.windowText);
        p.setColor(group, QPalette::PlaceholderText, c.placeholderText);
        p.setColor(group, QPalette::Text, off ? c.disabledText : c.text);
        p.setColor(group, QPalette::Button, c.button);
        p.setColor(group, QPalette::ButtonText, off ? c.disabledText : c.buttonTextInWindow);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Light, c.light);
        p.setColor(group, QPalette::Midlight, c.midlight);
        p.setColor(group, QPalette::Mid, c.mid);
        p.setColor(group, QPalette::Dark, c.dark);
        p.setColor(group, QPalette::Shadow, c.shadow);
        p.setColor(group, QPalette::Highlight, off ? c.mid : c.highlight);
        p.setColor(group, QPalette::HighlightedText, c.highlightedText);
        p.setColor(group, QPalette::Link, c.link);
        p.setColor(group, QPalette::LinkVisited, c.link);
    }
    return p;
}

void SetTextColour(QLabel *label, const QColor &colour)
{
    QPalette pal = label->palette();
    if (pal.color(QPalette::WindowText) == colour)
        return;
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

WindowLook::WindowLook(QMainWindow *window, ScaledTable *table, const QList<QPushButton *> &buttons,
                       QLabel *solutionLine)
    : window_(window), table_(table), solutionLine_(solutionLine)
{
    for (QPushButton *b : buttons)
        buttons_ << b;
    LookStyle::Installed();
    MeasureMenuBar();
}

WindowLook::~WindowLook()
{
    // The application outlives the window (and the tests make many): its palette goes back.
    if (desktopPalette_)
        QApplication::setPalette(*desktopPalette_);
    LookStyle::Installed()->SetChromeScale(1);
}

void WindowLook::MarkAccentText(QLabel *label) { label->setProperty(AccentProperty, true); }

void WindowLook::Apply(Look look)
{
    look_ = look;
    if (IsModernLook(look)) {
        if (!desktopPalette_)
            desktopPalette_ = QApplication::palette();
        QApplication::setPalette(WindowPalette(ModernLookColours(look == Look::Dark)));
    } else if (desktopPalette_) {
        QApplication::setPalette(*desktopPalette_);
        desktopPalette_.reset();
    }
    if (solutionLine_)
        SetTextColour(solutionLine_,
                      IsModernLook(look) ? ModernLookColours(look == Look::Dark).tableText
                                         : ClassicLookColours().tableText);
    MeasureMenuBar();
    DressButtons();
    DressMenuBar();
    DressMenus();
    DressAccentTexts();
}

void WindowLook::Refresh()
{
    DressAccentTexts();
    DressMenus();
}

void WindowLook::Resized()
{
    DressButtons();
    DressMenuBar();
    DressMenus();
}

void WindowLook::Undress(QPushButton *b)
{
    b->setStyleSheet(QString());
    const Classic was = classic_.value(b);
    b->setFont(was.font ? *was.font : QFont());
    b->setPalette(was.palette ? *was.palette : QPalette());
}

void WindowLook::DressButtons()
{
    const bool modern = IsModernLook(look_);
    QString css;
    if (modern) {
        const LookColours &c = ModernLookColours(look_ == Look::Dark);
        const qreal scale = table_->Scale().scale;
        const int radius = std::max(2, int(std::lround(6 * scale)));
        const int border = std::max(1, int(std::lround(scale)));
        css = QStringLiteral("QPushButton { color: %1; background-color: %2; border: %3px solid %4;"
                             " border-radius: %5px; padding: 0px; }"
                             " QPushButton:hover { background-color: %6; }"
                             " QPushButton:pressed { background-color: %7; }"
                             " QPushButton:focus { border-color: %8; }"
                             " QPushButton:disabled { color: %9; }")
                  .arg(Css(c.buttonText), Css(c.buttonFill))
                  .arg(border)
                  .arg(Css(c.buttonBorder))
                  .arg(radius)
                  .arg(Css(c.buttonHover), Css(c.buttonPressed), Css(c.selectedOutline), Css(c.buttonDisabledText));
    }
    for (QPushButton *b : buttons_) {
        if (!b || b->styleSheet() == css)
            continue;
        // One style sheet put in place of another resolves the font against the
        // application's instead of the parent's: the button goes back to its own first.
        if (!b->styleSheet().isEmpty())
            Undress(b);
        if (modern) {
            Classic was;
            if (b->testAttribute(Qt::WA_SetFont))
                was.font = b->font();
            if (b->testAttribute(Qt::WA_SetPalette))
                was.palette = b->palette();
            classic_.insert(b, was);
            b->setStyleSheet(css);
        }
        // The font it went back to was the table's at another scale, maybe.
        table_->Restyled(b);
    }
}

QString WindowLook::MenuBarCss(qreal scale) const
{
    if (!IsModernLook(look_))
        return {};
    const LookColours &c = ModernLookColours(look_ == Look::Dark);
    const int pad = int(std::lround(3 * scale));
    return QStringLiteral("QMenuBar { background-color: %1; color: %2; }"
                          " QMenuBar::item { background: transparent; padding: %3px %4px; }"
                          " QMenuBar::item:selected { background-color: %5; }"
                          " QMenuBar::item:disabled { color: %6; }")
        .arg(Css(c.menuBar), Css(c.menuBarText))
        .arg(pad)
        .arg(2 * pad + 2)
        .arg(Css(c.menuBarHighlight), Css(c.buttonDisabledText));
}

qreal WindowLook::ChromeScaleNow() const
{
    // From the window's size alone (not the table's scale, which depends on the menu
    // bar's own height), and never below 1.
    return ChromeScale(SizeOf(window_->size()));
}

void WindowLook::MeasureMenuBar()
{
    // Its height at the design size in this look: what it takes beyond is left out of the table's design.
    QMenuBar *bar = window_->menuBar();
    const QString css = MenuBarCss(1);
    if (bar->styleSheet() != css)
        bar->setStyleSheet(css);
    LookStyle::Installed()->SetChromeScale(1);
    bar->setFont(MenuBarFont(1));
    designBarHeight_ = bar->sizeHint().height();
    menuScale_ = 1;
}

QFont WindowLook::MenuBarFont(qreal scale) const
{
    // A bar with a style sheet resolves a font of its own against the application's,
    // not the window's: the modern looks give it the window's. Classique's bar at the
    // design size has the window's, as it always had.
    if (scale == 1 && !IsModernLook(look_))
        return QFont();
    return ScaledFont(window_->font(), scale);
}

void WindowLook::DressMenuBar()
{
    // The menu bar grows with the window as the table does, in every look.
    QMenuBar *bar = window_->menuBar();
    const qreal scale = ChromeScaleNow();
    const QString css = MenuBarCss(scale);
    if (bar->styleSheet() != css)
        bar->setStyleSheet(css);
    if (scale != menuScale_) {
        menuScale_ = scale;
        // The style's margins and marks first: the bar measures itself with them.
        LookStyle::Installed()->SetChromeScale(scale);
        bar->setFont(MenuBarFont(scale));
    }
    table_->SetChromeGrowth(std::max(0, bar->sizeHint().height() - designBarHeight_));
}

void WindowLook::DressMenus()
{
    // The menus that drop from the bar, their submenus and the solution window's:
    // the application's font at the same scale.
    const qreal scale = ChromeScaleNow();
    for (QWidget *w : QApplication::allWidgets()) {
        auto *menu = qobject_cast<QMenu *>(w);
        if (!menu || (scale == 1 && !menu->property(ScaledMenuProperty).toBool()))
            continue;
        menu->setProperty(ScaledMenuProperty, scale != 1);
        const QFont font = scale == 1 ? QFont() : ScaledFont(QApplication::font(menu), scale);
        if (menu->font() != font || scale == 1)
            menu->setFont(font);
    }
}

void WindowLook::DressAccentTexts()
{
    const bool modern = IsModernLook(look_);
    for (QWidget *w : QApplication::allWidgets()) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || !label->property(AccentProperty).toBool())
            continue;
        if (!label->property(ClassicInkProperty).isValid())
            label->setProperty(ClassicInkProperty, label->palette().color(QPalette::WindowText));
        SetTextColour(label,
                      modern ? ModernLookColours(look_ == Look::Dark).accentText
                             : label->property(ClassicInkProperty).value<QColor>());
    }
}
