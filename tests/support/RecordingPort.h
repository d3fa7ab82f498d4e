// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table that records every call the rules make, in order, as short strings:
// "show 12 1", "place 12 50 160 71 96", "front 12", "load 12 5", "draw 12 5",
// "inverted 12 5", "flash 12 5", "putback 12 5", "pause 1000", "face 1001",
// "sound 2", "notice <French text>", "begin", "end", "solution",
// "solution-enabled 0", "focus". Standard C++ alone: the core's tests use it.
#include "cards/Effects.h"
#include "cards/TablePort.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

using Calls = std::vector<std::string>;

class RecordingPort : public TablePort {
public:
    Calls calls;
    std::array<CardCode, SlotCount + 1> picture{}; // last code drawn on each sprite
    std::array<bool, SlotCount + 1> inverted{};    // drawn inverted last
    int face = 0;
    // Called at each ShowNotice, with its French.
    std::function<void(const std::string &)> onNotice;

    void ShowSprite(int slot, bool v) override;
    void PlaceSprite(int slot, int left, int top, int width, int height) override;
    void BringToFront(int slot) override;
    void LoadCardPicture(int slot, CardCode code) override;
    void DrawCard(int slot, CardCode code) override;
    void DrawCardInverted(int slot, CardCode code) override;
    void FlashCard(int slot, CardCode code) override;
    void PutBackCard(int slot, CardCode code) override;
    void Pause(int ms) override;
    void SetFace(int pic) override;
    void PlaySoundIfEnabled(SoundId id) override;
    void ShowNotice(const Text &text) override;
    void BeginLongOperation() override;
    void EndLongOperation() override;
    void ShowSolutionWindow() override;
    void SetSolutionWindowEnabled(bool enabled) override;
    void FocusTable() override;

    // Calls starting with one of the prefixes, e.g. only {"flash", "sound"}.
    Calls Only(const Calls &prefixes) const;
    // How many calls are exactly `call`.
    int Count(const std::string &call) const;
    void Clear() { calls.clear(); }
};

// The calls an outcome's effects stand for, as the recording port writes them.
Calls CallsOf(const std::vector<Effect> &effects);
// The calls starting with one of the prefixes.
Calls OnlyCalls(const Calls &calls, const Calls &prefixes);
