// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deals/Shuffle.h"
#include <utility>

void ShuffleDeck(BoardState &board, Random &random)
{
    random.Reseed();
    auto &deck = board.UndoCopy.nCardArray;
    for (int i = 1; i <= SlotCount; ++i)
        deck[i] = i;
    // The partner may be i itself or a position already visited: not a
    // Fisher-Yates shuffle, which is why it takes ten passes.
    for (int pass = 0; pass < 10; ++pass) {
        for (int i = 1; i <= SlotCount; ++i) {
            const int j = random.Next(SlotCount) + 1;
            std::swap(deck[i], deck[j]);
        }
    }
}
