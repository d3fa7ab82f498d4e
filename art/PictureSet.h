// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Art library (art/: the painted pictures, Qt Gui).
// The game's pictures, painted by our own code, by integer identifier:
// 1..52 the cards, 53/54 the jokers, 400 the spent reserve cell (71 x 96),
// 1001/1002 the happy and sad faces (32 x 32), TitlePicture the game's name
// for the About box (105 x 55). (The icon is drawn apart: app/GameIcon.h.)
// Sizes are logical pixels; images are painted at the given device pixel ratio
// so they stay sharp on a HiDPI screen. Outside the rounded outline (cards) or
// the face, pixels are fully transparent.
// Any other identifier (a damaged saved game) has no picture: false, an empty
// size, a null image or pixmap. A ratio that is not a positive number reads as 1,
// and ratios are kept within 0.5..8. Painting needs a QGuiApplication (letters).
#include "art/IndexLetters.h"
#include "cards/Ucartes.h"
#include <QImage>
#include <QPixmap>
#include <QSize>

class QPainter;

bool HasPicture(int id);
// Logical size; an empty size when there is no such picture.
QSize PictureSize(int id);
// A freshly painted ARGB image with its devicePixelRatio set; a null image when there is no such picture.
// letters: the court cards' corners, V D R or J Q K (the rest of the set is the same in both).
QImage PaintPicture(int id, qreal devicePixelRatio = 1.0, IndexLetters letters = IndexLetters::French);
// Paints the picture on a painter the caller has prepared, in logical pixels, with the
// same code as PaintPicture: for a vector copy of the pictures (the browser's cards).
// False, painting nothing, when there is no such picture.
bool PaintPictureOn(QPainter &painter, int id, IndexLetters letters = IndexLetters::French);
// The same as a pixmap, made once per (id, ratio) and kept. At the ratios the
// build paints in advance (PaintedInAdvanceRatios) it is read from the program's
// resources, which is many times faster than painting; it is the same picture,
// pixel for pixel. (The build paints the French letters only: an English court card is
// painted when first asked for.)
QPixmap PicturePixmap(int id, qreal devicePixelRatio = 1.0, IndexLetters letters = IndexLetters::French);

// The ratios PicturePixmap keeps pictures at, the one last asked for at the end: the
// last four only, so that a window resized through many scales keeps no more.
QList<qreal> CachedPictureRatios();

// Every identifier that has a picture.
QList<int> PictureIds();
// The ratios the build paints every picture at, and where the program finds such a
// picture: raw premultiplied ARGB, row after row, at ":/pictures/<ratio x 100>/<id>".
QList<qreal> PaintedInAdvanceRatios();
QString PaintedInAdvancePath(int id, qreal devicePixelRatio);
