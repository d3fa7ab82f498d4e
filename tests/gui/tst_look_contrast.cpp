// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every look reads on its ground: the contrast of each pair of colours
// a look puts a text on, as WCAG computes it, is at least 4.5:1. A translucent ground
// (a button on the felt) is taken over the lightest felt, where it reads least.
// Disabled captions are meant to read less, and are left out, as WCAG leaves them.
#include "art/LookColours.h"
#include "base/ColourContrast.h"
#include <QApplication>
#include <QPalette>
#include <QtTest>

namespace {

Rgb RgbOf(const QColor &c) { return {c.red(), c.green(), c.blue()}; }
Rgb Over(const QColor &top, const QColor &ground) { return Over(Rgba{RgbOf(top), top.alpha()}, RgbOf(ground)); }

void AddPair(const char *look, const char *text, const Rgb &ink, const Rgb &ground)
{
    QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(look), QLatin1String(text))))
        << ContrastRatio(ink, ground);
}

void AddModernPairs(const char *look, const LookColours &c)
{
    const ClassicColours &classic = ClassicLookColours();
    for (const QColor &felt : {c.feltCentre, c.feltEdge}) {
        AddPair(look, "the solution line on the felt", RgbOf(c.tableText), RgbOf(felt));
        AddPair(look, "the deal's number and the losing move on the felt", RgbOf(classic.tableText), RgbOf(felt));
    }
    AddPair(look, "a button's caption", RgbOf(c.buttonText), Over(c.buttonFill, c.feltCentre));
    AddPair(look, "a button's caption under the mouse", RgbOf(c.buttonText), Over(c.buttonHover, c.feltCentre));
    AddPair(look, "a button's caption pressed", RgbOf(c.buttonText), Over(c.buttonPressed, c.feltCentre));
    AddPair(look, "the menu bar", RgbOf(c.menuBarText), RgbOf(c.menuBar));
    AddPair(look, "the menu bar's open menu", RgbOf(c.menuBarText), Over(c.menuBarHighlight, c.menuBar));
    AddPair(look, "a window's text, a menu's item", RgbOf(c.windowText), RgbOf(c.window));
    AddPair(look, "a field's text", RgbOf(c.text), RgbOf(c.base));
    AddPair(look, "a list's other rows", RgbOf(c.text), RgbOf(c.alternateBase));
    AddPair(look, "a field's hint", RgbOf(c.placeholderText), RgbOf(c.base));
    AddPair(look, "a dialog's button", RgbOf(c.buttonTextInWindow), RgbOf(c.button));
    AddPair(look, "the item under the mouse, a selection", RgbOf(c.highlightedText), RgbOf(c.highlight));
    AddPair(look, "a link in the help", RgbOf(c.link), RgbOf(c.base));
    AddPair(look, "a link in a window", RgbOf(c.link), RgbOf(c.window));
    AddPair(look, "the solution window's listing", RgbOf(c.accentText), RgbOf(c.window));
    AddPair(look, "the accent on a field", RgbOf(c.accentText), RgbOf(c.base));
    AddPair(look, "what is wrong with a deal's number", RgbOf(ErrorTextColour(c.window)), RgbOf(c.window));
    AddPair(look, "red cards' indices", RgbOf(c.redInk), RgbOf(c.cardFace));
    AddPair(look, "black cards' indices", RgbOf(c.blackInk), RgbOf(c.cardFace));
    AddPair(look, "four colours: the clubs", RgbOf(c.fourColourClubs), RgbOf(c.cardFace));
    AddPair(look, "four colours: the diamonds", RgbOf(c.fourColourDiamonds), RgbOf(c.cardFace));
}

} // namespace

class TestLookContrast : public QObject {
    Q_OBJECT
private slots:
    void textsRead_data();
    void textsRead();
};

void TestLookContrast::textsRead_data()
{
    QTest::addColumn<double>("ratio");
    // Classique: the game's own colours on the table, and over the desktop's windows.
    const ClassicColours &classic = ClassicLookColours();
    const QPalette desktop = QApplication::palette();
    const QColor window = desktop.color(QPalette::Window);
    AddPair("Classique", "the solution line and the deal's number", RgbOf(classic.tableText), RgbOf(classic.table));
    AddPair("Classique", "the solution window's listing", RgbOf(classic.accentText), RgbOf(window));
    AddPair("Classique", "what is wrong with a deal's number", RgbOf(ErrorTextColour(window)), RgbOf(window));
    // A dark desktop keeps that message readable too.
    AddPair("Classique", "what is wrong, on a dark desktop", RgbOf(ErrorTextColour(QColor(35, 35, 35))),
            RgbOf(QColor(35, 35, 35)));
    AddModernPairs("Moderne", ModernLookColours(false));
    AddModernPairs("Sombre", ModernLookColours(true));
}

void TestLookContrast::textsRead()
{
    QFETCH(double, ratio);
    QVERIFY2(ratio >= MinimumTextContrast, qPrintable(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(TestLookContrast)
#include "tst_look_contrast.moc"
