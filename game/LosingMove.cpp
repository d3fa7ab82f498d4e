// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LosingMove.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include <vector>

// Replays the history off screen into a list where boards[k] is the board after k moves, then
// bisects that list for the first lost one. The move and its two cards are read one step earlier,
// since the cards have left the lost board itself. LosingMoveText words the result.
std::optional<LosingMove> FindLosingMove(const MoveHistory &history, const VerdictOf &verdict)
{
    // The boards along the history, from its start.
    std::vector<BoardState> boards{history.Start()};
    HeadlessTable offScreen;
    for (const Move &move : history.Moves()) {
        BoardState next = boards.back();
        ClickCard(next, offScreen, move.first);
        if (ClickCard(next, offScreen, move.second) != ClickResult::PairRemoved)
            return std::nullopt;
        boards.push_back(next);
    }
    const auto lost = [&](int k) { return verdict(boards[static_cast<std::size_t>(k)]) == Verdict::Lost; };
    const int n = static_cast<int>(history.Moves().size());
    // The last board is asked first, so a game still winnable costs one verdict.
    if (n == 0 || !lost(n) || lost(0))
        return std::nullopt;
    // Throughout, boards[winnable] is not lost and boards[lostAt] is. With 8 moves and the sixth
    // fatal, mid takes 4, 6, 5 and lostAt ends at 6.
    int winnable = 0, lostAt = n;
    while (lostAt - winnable > 1) {
        const int mid = (winnable + lostAt) / 2;
        (lost(mid) ? lostAt : winnable) = mid;
    }
    LosingMove found;
    found.number = lostAt;
    found.move = history.Moves()[static_cast<std::size_t>(lostAt - 1)];
    const BoardState &before = boards[static_cast<std::size_t>(lostAt - 1)];
    found.first = before.nCardArray[found.move.first];
    found.second = before.nCardArray[found.move.second];
    return found;
}

Text LosingMoveText(const LosingMove &losing)
{
    return Text(TEXT_NOOP("LosingMove", "La partie est perdue depuis le coup %1 (%2 et %3)."))
        .Arg(losing.number)
        .Arg(CardName(losing.first))
        .Arg(CardName(losing.second));
}
