// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Game.h"
#include "cards/GameStatus.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include "cards/UndoRestore.h"
#include "deals/DealLevel2Until.h"
#include "deals/DealNumber.h"
#include "formats/FileNotices.h"
#include "formats/GameFile.h"
#include "game/RebuiltHistory.h"
#include "game/StatisticsFeed.h"
#include "solution/ResetToDeal.h"
#include "solver/Hint.h"
#include "solver/StatusLine.h"
#include "view/TableLayout.h"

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

// A deal the solver cannot settle within a frame is passed over like a lost one.
bool Winnable(const BoardState &board)
{
    return Solve(PositionFromBoard(board), SolverLimits{ForegroundPositionBudget, nullptr}).verdict
        == Verdict::Winnable;
}

// The number a stored game says it was dealt from, when its cards agree: the deal
// made again has the same cards in the same places (those still on the table), or,
// for a level-1 game, the same solution. Anything else names another deal, as only
// a damaged or edited file can, and is dropped.
std::uint32_t CheckedDealNumber(const StoredGame &stored)
{
    if (stored.DealNumber == 0)
        return 0;
    BoardState dealt;
    HeadlessTable offScreen;
    DealByNumber(dealt, offScreen, stored.DealNumber, stored.PartieGG ? 1 : 2);
    for (int s = 1; s <= SlotCount; ++s) {
        if (stored.PartieGG) {
            if (stored.vSolution[s] != dealt.vSolution[s] || stored.nSolution[s] != dealt.nSolution[s])
                return 0;
            continue;
        }
        const CardCode code = stored.board.nCardArray[s];
        const bool gone = IsTableauSlot(s) ? code == NoCard : code == SpentReserveCard;
        if (!gone && code != dealt.nCardArray[s])
            return 0;
    }
    return stored.DealNumber;
}

} // namespace

Game::Game(Random &random, Clock &clock) : random_(random), clock_(clock) { }

// --- Queries -------------------------------------------------------------------

bool Game::Over() const { return GameOver(board_); }

bool Game::CanUndo() const
{
    if (!hasGame_ || board_.Cgagne || replay_.Active() || history_.Empty())
        return false;
    return unlimitedUndo_ || lastMoveUndoable_;
}

bool Game::CanRedo() const { return unlimitedUndo_ && !undone_.empty() && !board_.Cgagne && !replay_.Active(); }

bool Game::CanDrag(int from) const
{
    return hasGame_ && !replay_.Active() && !board_.Cgagne && CanTakeCard(board_, from);
}

bool Game::Allowed(GameCommand command) const
{
    const bool replaying = replay_.Active();
    switch (command) {
    case GameCommand::Click: return hasGame_; // the cards stay in play during the replay
    case GameCommand::Drag: return hasGame_ && !replaying && !board_.Cgagne;
    case GameCommand::Undo: return CanUndo();
    case GameCommand::Redo: return CanRedo();
    case GameCommand::DealLevel1:
    case GameCommand::DealLevel2:
    case GameCommand::DealNumbered:
    case GameCommand::DealOfTheDay:
    case GameCommand::Open: return !replaying;
    // Back to the deal from the deal itself would change nothing, yet count as help.
    case GameCommand::Restart: return hasGame_ && !replaying && !(board_.Slots() == DealSlots());
    case GameCommand::Save: return hasGame_ && !replaying;
    case GameCommand::ResetToDeal:
    case GameCommand::StartReplay: return hasGame_ && !replaying && board_.PartieGG;
    case GameCommand::StopReplay: return replaying;
    case GameCommand::Hint: return hasGame_ && !replaying && !Over();
    case GameCommand::BackToLastWinnable: {
        if (!hasGame_ || replaying || Over())
            return false;
        // Once the solver has answered: only a game lost by a move of its history has a way back.
        const std::optional<Analysis> known = KnownAnalysis();
        return !known || known->losing.has_value();
    }
    }
    return false;
}

void Game::SetUnlimitedUndo(bool on)
{
    unlimitedUndo_ = on;
    // Switched off, the undo keeps the one level it has: the last move, once.
    if (!on)
        undone_.clear();
}

// --- The end of every command ------------------------------------------------------

Outcome Game::Finish(Outcome outcome)
{
    switch (outcome.event) {
    case GameEvent::Dealt:
    case GameEvent::Reset:
    case GameEvent::Restored:
    case GameEvent::Opened:
    case GameEvent::Restarted:
    case GameEvent::ReplayStarted:
        history_.Begin(board_);
        undone_.clear();
        lastMoveUndoable_ = false;
        hasGame_ = true;
        keptSlots_ = board_.Slots();
        break;
    default: break;
    }
    CountOutcome(statistics_, outcome);
    return outcome;
}

Outcome Game::Dealt(Outcome &outcome, int level)
{
    outcome.event = GameEvent::Dealt;
    outcome.level = level;
    return Finish(std::move(outcome));
}

void Game::ClickInto(Outcome &outcome, TablePort &table, int slot)
{
    const SlotArrays before = board_.Slots();
    const ClickResult result = ClickCard(board_, table, slot);
    outcome.event = EventOf(result);
    if (result != ClickResult::PairRemoved)
        return;
    outcome.pair = {board_.LastMove[1], board_.LastMove[0]};
    outcome.pairCodes[0] = before.nCardArray[outcome.pair.first];
    outcome.pairCodes[1] = before.nCardArray[outcome.pair.second];
    history_.Add(outcome.pair, before);
    lastMoveUndoable_ = true;
    if (!redoing_)
        undone_.clear(); // a new move: what was undone cannot be played again
}

void Game::LetGoSelection(TablePort &table)
{
    if (board_.SelectionActive && IsSlot(board_.FirstSelectedSlot)) {
        table.DrawCard(board_.FirstSelectedSlot, board_.nCardArray[board_.FirstSelectedSlot]);
        ClearSelection(board_);
    }
}

// --- Play --------------------------------------------------------------------------

Outcome Game::Click(int slot)
{
    if (!Allowed(GameCommand::Click))
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    const bool wonBefore = board_.Cgagne != 0;
    ClickInto(outcome, table, slot);
    outcome.won = board_.Cgagne && !wonBefore;
    outcome.duringReplay = board_.ReplayRunning != 0;
    return Finish(std::move(outcome));
}

Outcome Game::Drag(int from, int to)
{
    if (!Allowed(GameCommand::Drag) || from == to || !CanDrag(from) || !CanDrag(to))
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    if (board_.SelectionActive && board_.FirstSelectedSlot != from)
        LetGoSelection(table);
    if (!board_.SelectionActive)
        ClickInto(outcome, table, from);
    ClickInto(outcome, table, to);
    outcome.won = board_.Cgagne != 0;
    return Finish(std::move(outcome));
}

Outcome Game::Undo()
{
    if (!Allowed(GameCommand::Undo))
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    // The undo puts back the slots the history kept from just before the move.
    const Move last = history_.Moves().back();
    board_.UndoCopy = history_.BeforeLast();
    board_.LastMove = {last.second, last.first};
    UndoLastMove(board_, table);
    outcome.event = GameEvent::PairPutBack;
    outcome.pair = last;
    history_.TakeBack();
    if (unlimitedUndo_)
        undone_.push_back(last);
    // One level: the move before this one stays, unless the undo is unlimited.
    lastMoveUndoable_ = unlimitedUndo_ && !history_.Empty();
    return Finish(std::move(outcome));
}

Outcome Game::Redo()
{
    if (!Allowed(GameCommand::Redo))
        return Refused();
    const Move move = undone_.back();
    undone_.pop_back();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    // The card selected, if any, is let go: the move is played from nothing selected.
    LetGoSelection(table);
    redoing_ = true;
    ClickInto(outcome, table, move.first);
    ClickInto(outcome, table, move.second);
    redoing_ = false;
    if (outcome.event != GameEvent::PairRemoved)
        undone_.clear(); // the table no longer takes it: nothing more to play again
    outcome.won = board_.Cgagne != 0;
    return Finish(std::move(outcome));
}

// --- Deals -------------------------------------------------------------------------

Outcome Game::DealLevel1()
{
    if (!Allowed(GameCommand::DealLevel1))
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    DealByNumber(board_, table, DrawDealNumber(random_), 1);
    return Dealt(outcome, 1);
}

Outcome Game::DealLevel2()
{
    if (!Allowed(GameCommand::DealLevel2))
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    const auto dealOnce = [this](BoardState &board, TablePort &port) {
        DealByNumber(board, port, DrawDealNumber(random_), 2);
    };
    if (winnableOnly_)
        DealLevel2Until(board_, table, dealOnce, Winnable, MaxWinnableDealTries);
    else
        dealOnce(board_, table);
    return Dealt(outcome, 2);
}

Outcome Game::DealNumbered(std::uint32_t number, int level)
{
    if (!Allowed(GameCommand::DealNumbered) || number < FirstDealNumber)
        return Refused();
    level = level == 1 ? 1 : 2;
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    DealByNumber(board_, table, number, level);
    return Dealt(outcome, level);
}

Outcome Game::DealOfTheDay()
{
    if (!Allowed(GameCommand::DealOfTheDay))
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    // The day's number, then the ones after it, until one can be won: the same
    // answer everywhere, since the solver's budget is counted, not timed.
    std::uint32_t number = DayDealNumber(clock_.Today());
    DealLevel2Until(
        board_, table,
        [&number](BoardState &board, TablePort &port) {
            DealByNumber(board, port, number, 2);
            number = number == LastDealNumber ? FirstDealNumber : number + 1;
        },
        Winnable, MaxWinnableDealTries);
    return Dealt(outcome, 2);
}

// --- Back to the deal --------------------------------------------------------------

void Game::PutOnTable(TablePort &table, const SlotArrays &target)
{
    board_.UndoCopy = target;
    board_.Cgagne = 0;
    for (int n = 1; n <= SlotCount; ++n) {
        table.BringToFront(n);
        ShowSlot(board_, table, n, false);
    }
    RestoreBoard(board_, table);
}

SlotArrays Game::DealSlots() const
{
    if (board_.PartieGG) {
        // A level-1 game's deal is its solution's cards, as dealt.
        BoardState dealt;
        dealt.nCardArray = board_.vSolution;
        ApplyFreshDealPattern(dealt);
        return dealt.Slots();
    }
    if (board_.DealNumber != 0) {
        // Made again from its number, off screen: the same cards in the same places.
        BoardState dealt;
        HeadlessTable offScreen;
        DealByNumber(dealt, offScreen, board_.DealNumber, 2);
        return dealt.Slots();
    }
    // A game kept without its number: the position its history starts at.
    return history_.Start().Slots();
}

Outcome Game::Restart()
{
    if (!Allowed(GameCommand::Restart))
        return Refused();
    const SlotArrays deal = DealSlots();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    PutOnTable(table, deal);
    outcome.event = GameEvent::Restarted;
    return Finish(std::move(outcome));
}

Outcome Game::ResetToDeal()
{
    if (!Allowed(GameCommand::ResetToDeal))
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    if (::ResetToDeal(board_, table))
        outcome.event = GameEvent::Reset;
    return Finish(std::move(outcome));
}

// --- The automatic replay ------------------------------------------------------------

Outcome Game::StartReplay()
{
    if (!Allowed(GameCommand::StartReplay))
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    outcome.replay = replay_.Start(board_, table);
    // The replay plays from the deal it has just put back.
    outcome.event = GameEvent::ReplayStarted;
    outcome.byReplay = true;
    outcome.duringReplay = true;
    if (outcome.replay == ReplayNext::Ended) {
        // Nothing to play: it ends where it began, at the deal.
        history_.Begin(board_);
        undone_.clear();
        lastMoveUndoable_ = false;
        outcome.event = GameEvent::ReplayEnded;
        outcome.duringReplay = false;
    }
    return Finish(std::move(outcome));
}

Outcome Game::ReplayStep()
{
    if (!replay_.Active())
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    const bool wonBefore = board_.Cgagne != 0;
    outcome.replay = replay_.Step(board_, table, [&](int slot) { ClickInto(outcome, table, slot); });
    outcome.byReplay = true;
    if (outcome.replay == ReplayNext::Ended) {
        outcome.event = GameEvent::ReplayEnded;
        if (replay_.End() == ReplayEnd::Stopped)
            history_.Begin(board_); // back at the deal
        // A win was counted with the step that made it.
        return Finish(std::move(outcome));
    }
    outcome.won = board_.Cgagne != 0 && !wonBefore && outcome.event == GameEvent::PairRemoved;
    outcome.duringReplay = true;
    return Finish(std::move(outcome));
}

Outcome Game::StopReplay()
{
    if (Allowed(GameCommand::StopReplay))
        ::StopReplay(board_);
    return Refused();
}

// --- The solver's help ------------------------------------------------------------------

AnalysisRequest Game::AnalysisWanted() const
{
    AnalysisRequest request;
    request.now = PositionFromBoard(board_);
    if (CanUndo()) {
        const Move &last = history_.Moves().back();
        request.beforeLastMove = PositionBeforeMove(board_, history_.BeforeLast(), {last.second, last.first});
    }
    request.history = history_;
    request.over = Over();
    return request;
}

std::optional<Analysis> Game::KnownAnalysis() const
{
    const AnalysisRequest wanted = AnalysisWanted();
    if (analysed_ && analysed_->first == wanted)
        return analysed_->second;
    return Analyse(wanted, *verdicts_, 0);
}

Outcome Game::ShowHintOf(const Analysis &analysis)
{
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    SolverResult now;
    switch (analysis.status) {
    case SolutionStatus::Winnable: now.verdict = Verdict::Winnable; break;
    case SolutionStatus::UndoWins:
    case SolutionStatus::NoSolution: now.verdict = Verdict::Lost; break;
    default: now.verdict = Verdict::Unknown; break;
    }
    if (analysis.winningPair)
        now.pairs.push_back(*analysis.winningPair);
    ShowHint(board_, table, now, analysis.beforeLastMove);
    outcome.event = GameEvent::HintShown;
    return Finish(std::move(outcome));
}

Outcome Game::Hint()
{
    if (!Allowed(GameCommand::Hint))
        return Refused();
    // A game won after asking is a helped one, whatever the hint could show.
    statistics_.HintShown();
    if (const std::optional<Analysis> known = KnownAnalysis())
        return ShowHintOf(*known);
    waiting_ = Waiting::Hint;
    waitingOn_ = PositionFromBoard(board_);
    Outcome outcome;
    outcome.event = GameEvent::Awaiting;
    return Finish(std::move(outcome));
}

Outcome Game::StepBack(const Analysis &analysis)
{
    if (!analysis.losing)
        return Refused();
    MoveHistory kept = history_;
    while (static_cast<int>(kept.Moves().size()) >= analysis.losing->number)
        kept.TakeBack();
    const std::optional<BoardState> target = ReplayHistory(kept);
    if (!target)
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    PutOnTable(table, target->Slots());
    history_ = kept;
    undone_.clear();
    lastMoveUndoable_ = !history_.Empty();
    outcome.event = GameEvent::SteppedBack;
    return Finish(std::move(outcome));
}

Outcome Game::BackToLastWinnable()
{
    if (!Allowed(GameCommand::BackToLastWinnable))
        return Refused();
    if (const std::optional<Analysis> known = KnownAnalysis())
        return StepBack(*known);
    waiting_ = Waiting::WayBack;
    waitingOn_ = PositionFromBoard(board_);
    Outcome outcome;
    outcome.event = GameEvent::Awaiting;
    return Finish(std::move(outcome));
}

Outcome Game::Analysed(const AnalysisRequest &request, const Analysis &analysis)
{
    analysed_ = std::make_pair(request, analysis);
    if (waiting_ == Waiting::Nothing)
        return Refused();
    const Waiting waiting = waiting_;
    if (!(waitingOn_ == PositionFromBoard(board_))) {
        waiting_ = Waiting::Nothing; // the table has moved on: that answer is no use any more
        return Refused();
    }
    if (!(request == AnalysisWanted()))
        return Refused(); // an answer on another table: the one asked for is still to come
    waiting_ = Waiting::Nothing;
    const bool allowed = Allowed(waiting == Waiting::Hint ? GameCommand::Hint : GameCommand::BackToLastWinnable);
    if (!allowed)
        return Refused();
    return waiting == Waiting::Hint ? ShowHintOf(analysis) : StepBack(analysis);
}

// --- Stored games ---------------------------------------------------------------------

void Game::Take(const StoredGame &stored)
{
    board_.Cgagne = stored.Cgagne;
    board_.PartieGG = stored.PartieGG;
    if (stored.PartieGG) {
        board_.vSolution = stored.vSolution;
        board_.nSolution = stored.nSolution;
    }
    board_.DealNumber = CheckedDealNumber(stored);
    board_.UndoCopy = stored.board;
}

void Game::TakeHistory(const StoredHistory &stored)
{
    RebuiltHistory rebuilt = RebuildHistory(board_, stored);
    history_ = std::move(rebuilt.history);
    lastMoveUndoable_ = rebuilt.lastMoveUndoable;
    // Switched off since, the undo keeps its one level: nothing to play again.
    undone_ = unlimitedUndo_ ? std::move(rebuilt.undone) : std::vector<Move>();
}

Outcome Game::Restore(const StoredGame &stored)
{
    if (replay_.Active())
        return Refused();
    Outcome outcome;
    EffectRecorder table(outcome.effects);
    Take(stored);
    LayoutCardSprites(board_, table);
    RestoreBoard(board_, table);
    outcome.event = GameEvent::Restored;
    outcome = Finish(std::move(outcome));
    TakeHistory(stored.history);
    return outcome;
}

Game::OpenResult Game::Open(const std::string &path, const LoadedFile &file)
{
    OpenResult result;
    if (!Allowed(GameCommand::Open)) {
        result.outcome = Refused();
        return result;
    }
    Outcome &outcome = result.outcome;
    EffectRecorder table(outcome.effects);
    // A file with no board is refused too: as an empty table, a damaged save would
    // pass for a finished game, and the game in progress would be lost.
    StoredGame stored;
    const GameFileContent content = ReadGame(file, &stored);
    if (content != GameFileContent::Game) {
        table.PlaySoundIfEnabled(SoundId::Click);
        result.refusal = GameFileRefusal(path, content);
        outcome = Finish(std::move(outcome));
        return result;
    }
    currentFile_ = path;
    Take(stored);
    for (int n = 1; n <= SlotCount; ++n) {
        table.BringToFront(n);
        ShowSlot(board_, table, n, false);
    }
    RestoreBoard(board_, table);
    outcome.event = GameEvent::Opened;
    outcome.level = board_.PartieGG ? 1 : 2;
    outcome = Finish(std::move(outcome));
    TakeHistory(stored.history);
    return result;
}

StoredGame Game::Stored() const
{
    StoredGame stored;
    stored.Cgagne = board_.Cgagne;
    stored.PartieGG = board_.PartieGG;
    stored.DealNumber = board_.DealNumber;
    stored.board = board_.Slots();
    stored.vSolution = board_.vSolution;
    stored.nSolution = board_.nSolution;
    stored.history = HistoryToStore(history_, lastMoveUndoable_, unlimitedUndo_, undone_);
    return stored;
}

std::string Game::SaveBytes(std::string_view existing) const
{
    IniText ini(existing);
    WriteGame(ini, Stored());
    return ini.Content();
}

void Game::Saved(const std::string &path)
{
    currentFile_ = path;
    keptSlots_ = board_.Slots();
}

bool Game::UnsavedProgress() const { return hasGame_ && !Over() && !(board_.Slots() == keptSlots_); }
