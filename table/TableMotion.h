// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The motion of the table, drawn over it: cards sliding to the pile, a deal flying
// from the stack, a card put back, the burst of a won game, and the card a player
// drags. It only follows the game: the board has already changed when a motion
// starts, a sprite whose card is on its way paints nothing until it lands, and
// a click or key during a motion is taken at once, the motion jumping to its end.
// Time comes from the clock it is given, and a frame is drawn on each Tick, so a
// test moves the motion on without waiting.
#include "art/ModernCardArt.h"
#include "cards/Clock.h"
#include "cards/Ucartes.h"
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class CardSprite;
class QPainter;
class ScaledTable;

class TableMotion : public QWidget {
    Q_OBJECT
public:
    // How long each motion lasts, in milliseconds.
    static constexpr int RemovalMs = 200;
    static constexpr int DealFlightMs = 120;
    static constexpr int DealStepMs = 12; // 52 cards: the last lands after 51 x 12 + 120 ms
    static constexpr int PutBackMs = 200;
    static constexpr int CelebrationMs = 1100;
    static constexpr int FrameMs = 16;

    // table: the table it lies over; sprite: a slot's sprite (nullptr for none);
    // pile: where removed cards go and deals come from (design coordinates).
    TableMotion(ScaledTable *table, std::function<CardSprite *(int slot)> sprite, Clock &clock, QRect pile);
    ~TableMotion() override;

    // The deck the cards in motion are painted with.
    void SetDeck(std::optional<ModernDeck> deck) { deck_ = deck; }

    // Cards that left the table: from their places (or where a drag let go of them) to the pile.
    struct Leaving {
        int slot = 0;
        CardCode code = NoCard;
        std::optional<QRectF> from; // where it was let go, when dragged there (design coordinates)
    };
    void Remove(const std::vector<Leaving> &cards);
    // A deal: the cards of these slots fly from the stack to their places, in this order.
    void Deal(const std::vector<int> &cards);
    // A card back from the pile to its place.
    void PutBack(int slot, CardCode code);
    // A won game: a burst of pips over the table, then `then` (after it, or at once on a click or key).
    void Celebrate(std::function<void()> then);

    // A card picked up at a point of the table: its picture follows the pointer, the sprite empty.
    void BeginDrag(CardSprite *sprite, QPoint at);
    void MoveDrag(QPoint at);
    // The card let go: the sprite shows it again. Returns where its picture was (design coordinates).
    QRectF EndDrag();
    bool Dragging() const { return dragged_ != nullptr; }

    // Something moves (cards, or the burst of a win).
    bool Busy() const;
    bool Celebrating() const { return bool(celebrationDone_); }
    // Every card at the end of its way at once; the burst of a win goes on.
    void Land();
    // Everything at its end at once, the win's notice included (shown just after).
    void Finish();
    // A frame: everything where the clock says it is by now.
    void Tick();
    // Cards on their way to the pile.
    int FlyingToPile() const;
    // Cards concealed until they land.
    int CardsInFlight() const { return int(flights_.size()); }

signals:
    // A card reached the pile, or all left it: the pile is painted again.
    void pileChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Flight {
        int slot = 0; // the sprite shown again when it lands; 0 for none
        CardCode code = NoCard;
        QRectF from, to; // design coordinates
        std::int64_t start = 0;
        int duration = 0;
        qreal endScale = 1.0;
        qreal startOpacity = 1.0, endOpacity = 1.0;
        bool toPile = false;
        QRect drawn;         // where it was last drawn, in pixels
        qreal opacity = 1.0; // as last drawn
        QImage picture;      // as last painted, at the size drawn
    };
    struct Pip {
        QPointF from, velocity; // design pixels, design pixels per millisecond
        qreal size = 0, spin = 0;
        int suit = 0;
        QRect drawn;
        QPointF at;
        qreal angle = 0, opacity = 1;
    };

    void Start();
    void StopIfIdle();
    void RaiseOverCards();
    void Place(Flight &f, std::int64_t now);
    QRect Pixels(const QRectF &design) const;
    QRect StackPixels() const;
    bool StackShown(std::int64_t now) const;
    void LandFlight(const Flight &f);
    void EndCelebration(bool later);
    void MovePips(std::int64_t now);
    // A card's picture for a frame, at the size it is drawn.
    QImage FramePicture(const Flight &f, qreal ratio) const;
    // What lies in one rectangle of a frame, the painter clipped to it.
    void PaintIn(QPainter &p, const QRect &area) const;

    ScaledTable *table_;
    std::function<CardSprite *(int)> sprite_;
    Clock &clock_;
    QRect pile_;
    std::optional<ModernDeck> deck_;
    std::vector<Flight> flights_;
    bool stackShown_ = false;
    // The win.
    std::vector<Pip> pips_;
    std::int64_t celebrationStart_ = 0;
    std::function<void()> celebrationDone_;
    // The drag.
    CardSprite *dragged_ = nullptr;
    QImage dragPicture_;
    QPoint dragOffset_; // from the pointer to the card's corner
    QRect dragDrawn_;
    QTimer frames_;
    bool filtering_ = false;
    bool swallowKey_ = false; // the press of a key whose shortcut was held back
};
