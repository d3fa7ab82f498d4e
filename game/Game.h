// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (game/: a game being played, the standard library alone).
// One game on one table, and its one owner: the board and what the table shows of
// it, the history of its moves, the statistics, the options and the file it came
// from. Every command returns what it did (Outcome) with its effects as data, in
// order, for the front end to play; nothing here waits or calls back. Every command
// is guarded here, once, the same way in every state (Allowed), and the state is
// read only through the queries.
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "deals/Random.h"
#include "formats/StoredGame.h"
#include "game/LosingMove.h"
#include "game/MoveHistory.h"
#include "game/Outcome.h"
#include "game/PositionAnalysis.h"
#include "solution/Replay.h"
#include "solver/Solver.h"
#include "stats/GameStatistics.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// With "Donnes gagnables seulement": deals tried before the last one is kept whatever
// it is (about one deal in two can be won).
constexpr int MaxWinnableDealTries = 200;

enum class GameCommand {
    Click,
    Drag,
    Undo,
    Redo,
    DealLevel1,
    DealLevel2,
    DealNumbered,
    DealOfTheDay,
    Restart,
    ResetToDeal,
    StartReplay,
    StopReplay,
    Hint,
    BackToLastWinnable,
    Open,
    Save,
};

class Game {
public:
    Game(Random &random, Clock &clock);

    // --- The state, read only -------------------------------------------------
    const BoardState &Board() const { return board_; }
    const GameStatistics &Statistics() const { return statistics_; }
    const MoveHistory &History() const { return history_; }
    // A game is on the table: a deal, a stored game brought back or a file opened.
    bool HasGame() const { return hasGame_; }
    bool Won() const { return board_.Cgagne != 0; }
    // Won, or the tableau already clear (a stored game can say it is not won and have none left).
    bool Over() const;
    // A level-1 game: its solution is known and can be shown and replayed.
    bool SolutionKnown() const { return board_.PartieGG != 0; }
    // The automatic replay's steps are still coming (from StartReplay to its end).
    bool ReplayRunning() const { return replay_.Active(); }
    bool CanUndo() const;
    bool CanRedo() const;
    // Whether a drag may start from that slot: a card that can be taken, no replay, no win.
    bool CanDrag(int from) const;
    // Whether the command would act now; refused, it returns an outcome with no event.
    bool Allowed(GameCommand command) const;
    // The number the deal was made from; 0 when not known.
    std::uint32_t DealNumber() const { return board_.DealNumber; }
    // The game file last opened or saved (as the front end names it); empty when none.
    const std::string &CurrentFile() const { return currentFile_; }
    // A game in progress that a quit would lose: not won, and its table changed since it
    // was dealt, put back at its deal, brought back, opened or last saved (a pair taken
    // back to where it was kept changes nothing).
    bool UnsavedProgress() const;

    // --- Options ------------------------------------------------------------------
    // "Annulations illimitées": the undo steps back through the whole game, and the
    // moves undone can be played again. Off, the undo is the one level it always was.
    bool UnlimitedUndo() const { return unlimitedUndo_; }
    void SetUnlimitedUndo(bool on);
    // "Donnes gagnables seulement": level-2 deals dealt again, up to
    // MaxWinnableDealTries, until the solver says the deal can be won.
    bool WinnableOnly() const { return winnableOnly_; }
    void SetWinnableOnly(bool on) { winnableOnly_ = on; }

    // --- Commands -------------------------------------------------------------------
    // A click on a card (its slot). Cards stay playable during the replay.
    Outcome Click(int slot);
    // A free card dragged onto another card (its slot; 0 for no card): played as
    // the two clicks it stands for, refusals included, from nothing selected (a card
    // selected before is let go, unless it is the one dragged). A drop on no card,
    // on the card itself, or on a card that cannot be taken changes nothing.
    Outcome Drag(int from, int to);
    // The last pair put back; with unlimited undo, as far back as the game goes.
    Outcome Undo();
    // With unlimited undo: the last move undone played again; refused once a new move was made.
    Outcome Redo();
    // A new deal, its number drawn at random.
    Outcome DealLevel1();
    Outcome DealLevel2();
    // The deal of that number, at level 1 or 2 (any other level reads as 2).
    Outcome DealNumbered(std::uint32_t number, int level);
    // The deal of the day: level 2, winnable, its number from the clock's date alone.
    Outcome DealOfTheDay();
    // Any game back to its deal; neither a new game nor a loss for the statistics.
    // Refused on the deal itself: there is nothing to take back.
    Outcome Restart();
    // A level-1 game back to its deal, with the solution window.
    Outcome ResetToDeal();
    // The automatic replay of a level-1 solution: back to the deal, then step after
    // step (ReplayStep) as each outcome's `replay` says, until one ends it.
    Outcome StartReplay();
    Outcome ReplayStep();
    // F2 or the face during the replay: it ends, back at the deal, after its next click.
    Outcome StopReplay();
    // The hint, counted as help: a pair that keeps the game winnable, shown for a
    // second, or a notice of why there is none. It needs the solver's answer on the
    // table: without it the outcome is Awaiting, and Analysed shows it.
    Outcome Hint();
    // "Revenir au dernier coup gagnable": the game taken back to just before its losing
    // move, whatever the undo switch; counts as help. Refused once the solver is known
    // to find no losing move (the game can still be won); Awaiting until its answer
    // comes, as for the hint.
    Outcome BackToLastWinnable();
    // The solver's answer on `request` has come (from Analyse, on any thread): kept,
    // and a hint or a way back waiting for it is made now, if the table is still the
    // one it was asked on.
    Outcome Analysed(const AnalysisRequest &request, const Analysis &analysis);

    // The stored game of the automatic save, brought onto the table at start-up; the
    // undo goes on as it was, as far as the stored history leads to the board.
    Outcome Restore(const StoredGame &stored);
    // Opens a saved game from its file's bytes: refused (with the notice to show and
    // the click sound) when the file is missing, holds no board or is too large; the
    // game in progress then stays as it was. Otherwise the game read, on the table,
    // its undo as it was saved, and `path` the current file.
    struct OpenResult {
        Text refusal; // empty when opened
        Outcome outcome;
    };
    OpenResult Open(const std::string &path, const LoadedFile &file);
    // What the stored files keep of the game on the table, its undo included.
    StoredGame Stored() const;
    // A saved game's bytes: `existing` (the file as it was, or empty) with the game
    // written in, every other line kept.
    std::string SaveBytes(std::string_view existing) const;
    // The game was written to that file, which is now the current one.
    void Saved(const std::string &path);

    // The statistics read at start-up, and all of them emptied by the player.
    void SetStatistics(const GameStatistics &statistics) { statistics_ = statistics; }
    void ClearStatistics() { statistics_.Clear(); }

    // --- The solver's view ------------------------------------------------------------
    // What the solution line, the hint and the way back need to know of the game now.
    AnalysisRequest AnalysisWanted() const;
    // The answer on the game as it stands, when it is known already (Analysed, or the
    // cache alone); none while the solver has not answered.
    std::optional<Analysis> KnownAnalysis() const;
    // The verdicts found so far, shared with whoever runs Analyse for this game.
    const std::shared_ptr<VerdictCache> &Verdicts() const { return verdicts_; }

private:
    enum class Waiting { Nothing, Hint, WayBack };

    Outcome Finish(Outcome outcome);
    Outcome Dealt(Outcome &outcome, int level);
    // A click through the pair rule, into the command's outcome; a pair goes into the history.
    void ClickInto(Outcome &outcome, TablePort &table, int slot);
    // The card selected, if any, let go: drawn plainly.
    void LetGoSelection(TablePort &table);
    // The board's cards replaced by those of `target` (its slots), as a restore does.
    void PutOnTable(TablePort &table, const SlotArrays &target);
    // The slots the restart puts back: the deal, made again from the solution or the
    // number, or else where the history starts.
    SlotArrays DealSlots() const;
    // Takes a stored game's flags, number and solution (a game without a solution keeps
    // the solution arrays as they were); its board goes into UndoCopy.
    void Take(const StoredGame &stored);
    // The undo as the stored game left it, once its board is on the table.
    void TakeHistory(const StoredHistory &stored);
    Outcome ShowHintOf(const Analysis &analysis);
    Outcome StepBack(const Analysis &analysis);
    Outcome Refused() { return Finish(Outcome{}); }

    Random &random_;
    Clock &clock_;
    BoardState board_;
    GameStatistics statistics_;
    MoveHistory history_;
    std::vector<Move> undone_; // the moves undone, the last undone at the back
    bool redoing_ = false;
    bool lastMoveUndoable_ = false; // the one-level undo may still take the last move back
    bool hasGame_ = false;
    bool unlimitedUndo_ = false;
    bool winnableOnly_ = false;
    std::string currentFile_;
    SlotArrays keptSlots_; // the table when the game was dealt, reset, brought back, opened or last saved
    ReplaySteps replay_;
    std::shared_ptr<VerdictCache> verdicts_ = std::make_shared<VerdictCache>();
    std::optional<std::pair<AnalysisRequest, Analysis>> analysed_; // the last answer handed in
    Waiting waiting_ = Waiting::Nothing;
    SolverPosition waitingOn_; // the table the waiting command was asked on
};
