// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The felt of a modern look, painted under the cards of the table: a colour with a
// gentle light falloff, a faint outlined place where a column was emptied, and the
// pile the removed cards go to. The table paints it in place of its plain green
// (the classic look keeps the plain green, and nothing of this is made for it).
#include "art/ModernCardArt.h"
#include "cards/BoardState.h"
#include <QImage>
#include <QObject>
#include <QRect>
#include <optional>

class ScaledTable;
class QPaintEvent;

class TableFelt : public QObject {
    Q_OBJECT
public:
    TableFelt(ScaledTable *table, const BoardState &board);
    ~TableFelt() override;

    // The deck of a modern look; none gives the table back its plain green.
    void SetDeck(std::optional<ModernDeck> deck);

    // The pile where removed cards go and new deals come from, in design coordinates.
    static QRect PileRect();
    // Where a column's place is drawn once its cards are gone.
    static QRect ColumnPlace(int column);

    // The board may have changed: the places and the pile that now differ are painted again.
    void BoardChanged();
    // Cards on their way to the pile are not on it yet.
    void SetCardsFlyingToPile(int count);
    // How many cards the pile shows.
    int PileCount() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Paint(QPaintEvent *event);
    void PaintPile(class QPainter &p, qreal ratio) const;
    QRect PileArea() const; // the pile and its thickness, in the table's pixels
    int RemovedCards() const;
    unsigned EmptyColumns() const;

    ScaledTable *table_;
    const BoardState &board_;
    std::optional<ModernDeck> deck_;
    QImage felt_; // the felt at the table's size, made again when that changes
    QImage pile_; // the pile on its felt, for pileDrawn_ cards; made again when either changes
    int pileDrawn_ = -1;
    unsigned emptyColumns_ = 0;
    int pileCount_ = 0;
    int flying_ = 0;
};
