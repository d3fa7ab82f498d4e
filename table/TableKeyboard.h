// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing with the keyboard: the table takes the focus, the arrow keys move a
// focus ring between the cards in sight (view/KeyboardFocus.h), and Space or
// Enter on the focused card does what a click on it does, through the same
// handler. The ring shows only while the keyboard is being used: a click with
// the mouse hides it, a key or Tab into the table shows it again.
#include "cards/BoardState.h"
#include <QObject>
#include <QPointer>
#include <functional>

class CardSprite;
class FocusRing;
class ScaledTable;

class TableKeyboard : public QObject {
    Q_OBJECT
public:
    // The table takes the focus; sprite finds a slot's sprite; press is the card's click handler.
    TableKeyboard(ScaledTable *table, const BoardState &board, std::function<CardSprite *(int)> sprite,
                  std::function<void(int)> press);

    int FocusSlot() const { return focusSlot_; }
    FocusRing *Ring() const { return ring_; }

    // The focus on the bottom card of the first column that still has cards.
    void FocusFirstCard();
    // The board may have changed: the focus settles on a card in sight (on the free
    // card below it, when an undo covered it) and the ring follows it.
    void Refresh();
    // The focus on that card when it is in sight (else where it settles); the ring as it was.
    void FocusOn(int slot);
    // A card was clicked with the mouse: the focus goes to it and the ring hides.
    void MouseClicked(int slot);
    // Keeps the ring above the cards after a card was brought to the front.
    void RaiseRing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetFocusSlot(int slot);
    void PlaceRing();
    QRect RingDesignRect(int slot) const;
    bool Key(int key);

    ScaledTable *table_;
    const BoardState &board_;
    std::function<CardSprite *(int)> sprite_;
    std::function<void(int)> press_;
    FocusRing *ring_;
    int focusSlot_ = 0;
    bool focusFree_ = false; // the focused card was free when the focus last settled
    bool keyboardInUse_ = false;
    QPointer<CardSprite> spoken_; // the card last told focused to a screen reader
};
