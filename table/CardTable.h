// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card table of the main window: the 52 card sprites ("Image_" + slot, the
// slot in their tag), the status face, the keyboard's focus ring and what a
// screen reader hears of them. It shows what the game's outcomes ask of the cards
// and the face (windows/OutcomePlayer plays them here); a card pressed goes out
// through the callback given to Build, and nothing else leaves it.
#include "art/ModernCardArt.h"
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "game/Outcome.h"
#include "table/Timers.h"
#include "view/Look.h"
#include <QPoint>
#include <QRectF>
#include <functional>
#include <optional>

class CardSprite;
class FaceImage;
class ScaledTable;
class TableFelt;
class TableKeyboard;
class TableMotion;

// How the table is drawn: its look, the four-colour deck and the motion of the modern looks.
struct TableLook {
    Look look = Look::Classic;
    bool fourColours = false;
    bool motion = true;
    bool operator==(const TableLook &) const = default;
};
// The deck a look paints its cards with; none for the classic pictures.
std::optional<ModernDeck> ModernDeckOf(const TableLook &look);

class CardTable final {
public:
    // board: the game's, read for the keyboard, the screen reader, the felt and the motion.
    CardTable(const BoardState &board, Timers &timers, Clock &clock);

    // Makes the template sprite Image_0, the face and the keyboard on the table area;
    // pressed is a card's click, from the mouse (byMouse) or the keyboard.
    void Build(ScaledTable *area, std::function<void(int slot, bool byMouse)> pressed);
    // The 52 sprites, shown, each with the picture of Image_0.
    void CreateCardSprites();
    void FreeCardSprites();
    int SpriteCount() const { return spriteCount_; }

    // The sprite of a slot, found by its name "Image_" + slot; nullptr outside 1..52
    // and before the sprites are made.
    CardSprite *Sprite(int slot) const;
    // Whether the sprite of the slot is shown on screen.
    bool SpriteVisible(int slot) const;
    CardSprite *Template() const { return template_; }
    FaceImage *Face() const { return face_; }
    TableKeyboard *Keyboard() const { return keyboard_; }

    // What the game asks of the cards and the face, at once. A slot whose sprite
    // does not exist (outside 1..52, or before the sprites are made) is passed over.
    void ShowSprite(int slot, bool visible);
    void PlaceSprite(int slot, int left, int top, int width, int height);
    void BringToFront(int slot);
    void LoadCardPicture(int slot, CardCode code);
    void DrawCard(int slot, CardCode code);
    void DrawCardInverted(int slot, CardCode code);
    void SetFace(int picture);
    // What takes time, played on the timers; `done` once it is over. A refused card
    // flashes inverted (a red outline in a modern look) then plainly, FlashHalfMs
    // each; a card the undo puts back flashes as well, or in a modern look shows
    // its return its own way in the same time.
    void FlashCard(int slot, CardCode code, std::function<void()> done);
    void PutBackCard(int slot, CardCode code, std::function<void()> done);
    // A won game's burst on the table, with motion; `then` once it is over. False
    // (and nothing done) when the look has no motion.
    bool Celebrate(std::function<void()> then);

    // What the screen reader and the keyboard's focus follow of the board, brought
    // up to date once the operation under way has returned to the event loop.
    void ScheduleRefresh();
    // The names the screen reader hears and the cards' pictures, again in the language
    // installed: at once.
    void Retranslate();
    // The pictures changed without a change of look (the cards' letters follow the
    // language): each sprite and the face paint theirs again from the picture set, at
    // their scale. (A change of look or of the four colours does the same through
    // SetLook, a change of scale at the next paint.) The motion paints from the picture
    // set at each frame and keeps no picture of its own.
    void RedrawPictures();

    // The look: the cards, the face and the felt are drawn again at once.
    void SetLook(const TableLook &look);
    const TableLook &CurrentLook() const { return look_; }
    // Motion: in a modern look with its motion on, once the table is on screen.
    bool MotionOn() const;
    // A command of the game has changed the board: the motion follows what it did.
    void Follow(const Outcome &outcome);
    // Dragging: canDrag says whether a card may be picked up from a slot; dropped is
    // told the slot picked up and the free card it was let go on (0 for none).
    void OnDrag(std::function<bool(int from)> canDrag, std::function<void(int from, int to)> dropped);
    // The motion over the table and the modern felt; none until a look or a drag needs them.
    TableMotion *Motion() const { return motion_; }
    TableFelt *Felt() const { return felt_; }
    // The topmost card shown under a point of the table, other than `except`; 0 when none.
    int CardAt(QPoint at, const CardSprite *except = nullptr) const;

private:
    void Refresh();
    TableMotion *EnsureMotion();
    void ConnectDrag(CardSprite *sprite);
    void DragStarted(CardSprite *sprite, QPoint at);
    void DragEnded(CardSprite *sprite, QPoint at);

    const BoardState &board_;
    Timers &timers_;
    Clock &clock_;
    int spriteCount_ = 0;
    ScaledTable *area_ = nullptr;
    CardSprite *template_ = nullptr;
    FaceImage *face_ = nullptr;
    TableKeyboard *keyboard_ = nullptr;
    std::function<void(int, bool)> pressed_;
    bool refreshPending_ = false;
    TableLook look_;
    TableFelt *felt_ = nullptr;
    TableMotion *motion_ = nullptr;
    std::function<bool(int)> canDrag_;
    std::function<void(int, int)> dropped_;
    std::optional<std::pair<int, QRectF>> drop_; // the card just let go and where
};
