#pragma once
// Clicks on the real table, as the player makes them.
#include "shell/CardSprite.h"
#include "shell/TForm1.h"
#include <QtTest>

// A card clicked with the mouse.
inline void Click(TForm1 &f, int slot) { QTest::mouseClick(f.Sprite(slot), Qt::LeftButton); }

// Pair k of the solution, pairs being played from P down to 1.
inline void PlayPair(TForm1 &f, int k)
{
    Click(f, f.Board.nSolution[2 * k]);
    Click(f, f.Board.nSolution[2 * k - 1]);
}
