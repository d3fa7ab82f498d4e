#pragma once
// What the game logic may ask of the table. The main window implements it with
// real sprites; tests implement it with a recorder that keeps the exact sequence of calls.
// Slots passed here are always 1..52: the logic checks before it asks.
// The table is only told: what it shows is kept on the board (BoardState::Shown),
// never read back from it.
#include "cards/SoundId.h"
#include "cards/Ucartes.h"
#include <QString>

class TablePort {
public:
    virtual ~TablePort() = default;

    // Card sprites.
    // Use ShowSlot, which keeps the board's record of what is shown.
    virtual void ShowSprite(int slot, bool visible) = 0;
    virtual void PlaceSprite(int slot, int left, int top, int width, int height) = 0;
    virtual void BringToFront(int slot) = 0;
    virtual void LoadCardPicture(int slot, CardCode code) = 0;
    virtual void DrawCard(int slot, CardCode code) = 0;
    virtual void DrawCardInverted(int slot, CardCode code) = 0;
    // Inverted, repaint, 100 ms, normal, repaint, 100 ms.
    virtual void FlashCard(int slot, CardCode code) = 0;
    // A card the undo has just brought back: flashed as above, unless the table
    // shows its return its own way in the same time.
    virtual void PutBackCard(int slot, CardCode code) { FlashCard(slot, code); }

    // The status face: HappyFacePicture or SadFacePicture.
    virtual void SetFace(int picture) = 0;
    // Plays the sound effect when the sound switch is on.
    virtual void PlaySoundIfEnabled(SoundId id) = 0;
    // Modal information box; returns when the player closed it.
    virtual void ShowNotice(const QString &text) = 0;

    // The long-operation bracket: controls disabled and the busy cursor, then back.
    virtual void BeginLongOperation() = 0;
    virtual void EndLongOperation() = 0;

    // The solution window and the replay's message pumps.
    virtual void ShowSolutionWindow() = 0;
    virtual void SetSolutionWindowEnabled(bool enabled) = 0;
    virtual void FocusTable() = 0;
    virtual void PumpMessages() = 0;
};

// A table that passes every call on to another: a port that changes a few calls
// (notes them, holds them back) overrides those alone.
class ForwardingPort : public TablePort {
public:
    explicit ForwardingPort(TablePort &table) : table_(table) { }

    void ShowSprite(int slot, bool visible) override { table_.ShowSprite(slot, visible); }
    void PlaceSprite(int slot, int left, int top, int width, int height) override
    {
        table_.PlaceSprite(slot, left, top, width, height);
    }
    void BringToFront(int slot) override { table_.BringToFront(slot); }
    void LoadCardPicture(int slot, CardCode code) override { table_.LoadCardPicture(slot, code); }
    void DrawCard(int slot, CardCode code) override { table_.DrawCard(slot, code); }
    void DrawCardInverted(int slot, CardCode code) override { table_.DrawCardInverted(slot, code); }
    void FlashCard(int slot, CardCode code) override { table_.FlashCard(slot, code); }
    void PutBackCard(int slot, CardCode code) override { table_.PutBackCard(slot, code); }
    void SetFace(int picture) override { table_.SetFace(picture); }
    void PlaySoundIfEnabled(SoundId id) override { table_.PlaySoundIfEnabled(id); }
    void ShowNotice(const QString &text) override { table_.ShowNotice(text); }
    void BeginLongOperation() override { table_.BeginLongOperation(); }
    void EndLongOperation() override { table_.EndLongOperation(); }
    void ShowSolutionWindow() override { table_.ShowSolutionWindow(); }
    void SetSolutionWindowEnabled(bool enabled) override { table_.SetSolutionWindowEnabled(enabled); }
    void FocusTable() override { table_.FocusTable(); }
    void PumpMessages() override { table_.PumpMessages(); }

protected:
    TablePort &Table() const { return table_; }

private:
    TablePort &table_;
};

struct BoardState;
// Shows or hides the sprite of slot 1..52 and keeps the board's record of it.
void ShowSlot(BoardState &board, TablePort &table, int slot, bool shown);
