// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deals/DealLevel2Until.h"
#include "cards/Effects.h"
#include "deals/DealLevel2.h"
#include <vector>

int DealLevel2Until(BoardState &board, TablePort &table, const DealOnce &dealOnce, const DealTest &accept, int maxTries)
{
    // One bracket round all the tries: the controls come back once, with the deal that stays.
    table.BeginLongOperation();
    // Each try is kept aside; only the one that stays reaches the table, its face and
    // sound after all its cards.
    std::vector<Effect> dealt;
    int tries = 0;
    do {
        dealt.clear();
        EffectRecorder aside(dealt);
        dealOnce(board, aside);
        ++tries;
    } while (tries < maxTries && !(accept && accept(board)));
    std::vector<Effect> held;
    for (Effect &e : dealt) {
        if (e.kind == EffectKind::Face || e.kind == EffectKind::Sound)
            held.push_back(std::move(e));
        else
            PlayEffect(e, table);
    }
    PlayEffects(held, table);
    table.EndLongOperation();
    return tries;
}

int DealLevel2Until(BoardState &board, TablePort &table, Random &random, Clock &clock, const DealTest &accept,
                    int maxTries)
{
    return DealLevel2Until(
        board, table, [&](BoardState &b, TablePort &t) { DealLevel2(b, t, random, clock); }, accept, maxTries);
}
