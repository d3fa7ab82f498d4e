#include "deals/DealLevel2Until.h"
#include "deals/DealLevel2.h"
#include <variant>
#include <vector>

namespace {

// The table as it is, but the face and the sounds are kept back until Release.
class HeldFaceTable final : public ForwardingPort {
public:
    explicit HeldFaceTable(TablePort &table) : ForwardingPort(table) { }

    void Forget() { held_.clear(); }
    void Release()
    {
        for (const auto &call : held_) {
            if (const int *picture = std::get_if<int>(&call))
                Table().SetFace(*picture);
            else
                Table().PlaySoundIfEnabled(std::get<SoundId>(call));
        }
        held_.clear();
    }

    void SetFace(int picture) override { held_.emplace_back(picture); }
    void PlaySoundIfEnabled(SoundId id) override { held_.emplace_back(id); }

private:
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
