#pragma once
// A table that records every call the logic makes, in order, as short strings:
// "show 12 1", "place 12 50 160 71 96", "front 12", "load 12 5", "draw 12 5",
// "inverted 12 5", "flash 12 5", "face 1001", "sound 2", "notice <text>",
// "begin", "end", "solution", "solution-enabled 0", "focus", "pump".
#include "cards/TablePort.h"
#include <QStringList>
#include <array>
#include <functional>

class RecordingPort : public TablePort {
public:
    QStringList calls;
    std::array<CardCode, SlotCount + 1> picture{}; // last code drawn on each sprite
    std::array<bool, SlotCount + 1> inverted{};    // drawn inverted last
    int face = 0;
    // Called at each PumpMessages, for tests that act "during" a replay.
    std::function<void()> onPump;
    // Called at each ShowNotice (the notice is modal: the logic waits inside it).
    std::function<void(const QString &)> onNotice;

    void ShowSprite(int slot, bool v) override;
    void PlaceSprite(int slot, int left, int top, int width, int height) override;
    void BringToFront(int slot) override;
    void LoadCardPicture(int slot, CardCode code) override;
    void DrawCard(int slot, CardCode code) override;
    void DrawCardInverted(int slot, CardCode code) override;
    void FlashCard(int slot, CardCode code) override;
    void SetFace(int pic) override;
    void PlaySoundIfEnabled(SoundId id) override;
    void ShowNotice(const QString &text) override;
    void BeginLongOperation() override;
    void EndLongOperation() override;
    void ShowSolutionWindow() override;
    void SetSolutionWindowEnabled(bool enabled) override;
    void FocusTable() override;
    void PumpMessages() override;

    // Calls starting with one of the prefixes, e.g. only {"flash", "sound"}.
    QStringList Only(const QStringList &prefixes) const;
    void Clear() { calls.clear(); }
};
