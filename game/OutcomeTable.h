#pragma once
// The table as the game layer hands it to the rules: every call goes on to the
// real table, and the face, the sounds and the notices are noted in the outcome
// of the command under way.
#include "cards/TablePort.h"
#include "game/Outcome.h"

class OutcomeTable final : public ForwardingPort {
public:
    explicit OutcomeTable(TablePort &table) : ForwardingPort(table) { }

    // Where the next calls are noted (nothing is noted without one); returns where they went before.
    Outcome *NoteInto(Outcome *outcome)
    {
        Outcome *previous = outcome_;
        outcome_ = outcome;
        return previous;
    }

    void SetFace(int picture) override
    {
        if (outcome_)
            outcome_->face = picture;
        Table().SetFace(picture);
    }
    void PlaySoundIfEnabled(SoundId id) override
    {
        if (outcome_)
            outcome_->sounds.push_back(id);
        Table().PlaySoundIfEnabled(id);
    }
    void ShowNotice(const QString &text) override
    {
        if (outcome_)
            outcome_->notices << text;
        Table().ShowNotice(text);
    }

private:
    Outcome *outcome_ = nullptr;
};
