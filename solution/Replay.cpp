// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/Replay.h"
#include "cards/PairMoves.h"
#include "solution/ResetToDeal.h"

void StopReplay(BoardState &board)
{
    if (board.ReplayRunning)
        board.ReplayRunning = 0;
}

int ReplaySteps::NextStep(const BoardState &board, int from)
{
    // 0 marks an unused step; anything else outside 1..52 comes from a damaged
    // file, names no sprite and is skipped the same way.
    for (int n = from; n >= 1; --n)
        if (IsSlot(board.nSolution[n]))
            return n;
    return 0;
}

ReplayNext ReplaySteps::Start(BoardState &board, TablePort &table)
{
    // A replay under way goes on as it was: this start changes nothing and asks for nothing.
    if (active_)
        return ReplayNext::None;
    if (board.ReplayRunning || !board.PartieGG) {
        end_ = ReplayEnd::Refused;
        return ReplayNext::Ended;
    }
    // ResetToDeal refuses while ReplayRunning is set, so it comes before the flag.
    ResetToDeal(board, table);
    table.FocusTable(); // F2 is handled by the table's window
    board.ReplayRunning = 1;
    table.BeginLongOperation();
    table.SetSolutionWindowEnabled(false);
    active_ = true;
    first_ = true;
    clickDue_ = false;
    step_ = NextStep(board, SlotCount);
    if (step_ == 0)
        return Finish(board, table, ReplayEnd::Finished);
    return Announce(board, table);
}

ReplayNext ReplaySteps::Announce(BoardState &board, TablePort &table)
{
    const int s = board.nSolution[step_];
    if (step_ % 2 == 1) {
        // The second card of the pair is shown selected during the delay.
        if (IsPlayingCard(board.vSolution[s]))
            table.DrawCardInverted(s, board.vSolution[s]);
        table.PlaySoundIfEnabled(SoundId::Click);
    }
    clickDue_ = true;
    const bool wait = !first_;
    first_ = false;
    return wait ? ReplayNext::AfterDelay : ReplayNext::AtOnce;
}

ReplayNext ReplaySteps::Step(BoardState &board, TablePort &table, const std::function<void(int slot)> &click)
{
    if (!active_)
        return ReplayNext::Ended;
    if (clickDue_) {
        clickDue_ = false;
        // Exactly a player's click: the replay does not look at what it did.
        const int s = board.nSolution[step_];
        if (click)
            click(s);
        else
            ClickCard(board, table, s);
        step_ = NextStep(board, step_ - 1);
        // The input that waited meanwhile comes first: a stop asked for then ends the replay here.
        return ReplayNext::AtOnce;
    }
    if (!board.ReplayRunning)
        return Finish(board, table, ReplayEnd::Stopped);
    if (step_ == 0)
        return Finish(board, table, ReplayEnd::Finished);
    return Announce(board, table);
}

ReplayNext ReplaySteps::Finish(BoardState &board, TablePort &table, ReplayEnd end)
{
    table.EndLongOperation();
    table.SetSolutionWindowEnabled(true);
    board.ReplayRunning = 0;
    active_ = false;
    clickDue_ = false;
    end_ = end;
    if (end == ReplayEnd::Stopped)
        ResetToDeal(board, table);
    return ReplayNext::Ended;
}
