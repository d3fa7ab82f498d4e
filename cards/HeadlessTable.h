// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table with no window, for work done away from the screen (the solver's boards,
// the command line, the benchmarks): it draws nothing. What is shown is kept on the board.
#include "cards/TablePort.h"

class HeadlessTable final : public TablePort {
public:
    void ShowSprite(int, bool) override { }
    void PlaceSprite(int, int, int, int, int) override { }
    void BringToFront(int) override { }
    void LoadCardPicture(int, CardCode) override { }
    void DrawCard(int, CardCode) override { }
    void DrawCardInverted(int, CardCode) override { }
    void FlashCard(int, CardCode) override { }
    void Pause(int) override { }
    void SetFace(int) override { }
    void PlaySoundIfEnabled(SoundId) override { }
    void ShowNotice(const Text &) override { }
    void BeginLongOperation() override { }
    void EndLongOperation() override { }
    void ShowSolutionWindow() override { }
    void SetSolutionWindowEnabled(bool) override { }
    void FocusTable() override { }
};
