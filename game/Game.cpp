#include "game/Game.h"
#include "cards/GameStatus.h"
#include "cards/PairMoves.h"
#include "cards/UndoRestore.h"
#include "deals/DealLevel1.h"
#include "deals/DealLevel2.h"
#include "deals/DealLevel2Until.h"
#include "game/StatisticsFeed.h"
#include "persistence/FileNotices.h"
#include "persistence/GameFile.h"
#include "solution/Replay.h"
#include "solution/ResetToDeal.h"
#include "solver/Solver.h"
#include "view/TableLayout.h"
#include <QFileInfo>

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
    case GameEvent::PairRemoved: history_.Add(outcome.pair); break;
    case GameEvent::PairPutBack: history_.TakeBack(); break;
    case GameEvent::Dealt:
    case GameEvent::Reset:
    case GameEvent::Restored:
    case GameEvent::Opened: history_.Begin(Board); break;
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
    if (Board.Cgagne)
        return Finish(outcome);
    const Move pair{Board.LastMove[1], Board.LastMove[0]};
    {
        Noting noting(table_, outcome);
        UndoLastMove(Board, table_);
    }
    // The undo forgets the last move once it has put it back.
    if (pair.first != 0 && pair.second != 0 && Board.LastMove[0] == 0) {
        outcome.event = GameEvent::PairPutBack;
        outcome.pair = pair;
    }
    return Finish(outcome);
}

Outcome Game::DealLevel1()
{
    Outcome outcome;
    if (Board.SpriteCount == 0)
        return Finish(outcome);
    {
        Noting noting(table_, outcome);
        ::DealLevel1(Board, table_, random_, clock_);
    }
    outcome.event = GameEvent::Dealt;
    outcome.level = 1;
    return Finish(outcome);
}

Outcome Game::DealLevel2(bool winnableOnly)
{
    Outcome outcome;
    if (Board.SpriteCount == 0)
        return Finish(outcome);
    {
        Noting noting(table_, outcome);
        if (!winnableOnly) {
            ::DealLevel2(Board, table_, random_, clock_);
        } else {
            // A deal the solver cannot settle within a frame is passed over like a lost one.
            DealLevel2Until(
                Board, table_, random_, clock_,
                [](const BoardState &board) {
                    return Solve(PositionFromBoard(board), SolverLimits{ForegroundPositionBudget, nullptr}).verdict
                        == Verdict::Winnable;
                },
                MaxWinnableDealTries);
        }
    }
    outcome.event = GameEvent::Dealt;
    outcome.level = 2;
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
    if (!QFileInfo(path).isFile()) {
        refuse(NotFoundNotice(path));
        return result;
    }
    switch (ReadGameFile(path, Board)) {
    case GameFileContent::Game: break;
    case GameFileContent::NoBoard:
        // As an empty table, a damaged save would pass for a finished game, and the game in progress would be lost.
        refuse(NotAGameNotice(path));
        return result;
    case GameFileContent::TooLarge: refuse(TooLargeNotice(path)); return result;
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
