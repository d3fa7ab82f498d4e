#pragma once
// The card table of the main window: the 52 card sprites ("Image_" + slot, the
// slot in their tag), the status face, the keyboard's focus ring and what a
// screen reader hears of them. It is the table the game draws on (TablePort):
// the cards and the face are its own; sound, notices, the long operations and the
// solution window belong to the window around it, its host.
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/TablePort.h"
#include <functional>

class CardSprite;
class FaceImage;
class ScaledTable;
class TableKeyboard;

// What the table asks of the window that holds it.
class TableHost {
public:
    virtual ~TableHost() = default;
    virtual void PlaySoundIfEnabled(SoundId id) = 0;
    virtual void ShowNotice(const QString &text) = 0;
    virtual void BeginLongOperation() = 0;
    virtual void EndLongOperation() = 0;
    virtual void ShowSolutionWindow() = 0;
    virtual void SetSolutionWindowEnabled(bool enabled) = 0;
    virtual void FocusTable() = 0;
    virtual void PumpMessages() = 0;
    // The face was set, or a notice is about to show: the board has settled.
    virtual void BoardSettled() = 0;
};

class CardTable final : public TablePort {
public:
    // board: the game's, read for the sprites' count, the keyboard and the screen reader.
    CardTable(const BoardState &board, TableHost &host, Clock &clock);

    // Makes the template sprite Image_0, the face and the keyboard on the table area;
    // pressed is a card's click, from the mouse (byMouse) or the keyboard.
    void Build(ScaledTable *area, std::function<void(int slot, bool byMouse)> pressed);
    // The 52 sprites, shown, each with the picture of Image_0; board.SpriteCount counts them.
    void CreateCardSprites(BoardState &board);
    void FreeCardSprites();

    // The sprite of a slot, found by its name "Image_" + slot; nullptr outside 1..52.
    CardSprite *Sprite(int slot) const;
    // Whether the sprite of the slot is shown on screen.
    bool SpriteVisible(int slot) const;
    CardSprite *Template() const { return template_; }
    FaceImage *Face() const { return face_; }
    TableKeyboard *Keyboard() const { return keyboard_; }

    // TablePort.
    void ShowSprite(int slot, bool visible) override;
    void PlaceSprite(int slot, int left, int top, int width, int height) override;
    void BringToFront(int slot) override;
    void LoadCardPicture(int slot, CardCode code) override;
    void DrawCard(int slot, CardCode code) override;
    void DrawCardInverted(int slot, CardCode code) override;
    void FlashCard(int slot, CardCode code) override;
    void SetFace(int picture) override;
    void PlaySoundIfEnabled(SoundId id) override { host_.PlaySoundIfEnabled(id); }
    void ShowNotice(const QString &text) override;
    void BeginLongOperation() override { host_.BeginLongOperation(); }
    void EndLongOperation() override;
    void ShowSolutionWindow() override { host_.ShowSolutionWindow(); }
    void SetSolutionWindowEnabled(bool enabled) override { host_.SetSolutionWindowEnabled(enabled); }
    void FocusTable() override { host_.FocusTable(); }
    void PumpMessages() override { host_.PumpMessages(); }

    // What the screen reader and the keyboard's focus follow of the board, brought
    // up to date once the operation under way has returned to the event loop.
    void ScheduleRefresh();
    // The names the screen reader hears, again in the language installed: at once.
    void Retranslate();

private:
    void Refresh();

    const BoardState &board_;
    TableHost &host_;
    Clock &clock_;
    ScaledTable *area_ = nullptr;
    CardSprite *template_ = nullptr;
    FaceImage *face_ = nullptr;
    TableKeyboard *keyboard_ = nullptr;
    std::function<void(int, bool)> pressed_;
    bool refreshPending_ = false;
};
