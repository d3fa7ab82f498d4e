// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (cards/: the rules, the standard library alone).
// What a command did to the table, as data: the calls the rules made through the
// table port, in order. A front end plays them on its own table, taking the time a
// flash or a pause asks for; the core never waits.
#include "base/Text.h"
#include "cards/SoundId.h"
#include "cards/TablePort.h"
#include <vector>

enum class EffectKind {
    Show,                  // slot
    Hide,                  // slot
    Place,                 // slot at left, top, width, height (design pixels)
    BringToFront,          // slot
    LoadPicture,           // slot, code
    Draw,                  // slot, code
    DrawInverted,          // slot, code
    Flash,                 // slot, code: inverted, then normal, FlashHalfMs each
    PutBack,               // slot, code: a card the undo brings back, in the time of a flash
    Pause,                 // value: milliseconds
    Face,                  // value: HappyFacePicture or SadFacePicture
    Sound,                 // value: the SoundId
    Notice,                // text: a modal box; what follows waits until it is closed
    BeginLongOperation,    // controls off, busy cursor
    EndLongOperation,      // and back
    ShowSolutionWindow,    //
    EnableSolutionWindow,  //
    DisableSolutionWindow, //
    FocusTable,            // the table takes the keyboard
};

struct Effect {
    EffectKind kind = EffectKind::Pause;
    int slot = 0;
    CardCode code = NoCard;
    int value = 0;
    int left = 0, top = 0, width = 0, height = 0;
    Text text;
    bool operator==(const Effect &) const = default;
};

// A table that keeps every call as an effect, in order.
class EffectRecorder final : public TablePort {
public:
    explicit EffectRecorder(std::vector<Effect> &into) : into_(&into) { }
    // Where the next calls go.
    void RecordInto(std::vector<Effect> &into) { into_ = &into; }

    void ShowSprite(int slot, bool visible) override;
    void PlaceSprite(int slot, int left, int top, int width, int height) override;
    void BringToFront(int slot) override;
    void LoadCardPicture(int slot, CardCode code) override;
    void DrawCard(int slot, CardCode code) override;
    void DrawCardInverted(int slot, CardCode code) override;
    void FlashCard(int slot, CardCode code) override;
    void PutBackCard(int slot, CardCode code) override;
    void Pause(int ms) override;
    void SetFace(int picture) override;
    void PlaySoundIfEnabled(SoundId id) override;
    void ShowNotice(const Text &text) override;
    void BeginLongOperation() override;
    void EndLongOperation() override;
    void ShowSolutionWindow() override;
    void SetSolutionWindowEnabled(bool enabled) override;
    void FocusTable() override;

private:
    void Add(EffectKind kind, int slot = 0, CardCode code = NoCard, int value = 0);
    std::vector<Effect> *into_;
};

// Makes the same calls on another table, in order, at once (a pause is passed on too).
void PlayEffects(const std::vector<Effect> &effects, TablePort &table);
void PlayEffect(const Effect &effect, TablePort &table);
