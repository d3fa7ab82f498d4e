// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card sprite: a transparent image control that shows one picture of the
// picture set, plainly or colour-inverted. The table's 52 sprites are named
// "Image_" + slot and carry the slot as their tag. In a modern look it shows the
// modern deck's pictures, and its marks are outlines instead of inverted colours.
// A press on it that moves far enough becomes a drag: the table is told where it
// goes and where it ends; a press and release without that is still a click.
#include "art/CardMark.h"
#include "art/ModernCardArt.h"
#include "cards/Ucartes.h"
#include <QImage>
#include <QWidget>
#include <optional>

class CardSprite : public QWidget {
    Q_OBJECT
public:
    explicit CardSprite(QWidget *parent = nullptr);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // The picture on the sprite's surface (logical size 71 x 96, or none yet).
    const QImage &Picture() const { return picture_; }
    // Whether the card carries a mark: drawn inverted in the classic look.
    bool Inverted() const { return mark_ != CardMark::None; }
    CardMark Mark() const { return mark_; }
    // The picture id last put on the sprite; 0 when none.
    int PictureId() const { return pictureId_; }
    void CopyPictureFrom(const CardSprite &other);

    // The table's scale: the picture is painted again at the scale times the screen's pixel ratio.
    qreal Scale() const { return scale_; }
    void SetScale(qreal scale);
    // The ratio the picture is painted at: the scale times the screen's pixel ratio.
    qreal PictureRatio() const;

    // A click from the keyboard or a screen reader: the same signal as the mouse's click.
    void Press() { emit clicked(this); }

    // What a screen reader is told of the card, kept up to date by the table
    // (table/TableAccessibility.h): its name, its place and state, whether it is
    // the selected card and whether the keyboard's focus rests on it.
    struct Spoken {
        QString name;
        QString description;
        bool selected = false;
        bool focused = false;
        bool operator==(const Spoken &) const = default;
    };
    const Spoken &SpokenText() const { return spoken_; }
    void SetSpokenText(const Spoken &spoken) { spoken_ = spoken; }

    // The picture operations of the cards module, on this sprite.
    void LoadCardPicture(CardCode code);
    void DrawCard(CardCode code);
    void DrawCardInverted(CardCode code);
    // The card with a mark: inverted in the classic look, an outline in a modern one.
    void DrawCardMarked(CardCode code, CardMark mark);

    // The deck of a modern look, or none for the classic pictures, and the court cards'
    // letters of the classic pictures (a modern deck has its own); the picture is painted again.
    void SetDeck(std::optional<ModernDeck> deck, IndexLetters letters);
    const std::optional<ModernDeck> &Deck() const { return deck_; }
    // The pictures changed (the language of the cards' letters): the card is painted again,
    // from the picture set as it is now.
    void Redraw();

    // While the motion carries a picture of the card elsewhere, the sprite paints nothing;
    // it is still there, and still takes clicks.
    void SetConcealed(bool concealed);
    bool Concealed() const { return concealed_; }

signals:
    void clicked(CardSprite *sprite);
    // A drag: begun once the press has moved far enough, then each move, then the
    // release, each at a point of the sprite's parent.
    void dragStarted(CardSprite *sprite, QPoint at);
    void dragMoved(CardSprite *sprite, QPoint at);
    void dragEnded(CardSprite *sprite, QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The picture made at the sprite's ratio, then shown.
    void Put(CardCode code, CardMark mark);
    void MakePicture(CardCode code, CardMark mark);

    QImage picture_;
    int pictureId_ = 0;
    CardMark mark_ = CardMark::None;
    std::optional<ModernDeck> deck_;
    IndexLetters letters_ = IndexLetters::French;
    bool concealed_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressedAt_;
    int tag_ = 0;
    qreal scale_ = 1.0;
    Spoken spoken_;
};

// The free-function forms, as the rest of the game knows them.
void LoadCardPicture(CardSprite *sprite, CardCode code);
void DrawCard(CardSprite *sprite, CardCode code);
void DrawCardInverted(CardSprite *sprite, CardCode code);
