#pragma once
// The table as the game layer hands it to the rules: every call goes on to the
// real table, and the face, the sounds and the notices are noted in the outcome
// of the command under way.
#include "cards/TablePort.h"
#include "game/Outcome.h"

class OutcomeTable final : public TablePort {
public:
    explicit OutcomeTable(TablePort &table) : t_(table) { }

    // Where the next calls are noted (nothing is noted without one); returns where they went before.
    Outcome *NoteInto(Outcome *outcome)
    {
        Outcome *previous = outcome_;
        outcome_ = outcome;
        return previous;
    }

    void ShowSprite(int slot, bool visible) override { t_.ShowSprite(slot, visible); }
    void PlaceSprite(int slot, int left, int top, int width, int height) override
    {
        t_.PlaceSprite(slot, left, top, width, height);
    }
    void BringToFront(int slot) override { t_.BringToFront(slot); }
    void LoadCardPicture(int slot, CardCode code) override { t_.LoadCardPicture(slot, code); }
    void DrawCard(int slot, CardCode code) override { t_.DrawCard(slot, code); }
    void DrawCardInverted(int slot, CardCode code) override { t_.DrawCardInverted(slot, code); }
    void FlashCard(int slot, CardCode code) override { t_.FlashCard(slot, code); }
    void PutBackCard(int slot, CardCode code) override { t_.PutBackCard(slot, code); }
    void SetFace(int picture) override
    {
        if (outcome_)
            outcome_->face = picture;
        t_.SetFace(picture);
    }
    void PlaySoundIfEnabled(SoundId id) override
    {
        if (outcome_)
            outcome_->sounds.push_back(id);
        t_.PlaySoundIfEnabled(id);
    }
    void ShowNotice(const QString &text) override
    {
        if (outcome_)
            outcome_->notices << text;
        t_.ShowNotice(text);
    }
    void BeginLongOperation() override { t_.BeginLongOperation(); }
    void EndLongOperation() override { t_.EndLongOperation(); }
    void ShowSolutionWindow() override { t_.ShowSolutionWindow(); }
    void SetSolutionWindowEnabled(bool enabled) override { t_.SetSolutionWindowEnabled(enabled); }
    void FocusTable() override { t_.FocusTable(); }
    void PumpMessages() override { t_.PumpMessages(); }

private:
    TablePort &t_;
    Outcome *outcome_ = nullptr;
};
