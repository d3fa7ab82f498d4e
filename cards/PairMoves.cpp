// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/PairMoves.h"
#include "cards/GameStatus.h"
#include <cassert>

namespace {

enum class Outcome { Deselect, Reject, Pair };

void RejectPair(BoardState &board, TablePort &table, int t, int f)
{
    // A flash ends on the normal picture, which also takes away the inversion of f, so clearing
    // the selection needs no redraw.
    table.FlashCard(t, board.nCardArray[t]);
    table.FlashCard(f, board.nCardArray[f]);
    ClearSelection(board);
    table.PlaySoundIfEnabled(SoundId::NoPair);
}

void RemoveTableauCard(BoardState &board, TablePort &table, int s)
{
    assert(IsTableauSlot(s));
    ShowSlot(board, table, s, false);
    board.sCVisible[s] = 0;
    board.nCardArray[s] = 0;
    board.sCarteLibre[s] = 0;
    // The slot above was covered by this card and becomes free: removing slot 6 frees slot 5. The
    // top of a column has none above it, and s - 1 would belong to the column before.
    if (!IsColumnTop(s))
        board.sCarteLibre[s - 1] = 1;
}

void SpendReserveCard(BoardState &board, TablePort &table, int s)
{
    assert(IsReserveSlot(s));
    // A spent reserve slot is not emptied: it holds a marker code, is drawn with it and stays in
    // sight, so the visible flags are left alone.
    board.nCardArray[s] = SpentReserveCard;
    table.DrawCard(s, SpentReserveCard);
    board.sCarteLibre[s] = 0;
}

void FinishPairMove(BoardState &board, TablePort &table)
{
    // Needs both cards off the board already, as the test reads the codes.
    board.Cgagne = AllTableauCleared(board) ? 1 : 0;
    if (board.Cgagne) {
        // A win skips the status face: with the tableau empty no pair can be found, so
        // UpdateStatusFace would show the sad face and ask for the stuck sound.
        table.PlaySoundIfEnabled(SoundId::Won);
        table.ShowNotice(WonNoticeText());
    } else {
        UpdateStatusFace(board, table);
    }
}

void Deselect(BoardState &board, TablePort &table, int t)
{
    ClearSelection(board);
    table.DrawCard(t, board.nCardArray[t]);
}

void RemovePair(BoardState &board, TablePort &table, int t, int f)
{
    // Must come before the first removal, or the undo would restore a half-made move. It
    // overwrites the previous copy, so one move can be undone.
    SaveUndoCopy(board);
    board.LastMove = {t, f};
    // SecondClick refuses two reserve cards, so in the other two branches exactly one card is from
    // the reserve.
    if (IsTableauSlot(t) && IsTableauSlot(f)) {
        RemoveTableauCard(board, table, f);
        RemoveTableauCard(board, table, t);
    } else if (IsReserveSlot(t)) {
        RemoveTableauCard(board, table, f);
        SpendReserveCard(board, table, t);
    } else {
        RemoveTableauCard(board, table, t);
        SpendReserveCard(board, table, f);
    }
    ClearSelection(board);
    FinishPairMove(board, table);
}

// The second-click table: t clicked now, f selected before.
Outcome SecondClick(const BoardState &board, int t, int f)
{
    const bool sameRank = CardRank(board.nCardArray[t]) == CardRank(board.nCardArray[f]);
    if (IsReserveSlot(t) && IsReserveSlot(f))
        return t == f ? Outcome::Deselect : Outcome::Reject; // two reserve cards never pair
    // Has to precede the rank result: a card matches its own rank and would otherwise be paired
    // with itself.
    if (t == f)
        return Outcome::Deselect;
    return sameRank ? Outcome::Pair : Outcome::Reject;
}

} // namespace

Text WonNoticeText() { return TEXT_NOOP("PairMoves", "Bravo, vous avez gagné !"); }

ClickResult ClickCard(BoardState &board, TablePort &table, int t)
{
    if (!IsSlot(t))
        return ClickResult::Ignored;
    if (board.Cgagne)
        return ClickResult::Ignored;
    // A refused click leaves an earlier selection as it was.
    if (!CanTakeCard(board, t)) {
        table.PlaySoundIfEnabled(SoundId::Click);
        return ClickResult::NotFree;
    }
    if (!board.SelectionActive) {
        board.SelectionActive = 1;
        board.FirstSelectedSlot = t;
        table.DrawCardInverted(t, board.nCardArray[t]);
        board.HighlightedSlot = t;
        return ClickResult::Selected;
    }
    const int f = board.FirstSelectedSlot;
    if (!IsSlot(f) || !IsPlayingCard(board.nCardArray[f])) {
        // A selection that names no card cannot come from play; drop it and start over from t.
        ClearSelection(board);
        // Recurses once at most: the selection is now off and t has passed the test above, so the
        // call ends by selecting t.
        return ClickCard(board, table, t);
    }
    switch (SecondClick(board, t, f)) {
    case Outcome::Deselect: Deselect(board, table, t); return ClickResult::Deselected;
    case Outcome::Reject: RejectPair(board, table, t, f); return ClickResult::PairRefused;
    case Outcome::Pair: RemovePair(board, table, t, f); return ClickResult::PairRemoved;
    }
    return ClickResult::Ignored;
}
