#include "support/Boards.h"

BoardState FreshBoard(RecordingPort &port, std::initializer_list<std::pair<int, CardCode>> cards)
{
    BoardState b;
    b.SpriteCount = 52;
    for (int s = 1; s <= SlotCount; ++s) {
        b.nCardArray[s] = s;
        port.visible[s] = true;
        port.picture[s] = s;
    }
    for (const auto &[slot, code] : cards)
        b.nCardArray[slot] = code;
    ApplyFreshDealPattern(b);
    SaveUndoCopy(b);
    return b;
}
