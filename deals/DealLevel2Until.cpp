#include "deals/DealLevel2Until.h"
#include "deals/DealLevel2.h"
#include <variant>
#include <vector>

namespace {

// The table as it is, but the face and the sounds are kept back until Release.
class HeldFaceTable final : public TablePort {
public:
    explicit HeldFaceTable(TablePort &table) : t_(table) { }

    void Forget() { held_.clear(); }
    void Release()
    {
        for (const auto &call : held_) {
            if (const int *picture = std::get_if<int>(&call))
                t_.SetFace(*picture);
            else
                t_.PlaySoundIfEnabled(std::get<SoundId>(call));
        }
        held_.clear();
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
    void SetFace(int picture) override { held_.emplace_back(picture); }
    void PlaySoundIfEnabled(SoundId id) override { held_.emplace_back(id); }
    void ShowNotice(const QString &text) override { t_.ShowNotice(text); }
    void BeginLongOperation() override { t_.BeginLongOperation(); }
    void EndLongOperation() override { t_.EndLongOperation(); }
    void ShowSolutionWindow() override { t_.ShowSolutionWindow(); }
    void SetSolutionWindowEnabled(bool enabled) override { t_.SetSolutionWindowEnabled(enabled); }
    void FocusTable() override { t_.FocusTable(); }
    void PumpMessages() override { t_.PumpMessages(); }

private:
    TablePort &t_;
    std::vector<std::variant<int, SoundId>> held_;
};

} // namespace

int DealLevel2Until(BoardState &board, TablePort &table, const DealOnce &dealOnce, const DealTest &accept, int maxTries)
{
    if (board.SpriteCount == 0)
        return 0;
    // One bracket round all the tries: the controls come back once, with the deal that stays.
    table.BeginLongOperation();
    HeldFaceTable held(table);
    int tries = 0;
    do {
        held.Forget();
        dealOnce(board, held);
        ++tries;
    } while (tries < maxTries && !(accept && accept(board)));
    held.Release();
    table.EndLongOperation();
    return tries;
}

int DealLevel2Until(BoardState &board, TablePort &table, Random &random, Clock &clock, const DealTest &accept,
                    int maxTries)
{
    return DealLevel2Until(
        board, table, [&](BoardState &b, TablePort &t) { DealLevel2(b, t, random, clock); }, accept, maxTries);
}
