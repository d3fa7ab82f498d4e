// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clicks on the real table, as the player makes them.
#include "table/CardSprite.h"
#include "windows/TForm1.h"
#include <QtTest>

// A card clicked with the mouse.
inline void Click(TForm1 &f, int slot) { QTest::mouseClick(f.Sprite(slot), Qt::LeftButton); }

// Pair k of the solution, pairs being played from P down to 1.
inline void PlayPair(TForm1 &f, int k)
{
    Click(f, f.Board().nSolution[2 * k]);
    Click(f, f.Board().nSolution[2 * k - 1]);
}

// Points of the table's design and the card a click there reaches, as columns
// "point" and "slot": the overlaps of a column and the reserve.
inline void AddHitTestRows()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("slot");
    QTest::newRow("top band of row 1") << QPoint(60, 15) << 1;
    QTest::newRow("overlap of rows 1 and 2 goes to 2") << QPoint(60, 45) << 2;
    QTest::newRow("band of row 5") << QPoint(80, 135) << 5;
    QTest::newRow("bottom card whole") << QPoint(80, 240) << 6;
    QTest::newRow("last column, row 3 band") << QPoint(700, 75) << 45;
    QTest::newRow("reserve cell") << QPoint(520, 300) << 52;
}
