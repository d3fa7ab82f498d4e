#include "game/Game.h"
#include "cards/GameStatus.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include "cards/UndoRestore.h"
#include "deals/DealLevel1.h"
#include "deals/DealLevel2.h"
#include "deals/DealLevel2Until.h"
#include "deals/DealNumber.h"
#include "game/StatisticsFeed.h"
#include "persistence/FileNotices.h"
#include "persistence/GameFile.h"
#include "solution/Replay.h"
#include "solution/ResetToDeal.h"
#include "solver/Solver.h"
#include "view/TableLayout.h"

// While it lives, what the table is asked for goes into one outcome; a command
// inside another (a step of the replay) notes its own, then gives the table back.
class Game::Noting {
public:
    Noting(OutcomeTable &table, Outcome &outcome) : table_(table), previous_(table.NoteInto(&outcome)) { }
    ~Noting() { table_.NoteInto(previous_); }
    Noting(const Noting &) = delete;
    Noting &operator=(const Noting &) = delete;

private:
    OutcomeTable &table_;
    Outcome *previous_;
};

namespace {

GameEvent EventOf(ClickResult result)
{
    switch (result) {
    case ClickResult::Ignored: return GameEvent::None;
    case ClickResult::NotFree: return GameEvent::NotFree;
    case ClickResult::Selected: return GameEvent::Selected;
    case ClickResult::Deselected: return GameEvent::Deselected;
    case ClickResult::PairRefused: return GameEvent::PairRefused;
    case ClickResult::PairRemoved: return GameEvent::PairRemoved;
    }
    return GameEvent::None;
}
} // namespace

Game::Game(TablePort &table, Random &random, Clock &clock) : table_(table), random_(random), clock_(clock) { }

Outcome Game::Finish(Outcome outcome)
{
    switch (outcome.event) {
    case GameEvent::PairRemoved:
        history_.Add(outcome.pair);
        if (!redoing_)
            undone_.clear(); // a new move: what was undone cannot be played again
        break;
    case GameEvent::Dealt:
    case GameEvent::Reset:
    case GameEvent::Restored:
    case GameEvent::Opened:
    case GameEvent::Restarted:
        history_.Begin(Board);
        undone_.clear();
        break;
    default: break;
    }
    CountOutcome(Statistics, outcome);
    if (observer)
        observer(outcome);
    return outcome;
}

Outcome Game::Click(int slot)
{
    const bool wonBefore = Board.Cgagne != 0;
    Outcome outcome;
    {
        Noting noting(table_, outcome);
        outcome.event = EventOf(ClickCard(Board, table_, slot));
    }
    if (outcome.event == GameEvent::PairRemoved)
        outcome.pair = {Board.LastMove[1], Board.LastMove[0]};
    outcome.won = Board.Cgagne && !wonBefore;
    outcome.duringReplay = Board.ReplayRunning != 0;
    return Finish(outcome);
}

Outcome Game::Undo()
{
    Outcome outcome;
    if (Board.Cgagne || Board.ReplayRunning)
        return Finish(outcome);
    if (unlimitedUndo)
        PrepareUndoOfLastMove();
    const Move pair{Board.LastMove[1], Board.LastMove[0]};
    {
        Noting noting(table_, outcome);
        UndoLastMove(Board, table_);
    }
    // The undo forgets the last move once it has put it back.
    if (pair.first != 0 && pair.second != 0 && Board.LastMove[0] == 0) {
        outcome.event = GameEvent::PairPutBack;
        outcome.pair = pair;
        history_.TakeBack();
        if (unlimitedUndo) {
            undone_.push_back(pair);
            PrepareUndoOfLastMove();
        }
    }
    return Finish(outcome);
}

void Game::PrepareUndoOfLastMove()
{
    if (history_.Moves().empty())
        return;
    MoveHistory before = history_;
    before.TakeBack();
    const std::optional<BoardState> previous = ReplayHistory(before);
    if (!previous)
        return;
    const Move &last = history_.Moves().back();
    Board.UndoCopy = previous->Slots();
    Board.LastMove = {last.second, last.first};
}

Outcome Game::Redo()
{
    if (!unlimitedUndo || undone_.empty() || Board.Cgagne || Board.ReplayRunning)
        return Finish(Outcome{});
    const Move move = undone_.back();
    undone_.pop_back();
    // The card selected, if any, is let go: the move is played from nothing selected.
    if (Board.SelectionActive && IsSlot(Board.FirstSelectedSlot)) {
        table_.DrawCard(Board.FirstSelectedSlot, Board.nCardArray[Board.FirstSelectedSlot]);
        ClearSelection(Board);
    }
    redoing_ = true;
    Click(move.first);
    Outcome played = Click(move.second);
    redoing_ = false;
    if (played.event != GameEvent::PairRemoved)
        undone_.clear(); // the table no longer takes it: nothing more to play again
    return played;
}

bool Game::CanUndo() const
{
    if (Board.Cgagne || Board.ReplayRunning)
        return false;
    if (unlimitedUndo)
        return !history_.Moves().empty();
    return Board.LastMove[0] != 0 && Board.LastMove[1] != 0;
}

bool Game::CanRedo() const { return unlimitedUndo && !undone_.empty() && !Board.Cgagne && !Board.ReplayRunning; }

Outcome Game::Dealt(Outcome &outcome, int level)
{
    outcome.event = GameEvent::Dealt;
    outcome.level = level;
    return Finish(outcome);
}

Outcome Game::DealLevel1()
{
    Outcome outcome;
    if (Board.SpriteCount == 0)
        return Finish(outcome);
    {
        Noting noting(table_, outcome);
        DealByNumber(Board, table_, DrawDealNumber(random_), 1);
    }
    return Dealt(outcome, 1);
}

namespace {
// A deal the solver cannot settle within a frame is passed over like a lost one.
bool Winnable(const BoardState &board)
{
    return Solve(PositionFromBoard(board), SolverLimits{ForegroundPositionBudget, nullptr}).verdict
        == Verdict::Winnable;
}
} // namespace

Outcome Game::DealLevel2(bool winnableOnly)
{
    Outcome outcome;
    if (Board.SpriteCount == 0)
        return Finish(outcome);
    {
        Noting noting(table_, outcome);
        const auto dealOnce = [this](BoardState &board, TablePort &table) {
            DealByNumber(board, table, DrawDealNumber(random_), 2);
        };
        if (winnableOnly)
            DealLevel2Until(Board, table_, dealOnce, Winnable, MaxWinnableDealTries);
        else
            dealOnce(Board, table_);
    }
    return Dealt(outcome, 2);
}

Outcome Game::DealNumbered(std::uint32_t number, int level)
{
    Outcome outcome;
    if (Board.SpriteCount == 0 || number < FirstDealNumber || Board.ReplayRunning)
        return Finish(outcome);
    level = level == 1 ? 1 : 2;
    {
        Noting noting(table_, outcome);
        DealByNumber(Board, table_, number, level);
    }
    return Dealt(outcome, level);
}

Outcome Game::DealOfTheDay(const QDate &date)
{
    Outcome outcome;
    if (Board.SpriteCount == 0 || Board.ReplayRunning)
        return Finish(outcome);
    {
        Noting noting(table_, outcome);
        // The day's number, then the ones after it, until one can be won: the same
        // answer everywhere, since the solver's budget is counted, not timed.
        std::uint32_t number = DayDealNumber(date);
        DealLevel2Until(
            Board, table_,
            [&number](BoardState &board, TablePort &table) {
                DealByNumber(board, table, number, 2);
                number = number == LastDealNumber ? FirstDealNumber : number + 1;
            },
            Winnable, MaxWinnableDealTries);
    }
    return Dealt(outcome, 2);
}

void Game::PutOnTable(const SlotArrays &target)
{
    Board.UndoCopy = target;
    Board.Cgagne = 0;
    for (int n = 1; n <= SlotCount; ++n) {
        table_.BringToFront(n);
        ShowSlot(Board, table_, n, false);
    }
    RestoreBoard(Board, table_);
}

Outcome Game::Restart()
{
    Outcome outcome;
    if (Board.ReplayRunning || Board.SpriteCount == 0)
        return Finish(outcome);
    SlotArrays deal;
    if (Board.PartieGG) {
        // A level-1 game's deal is its solution's cards, as dealt.
        BoardState dealt;
        dealt.nCardArray = Board.vSolution;
        ApplyFreshDealPattern(dealt);
        deal = dealt.Slots();
    } else if (Board.DealNumber != 0) {
        // Made again from its number, off screen: the same cards in the same places.
        BoardState dealt;
        dealt.SpriteCount = SlotCount;
        HeadlessTable offScreen;
        DealByNumber(dealt, offScreen, Board.DealNumber, 2);
        deal = dealt.Slots();
    } else {
        // A game kept without its number: the position it was brought back at.
        deal = history_.Start().Slots();
    }
    {
        Noting noting(table_, outcome);
        PutOnTable(deal);
    }
    outcome.event = GameEvent::Restarted;
    return Finish(outcome);
}
Outcome Game::ResetToDeal()
{
    Outcome outcome;
    {
        Noting noting(table_, outcome);
        if (::ResetToDeal(Board, table_))
            outcome.event = GameEvent::Reset;
    }
    return Finish(outcome);
}

Outcome Game::RestoreStored()
{
    Outcome outcome;
    {
        Noting noting(table_, outcome);
        LayoutCardSprites(Board, table_);
        RestoreBoard(Board, table_);
    }
    outcome.event = GameEvent::Restored;
    return Finish(outcome);
}

Outcome Game::Replay(const std::function<int()> &delaySeconds)
{
    Outcome outcome;
    ReplayEnd end = ReplayEnd::Refused;
    {
        Noting noting(table_, outcome);
        bool first = true;
        end = ReplaySolution(Board, table_, clock_, delaySeconds, [this, &first](int slot) {
            // The replay starts from the deal it has just put back.
            if (first)
                history_.Begin(Board);
            first = false;
            Outcome step;
            {
                Noting stepNoting(table_, step);
                step.event = EventOf(ClickCard(Board, table_, slot));
            }
            if (step.event == GameEvent::PairRemoved)
                step.pair = {Board.LastMove[1], Board.LastMove[0]};
            step.won = Board.Cgagne != 0 && step.event == GameEvent::PairRemoved;
            step.byReplay = true;
            step.duringReplay = true;
            Finish(step);
        });
    }
    if (end == ReplayEnd::Refused)
        return Finish(outcome);
    if (end == ReplayEnd::Stopped)
        history_.Begin(Board); // back at the deal
    outcome.event = GameEvent::ReplayEnded;
    outcome.byReplay = true;
    // A win was counted with the step that made it.
    return Finish(outcome);
}

void Game::StopReplay() { ::StopReplay(Board); }

std::optional<LosingMove> Game::FindLosingMove(long positionBudget) const
{
    return ::FindLosingMove(history_, [positionBudget](const BoardState &board) {
        return Solve(PositionFromBoard(board), SolverLimits{positionBudget, nullptr}).verdict;
    });
}

Outcome Game::BackToLastWinnable()
{
    Outcome outcome;
    if (Board.ReplayRunning)
        return Finish(outcome);
    const std::optional<LosingMove> losing = FindLosingMove();
    if (!losing)
        return Finish(outcome);
    MoveHistory kept = history_;
    while (static_cast<int>(kept.Moves().size()) >= losing->number)
        kept.TakeBack();
    const std::optional<BoardState> target = ReplayHistory(kept);
    if (!target)
        return Finish(outcome);
    {
        Noting noting(table_, outcome);
        PutOnTable(target->Slots());
    }
    history_ = kept;
    undone_.clear();
    outcome.event = GameEvent::SteppedBack;
    return Finish(outcome);
}

bool Game::CanDrag(int from) const
{
    return !Board.ReplayRunning && !Board.Cgagne && IsSlot(from) && SlotShown(Board, from) && Board.sCarteLibre[from]
        && IsPlayingCard(Board.nCardArray[from]);
}

Outcome Game::Drag(int from, int to)
{
    if (from == to || !CanDrag(from) || !CanDrag(to))
        return Finish(Outcome{});
    if (Board.SelectionActive && Board.FirstSelectedSlot != from && IsSlot(Board.FirstSelectedSlot)) {
        table_.DrawCard(Board.FirstSelectedSlot, Board.nCardArray[Board.FirstSelectedSlot]);
        ClearSelection(Board);
    }
    if (!Board.SelectionActive)
        Click(from);
    return Click(to);
}

void Game::HintAsked()
{
    // A game won after asking is a helped one, whatever the hint could show.
    if (!Board.ReplayRunning && !Board.Cgagne)
        Statistics.HintShown();
}

Game::OpenResult Game::Open(const QString &path)
{
    OpenResult result;
    Outcome &outcome = result.outcome;
    Noting noting(table_, outcome);
    const auto refuse = [&](const QString &notice) {
        table_.PlaySoundIfEnabled(SoundId::Click);
        result.refusal = notice;
    };
    // Read once, without waiting on what lies there: a file swapped for a FIFO after
    // a look at it would hold the table in open() for good. A file with no board is
    // refused too: as an empty table, a damaged save would pass for a finished game,
    // and the game in progress would be lost.
    const GameFileContent content = ReadGameFile(path, Board);
    if (content != GameFileContent::Game) {
        refuse(GameFileRefusal(path, content));
        return result;
    }
    Board.CurrentGameFile = path;
    for (int n = 1; n <= SlotCount; ++n) {
        table_.BringToFront(n);
        ShowSlot(Board, table_, n, false);
    }
    RestoreBoard(Board, table_);
    outcome.event = GameEvent::Opened;
    outcome.level = Board.PartieGG ? 1 : 2;
    result.outcome = Finish(outcome);
    return result;
}
