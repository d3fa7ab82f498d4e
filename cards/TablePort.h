// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (cards/: the rules, the standard library alone).
// What the rules ask of the table, in order: the game records it as its outcome's
// effects (cards/Effects.h), which a front end plays on its own table; tests record
// the exact sequence of calls. Nothing here waits: a flash or a pause is asked for,
// and whoever plays it takes the time.
// Slots passed here are always 1..52: the logic checks before it asks.
// The table is only told: what it shows is kept on the board (BoardState::Shown),
// never read back from it.
#include "base/Text.h"
#include "cards/SoundId.h"
#include "cards/Ucartes.h"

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
    // Inverted for FlashHalfMs, then normal for FlashHalfMs: a refused pair.
    virtual void FlashCard(int slot, CardCode code) = 0;
    // A card the undo has just brought back: flashed as above, unless the table
    // shows its return its own way in the same time.
    virtual void PutBackCard(int slot, CardCode code) { FlashCard(slot, code); }
    // Nothing new for that long: the hint holds its pair in sight.
    virtual void Pause(int ms) = 0;

    // The status face: HappyFacePicture or SadFacePicture.
    virtual void SetFace(int picture) = 0;
    // Plays the sound effect when the sound switch is on.
    virtual void PlaySoundIfEnabled(SoundId id) = 0;
    // A modal information box: what follows waits until the player closed it.
    virtual void ShowNotice(const Text &text) = 0;

    // The long-operation bracket: controls disabled and the busy cursor, then back.
    virtual void BeginLongOperation() = 0;
    virtual void EndLongOperation() = 0;

    // The solution window, and the table taking the keyboard (F2 stops the replay there).
    virtual void ShowSolutionWindow() = 0;
    virtual void SetSolutionWindowEnabled(bool enabled) = 0;
    virtual void FocusTable() = 0;
};

// Each half of a flash: inverted, then normal.
constexpr int FlashHalfMs = 100;

struct BoardState;
// Shows or hides the sprite of slot 1..52 and keeps the board's record of it.
void ShowSlot(BoardState &board, TablePort &table, int slot, bool shown);
