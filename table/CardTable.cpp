// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/CardTable.h"
#include "language/GameLanguage.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "table/FocusRing.h"
#include "table/ScaledTable.h"
#include "table/TableAccessibility.h"
#include "table/TableFelt.h"
#include "table/TableKeyboard.h"
#include "table/TableMotion.h"
#include <QCoreApplication>
#include <QTimer>

// Keeps the card sprites, the face, the focus ring, the felt and the motion in step with the board
// and the chosen look. Build must come first: it sets the area, the template and the keyboard that
// CreateCardSprites uses. Sprites are then reached by slot, through their object names. Changes to
// the pictures or their visibility ask for one delayed Refresh, while flashes and returns run on
// the timers and end by calling done. Presses go out through pressed_ and finished drags through
// dropped_; Follow turns the game's outcome into motion.
std::optional<ModernDeck> ModernDeckOf(const TableLook &look, IndexLetters letters)
{
    if (!IsModernLook(look.look))
        return std::nullopt;
    return ModernDeck{look.look == Look::Dark, look.fourColours, letters};
}

namespace {

// The deck of the language installed: an English player reads J, Q, K in the corners.
IndexLetters LettersOfLanguage()
{
    // Every language other than English gets the French letters.
    return GameLanguage() == Language::English ? IndexLetters::English : IndexLetters::French;
}

} // namespace

CardTable::CardTable(const BoardState &board, Timers &timers, Clock &clock)
    : board_(board), timers_(timers), clock_(clock)
{
}

void CardTable::Build(ScaledTable *area, std::function<void(int slot, bool byMouse)> pressed)
{
    area_ = area;
    pressed_ = std::move(pressed);
    // Kept so that Retranslate can tell whether a change of language also changes the letters.
    letters_ = LettersOfLanguage();
    template_ = new CardSprite(area_);
    template_->setObjectName(QStringLiteral("Image_0"));
    area_->Place(template_, QRect(53, 310, CardPixelWidth, CardPixelHeight));
    // The template stays hidden: it only lends its place and picture to the sprites
    // CreateCardSprites makes.
    template_->hide();

    face_ = new FaceImage(area_);
    face_->setObjectName(QStringLiteral("tete"));
    face_->setAccessibleName(QCoreApplication::translate("CardTable", "Visage"));
    area_->Place(face_, QRect(83, 416, 32, 32));

    // Space or Enter on the focused card is a click on it, through the same handler.
    keyboard_ = new TableKeyboard(
        area_, board_, [this](int slot) { return Sprite(slot); }, [this](int slot) { pressed_(slot, false); });
}

void CardTable::CreateCardSprites()
{
    // Counting starts again at 0 and goes up before a sprite is named, so the first one is Image_1
    // with tag 1; Image_0 remains the template.
    spriteCount_ = 0;
    for (int i = 0; i < SlotCount; ++i) {
        ++spriteCount_;
        auto *sprite = new CardSprite(area_);
        area_->Place(sprite, area_->DesignGeometry(template_));
        sprite->setObjectName(QStringLiteral("Image_%1").arg(spriteCount_));
        // A click with the mouse takes the keyboard's focus there, and hides its ring.
        QObject::connect(sprite, &CardSprite::clicked, area_, [this](CardSprite *s) {
            // The tag is read when the click comes, so it does not matter that SetTag runs after
            // this connection.
            keyboard_->MouseClicked(s->Tag());
            pressed_(s->Tag(), true);
        });
        ConnectDrag(sprite);
        sprite->SetDeck(ModernDeckOf(look_, letters_), letters_);
        sprite->CopyPictureFrom(*template_);
        sprite->SetTag(spriteCount_);
        sprite->raise();
        sprite->show();
    }
    // Each new sprite was raised above what was there, the ring included, so the ring goes back on
    // top once they are all made.
    keyboard_->RaiseRing();
    ScheduleRefresh();
}

void CardTable::FreeCardSprites()
{
    // A name that is not found gives null, and deleting null does nothing.
    for (int n = spriteCount_; n >= 1; --n)
        delete area_->findChild<CardSprite *>(QStringLiteral("Image_%1").arg(n), Qt::FindDirectChildrenOnly);
}

CardSprite *CardTable::Sprite(int slot) const
{
    // The sprite is searched by name at each call and no pointer is kept, so a sprite deleted
    // meanwhile comes back as null. The delayed steps of FlashCard and PutBackCard rely on this.
    if (!IsSlot(slot) || slot > spriteCount_ || !area_)
        return nullptr;
    return area_->findChild<CardSprite *>(QStringLiteral("Image_%1").arg(slot), Qt::FindDirectChildrenOnly);
}

bool CardTable::SpriteVisible(int slot) const
{
    const CardSprite *s = Sprite(slot);
    // isHidden looks at the sprite's own state: a shown card counts as visible even while its
    // window is not on screen.
    return s && !s->isHidden();
}

void CardTable::ShowSprite(int slot, bool visible)
{
    if (CardSprite *s = Sprite(slot))
        s->setVisible(visible);
    ScheduleRefresh();
}

void CardTable::PlaceSprite(int slot, int left, int top, int width, int height)
{
    if (CardSprite *s = Sprite(slot))
        area_->Place(s, QRect(left, top, width, height));
}

void CardTable::BringToFront(int slot)
{
    // In front of the other cards, but under the motion, which stays over them all:
    // raising it again would paint the whole table.
    CardSprite *s = Sprite(slot);
    if (s && motion_)
        s->stackUnder(motion_);
    else if (s)
        s->raise();
    if (keyboard_)
        keyboard_->RaiseRing();
    // Raising the ring may have put it over the motion. From the top, the order to keep is motion,
    // ring, cards.
    if (motion_ && keyboard_ && keyboard_->Ring()->isVisible())
        keyboard_->Ring()->stackUnder(motion_);
}

void CardTable::LoadCardPicture(int slot, CardCode code)
{
    ::LoadCardPicture(Sprite(slot), code);
    ScheduleRefresh();
}

void CardTable::DrawCard(int slot, CardCode code)
{
    ::DrawCard(Sprite(slot), code);
    ScheduleRefresh();
}

void CardTable::DrawCardInverted(int slot, CardCode code)
{
    ::DrawCardInverted(Sprite(slot), code);
    ScheduleRefresh();
}

void CardTable::FlashCard(int slot, CardCode code, std::function<void()> done)
{
    CardSprite *s = Sprite(slot);
    // With no sprite to flash, done runs at once, before this method returns; otherwise it runs
    // later, from a timer.
    if (!s) {
        done();
        return;
    }
    // Inverted in the classic look; a red outline in a modern one.
    if (IsModernLook(look_.look))
        s->DrawCardMarked(code, CardMark::Refused);
    else
        s->DrawCardInverted(code);
    // Painted now, without waiting for the event loop, so that the mark is on screen when the
    // first half starts.
    s->repaint();
    // The slot is captured, not the sprite, which may be gone when the timer fires. The total wait
    // is twice FlashHalfMs, and done is called even if the sprite has gone.
    timers_.After(FlashHalfMs, area_, [this, slot, code, done = std::move(done)] {
        if (CardSprite *sprite = Sprite(slot)) {
            sprite->DrawCard(code);
            sprite->repaint();
        }
        timers_.After(FlashHalfMs, area_, done);
    });
}

void CardTable::PutBackCard(int slot, CardCode code, std::function<void()> done)
{
    // Three ways to show the return: the flash of the classic look, a slide when motion is on, and
    // a still mark in a modern look without motion.
    if (!IsModernLook(look_.look)) {
        FlashCard(slot, code, std::move(done));
        return;
    }
    CardSprite *s = Sprite(slot);
    if (!s) {
        done();
        return;
    }
    if (MotionOn()) {
        // The card slides back from the pile in the time the flash takes.
        s->DrawCard(code);
        EnsureMotion()->PutBack(slot, code);
        // Two waits of FlashHalfMs, as in FlashCard, so the caller waits equally long in any look.
        // The motion is told to land before done lets the game go on.
        timers_.After(FlashHalfMs, area_, [this, done = std::move(done)] {
            timers_.After(FlashHalfMs, area_, [this, done] {
                if (motion_)
                    motion_->Land();
                done();
            });
        });
        return;
    }
    s->DrawCardMarked(code, CardMark::PutBack);
    s->repaint();
    timers_.After(FlashHalfMs, area_, [this, slot, code, done = std::move(done)] {
        if (CardSprite *sprite = Sprite(slot)) {
            sprite->DrawCard(code);
            sprite->repaint();
        }
        timers_.After(FlashHalfMs, area_, done);
    });
}

void CardTable::SetFace(int picture)
{
    if (face_)
        face_->SetPicture(picture);
    ScheduleRefresh();
}

bool CardTable::Celebrate(std::function<void()> then)
{
    // On false, then is neither kept nor called: the caller has to carry on by itself.
    if (!MotionOn())
        return false;
    EnsureMotion()->Celebrate(std::move(then));
    return true;
}

void CardTable::ScheduleRefresh()
{
    // Many changes in a row share one refresh: hiding ten cards in one go starts a single timer,
    // and Refresh runs once when control is back in the event loop.
    if (refreshPending_ || !area_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, area_, [this] { Refresh(); });
}

void CardTable::Retranslate()
{
    if (!area_)
        return;
    face_->setAccessibleName(QCoreApplication::translate("CardTable", "Visage"));
    // The cards' letters follow the language: their decks change with it.
    if (LettersOfLanguage() != letters_) {
        // The letters are stored before SetLook, which builds the deck from them; the look itself
        // is passed unchanged, just to hand out that new deck.
        letters_ = LettersOfLanguage();
        SetLook(look_);
    }
    Refresh();
}

void CardTable::Refresh()
{
    // Cleared first, so that a change made during the refresh can schedule another.
    refreshPending_ = false;
    if (felt_)
        felt_->BoardChanged();
    RefreshSpokenTable(
        board_, [this](int slot) { return Sprite(slot); }, face_);
    // No null test is needed: both callers check area_, and Build sets the keyboard along with it.
    keyboard_->Refresh();
}

// --- Looks and motion ----------------------------------------------------------

void CardTable::SetLook(const TableLook &look)
{
    // Stored first, because EnsureMotion reads the look again further down.
    look_ = look;
    const std::optional<ModernDeck> deck = ModernDeckOf(look_, letters_);
    if (motion_) {
        motion_->Finish();
        motion_->SetDeck(deck);
    }
    // The felt is made the first time a modern look is chosen: a classic table never reads it.
    if (deck && !felt_)
        felt_ = new TableFelt(area_, board_);
    // Once made, the felt outlives a return to the classic look; it is then given an empty deck.
    if (felt_)
        felt_->SetDeck(deck);
    if (template_)
        template_->SetDeck(deck, letters_);
    for (int slot = 1; slot <= spriteCount_; ++slot)
        if (CardSprite *s = Sprite(slot))
            s->SetDeck(deck, letters_);
    if (face_)
        face_->SetModernDeck(deck);
    // Made with the look that moves, while the whole table is painted anew anyway: made
    // at the first motion, it would cover the table then and have it painted whole.
    if (deck && look_.motion && area_)
        EnsureMotion();
}

// isVisible also requires the window to be shown, so changes made before it opens are not
// animated.
bool CardTable::MotionOn() const { return IsModernLook(look_.look) && look_.motion && area_ && area_->isVisible(); }

TableMotion *CardTable::EnsureMotion()
{
    // A drag comes here in the classic look too, so a motion can exist while MotionOn is false;
    // code that only needs the object tests motion_ itself.
    if (!motion_) {
        motion_ = new TableMotion(
            area_, [this](int slot) { return Sprite(slot); }, clock_, TableFelt::PileRect());
        motion_->SetDeck(ModernDeckOf(look_, letters_));
        QObject::connect(motion_, &TableMotion::pileChanged, area_, [this] {
            if (felt_)
                felt_->SetCardsFlyingToPile(motion_->FlyingToPile());
        });
    }
    return motion_;
}

void CardTable::Follow(const Outcome &outcome)
{
    if (!MotionOn()) {
        // Motion may have been switched off, or the object made by a classic drag: what is under
        // way is still landed.
        if (motion_)
            motion_->Land();
        return;
    }
    switch (outcome.event) {
    case GameEvent::PairRemoved: {
        EnsureMotion()->Land();
        // The pair is off the board already; the cards were those of the board before the move.
        std::vector<TableMotion::Leaving> cards;
        for (int i = 0; i < 2; ++i) {
            const int slot = i == 0 ? outcome.pair.first : outcome.pair.second;
            if (!IsSlot(slot))
                continue;
            TableMotion::Leaving card{slot, outcome.pairCodes[i], std::nullopt};
            // A dropped card leaves from where it was let go. With drop_ holding slot 7 and the
            // pair 7 and 12, card 7 gets that rectangle and card 12 keeps nullopt.
            if (drop_ && drop_->first == slot)
                card.from = drop_->second;
            cards.push_back(card);
        }
        motion_->Remove(cards);
        break;
    }
    case GameEvent::Dealt:
    case GameEvent::Reset:
    case GameEvent::Restarted: {
        EnsureMotion()->Finish();
        std::vector<int> dealt;
        // Slots are listed in rising order, leaving out those the board does not show.
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (SlotShown(board_, slot))
                dealt.push_back(slot);
        motion_->Deal(dealt);
        break;
    }
    default:
        if (outcome.BoardChanged() && motion_)
            motion_->Land();
        break;
    }
}

void CardTable::OnDrag(std::function<bool(int from)> canDrag, std::function<void(int from, int to)> dropped)
{
    canDrag_ = std::move(canDrag);
    dropped_ = std::move(dropped);
}

void CardTable::ConnectDrag(CardSprite *sprite)
{
    QObject::connect(sprite, &CardSprite::dragStarted, area_, [this](CardSprite *s, QPoint at) { DragStarted(s, at); });
    QObject::connect(sprite, &CardSprite::dragMoved, area_, [this](CardSprite *, QPoint at) {
        if (motion_)
            motion_->MoveDrag(at);
    });
    QObject::connect(sprite, &CardSprite::dragEnded, area_, [this](CardSprite *s, QPoint at) { DragEnded(s, at); });
}

void CardTable::DragStarted(CardSprite *sprite, QPoint at)
{
    // Refused (during the replay, or a card that cannot be taken): nothing is picked up.
    if (!canDrag_ || !dropped_ || !canDrag_(sprite->Tag()))
        return;
    EnsureMotion()->BeginDrag(sprite, at);
}

void CardTable::DragEnded(CardSprite *sprite, QPoint at)
{
    // A refused drag never began, so its release ends here.
    if (!motion_ || !motion_->Dragging())
        return;
    // The drag is ended before the game hears of the drop, and drop_ is set only around the
    // callback: Follow, if called from within it, finds the starting rectangle, and a later
    // removal by click does not.
    drop_ = std::make_pair(sprite->Tag(), motion_->EndDrag());
    // The dragged sprite is left out, or a card released over its own place would be its own
    // target.
    const int target = CardAt(at, sprite);
    if (target != 0)
        keyboard_->MouseClicked(target);
    dropped_(sprite->Tag(), target);
    drop_.reset();
}

int CardTable::CardAt(QPoint at, const CardSprite *except) const
{
    if (!area_)
        return 0;
    // Children are kept in their stacking order: the last one is on top.
    const QObjectList &children = area_->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const auto *card = qobject_cast<const CardSprite *>(*it);
        // The ring, the face and other children fail the cast and are passed over, so they never
        // hide a card from the search.
        if (card && card != except && card != template_ && !card->isHidden() && card->geometry().contains(at))
            return card->Tag();
    }
    return 0;
}
