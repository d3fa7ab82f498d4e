#include "solution/Replay.h"
#include "cards/PairMoves.h"
#include "solution/ResetToDeal.h"
#include <algorithm>

void StopReplay(BoardState &board)
{
    if (board.ReplayRunning)
        board.ReplayRunning = 0;
}

ReplayEnd ReplaySolution(BoardState &board, TablePort &table, Clock &clock, const std::function<int()> &delaySeconds,
                         const std::function<void(int slot)> &click)
{
    if (board.ReplayRunning || !board.PartieGG)
        return ReplayEnd::Refused;

    // ResetToDeal refuses while ReplayRunning is set, so it comes before the flag.
    ResetToDeal(board, table);
    table.FocusTable(); // F2 is handled by the table's window
    bool stopped = false;
    board.ReplayRunning = 1;
    table.BeginLongOperation();
    table.SetSolutionWindowEnabled(false);

    bool first = true;
    for (int n = SlotCount; n >= 1; --n) {
        const int s = board.nSolution[n];
        // 0 marks an unused step; anything else outside 1..52 comes from a damaged
        // file, names no sprite and is skipped the same way.
        if (!IsSlot(s))
            continue;
        if (n % 2 == 1) {
            // The second card of the pair is shown selected during the delay.
            if (IsPlayingCard(board.vSolution[s]))
                table.DrawCardInverted(s, board.vSolution[s]);
            table.PlaySoundIfEnabled(SoundId::Click);
        }
        table.PumpMessages();
        if (!first) {
            const int delay =
                delaySeconds ? std::clamp(delaySeconds(), MinReplayDelay, MaxReplayDelay) : DefaultReplayDelay;
            clock.Wait(delay * 1000);
        }
        first = false;
        // Exactly a player's click: the replay does not look at what it did.
        if (click)
            click(s);
        else
            ClickCard(board, table, s);
        table.PumpMessages();
        if (!board.ReplayRunning) {
            stopped = true;
            break;
        }
        table.PumpMessages();
    }

    table.EndLongOperation();
    table.SetSolutionWindowEnabled(true);
    board.ReplayRunning = 0;
    if (!stopped)
        return ReplayEnd::Finished;
    ResetToDeal(board, table);
    return ReplayEnd::Stopped;
}
