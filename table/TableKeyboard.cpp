// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableKeyboard.h"
#include "table/CardSprite.h"
#include "table/FocusRing.h"
#include "table/ScaledTable.h"
#include "table/TableAccessibility.h"
#include "view/KeyboardFocus.h"
#include "view/TableLayout.h"
#include <QFocusEvent>
#include <QKeyEvent>

// Turns keys pressed on the table into moves of one focused slot, or into a press of the card
// there. The event filter feeds Key, and arrows, clicks and board changes all end in SetFocusSlot,
// which stores the slot, tells the screen reader and lets PlaceRing show or hide the ring. The
// board is held by reference and read afresh each time, so it must outlive this object, and
// Refresh must follow a change of the board.
TableKeyboard::TableKeyboard(ScaledTable *table, const BoardState &board, std::function<CardSprite *(int)> sprite,
                             std::function<void(int)> press)
    : QObject(table), table_(table), board_(board), sprite_(std::move(sprite)), press_(std::move(press)),
      ring_(new FocusRing(table))
{
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->installEventFilter(this);
}

void TableKeyboard::FocusFirstCard() { SetFocusSlot(FirstFocusSlot(board_)); }

// focusFree_ still describes the slot as it was when last settled, so the old state can be weighed
// against the changed board. SetFocusSlot then overwrites it.
void TableKeyboard::Refresh() { SetFocusSlot(SettleFocusAfterChange(board_, focusSlot_, focusFree_)); }

void TableKeyboard::FocusOn(int slot)
{
    // A slot that cannot take the focus is dropped, and the focus settles from where it was, not
    // from the slot asked for.
    SetFocusSlot(IsFocusTarget(board_, slot) ? slot : SettleFocus(board_, focusSlot_));
}

void TableKeyboard::MouseClicked(int slot)
{
    // Cleared before the focus moves, so that PlaceRing already hides the ring on this call.
    keyboardInUse_ = false;
    FocusOn(slot);
}

void TableKeyboard::RaiseRing()
{
    if (ring_->isVisible())
        ring_->raise();
}

void TableKeyboard::SetFocusSlot(int slot)
{
    focusSlot_ = slot;
    focusFree_ = IsSlot(slot) && board_.sCarteLibre[slot];
    CardSprite *card = IsSlot(slot) ? sprite_(slot) : nullptr;
    // The same card is told again only if its record lost the focus mark; otherwise a refresh that
    // leaves the focus in place stays silent.
    if (card != spoken_ || (card && !card->SpokenText().focused)) {
        SpeakFocusedCard(spoken_, card, table_->hasFocus());
        spoken_ = card;
    }
    PlaceRing();
}

// The part of the card that shows: down to the next card in sight below it in its column.
QRect TableKeyboard::RingDesignRect(int slot) const
{
    const SlotPlace place = SlotGeometry(slot);
    int height = CardPixelHeight;
    if (IsTableauSlot(slot)) {
        // Slots of a column are numbered downwards, so the walk ends at the first slot of another
        // column. Slots not shown are passed over. If this card's top is at 100 and the next shown
        // one's at 124, the ring frames 24 pixels plus its margin on each side.
        for (int below = slot + 1; IsTableauSlot(below) && SlotColumn(below) == SlotColumn(slot); ++below) {
            if (SlotShown(board_, below)) {
                height = SlotGeometry(below).top - place.top;
                break;
            }
        }
    }
    return QRect(place.left, place.top, CardPixelWidth, height)
        .adjusted(-FocusRing::Margin, -FocusRing::Margin, FocusRing::Margin, FocusRing::Margin);
}

void TableKeyboard::PlaceRing()
{
    const bool shown = keyboardInUse_ && table_->hasFocus() && IsSlot(focusSlot_);
    if (!shown) {
        ring_->hide();
        return;
    }
    // Placed through the table like a card, so a later resize scales the ring along with the
    // cards.
    table_->Place(ring_, RingDesignRect(focusSlot_));
    ring_->show();
    ring_->raise();
    ring_->update();
}

bool TableKeyboard::Key(int key)
{
    FocusMove move;
    switch (key) {
    case Qt::Key_Left: move = FocusMove::Left; break;
    case Qt::Key_Right: move = FocusMove::Right; break;
    case Qt::Key_Up: move = FocusMove::Up; break;
    case Qt::Key_Down: move = FocusMove::Down; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        keyboardInUse_ = true;
        // Settled again first, so that the press goes to a slot chosen from the board as it is
        // now. With no slot to press, the key still counts as used.
        const int slot = SettleFocus(board_, focusSlot_);
        SetFocusSlot(slot);
        if (IsSlot(slot))
            press_(slot);
        return true;
    }
    default: return false;
    }
    keyboardInUse_ = true;
    SetFocusSlot(MoveFocus(board_, focusSlot_, move));
    return true;
}

bool TableKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != table_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Arrows and Enter on the numeric keypad carry KeypadModifier, which is therefore masked
        // out of the test.
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys with Ctrl, Alt or Shift belong to the menus and buttons.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        return Key(key->key());
    }
    case QEvent::FocusIn: {
        // Other reasons, such as the window becoming active again, leave the flag alone, so the
        // ring comes back just as it was.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            keyboardInUse_ = true;
        else if (reason == Qt::MouseFocusReason)
            keyboardInUse_ = false;
        // Told once Qt has told of the table itself, so that the screen reader lands on the card.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // By the time this queued call runs, the card may be gone or the focus elsewhere,
                // so both are checked again.
                if (spoken_ && table_->hasFocus())
                    SpeakFocusedCard(nullptr, spoken_, true);
            },
            Qt::QueuedConnection);
        PlaceRing();
        break;
    }
    case QEvent::FocusOut: PlaceRing(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
