#pragma once
// A table with no window, for work done away from the screen (the command line,
// the benchmarks): it draws nothing and keeps only what the rules read back,
// the sprites' visibility. Every sprite starts hidden, as before a restore.
#include "cards/TablePort.h"
#include <array>

class HeadlessTable final : public TablePort {
public:
    bool SpriteVisible(int slot) const override { return IsSlot(slot) && visible_[static_cast<std::size_t>(slot)]; }
    void ShowSprite(int slot, bool visible) override
    {
        if (IsSlot(slot))
            visible_[static_cast<std::size_t>(slot)] = visible;
    }
    void PlaceSprite(int, int, int, int, int) override { }
    void BringToFront(int) override { }
    void LoadCardPicture(int, CardCode) override { }
    void DrawCard(int, CardCode) override { }
    void DrawCardInverted(int, CardCode) override { }
    void FlashCard(int, CardCode) override { }
    void SetFace(int) override { }
    void PlaySoundIfEnabled(SoundId) override { }
    void ShowNotice(const QString &) override { }
    void BeginLongOperation() override { }
    void EndLongOperation() override { }
    void ShowSolutionWindow() override { }
    void SetSolutionWindowEnabled(bool) override { }
    void FocusTable() override { }
    void PumpMessages() override { }

private:
    std::array<bool, SlotCount + 1> visible_{};
};
