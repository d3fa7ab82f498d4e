#pragma once
// Game layer (game/: a game being played, without a window; Qt Core at most).
// One game on one table: the board and what the table shows of it, the history of
// its moves, the statistics, and the commands that change them. Each command
// returns what it did (Outcome); the window turns that into controls, pictures and
// sound, while the rules draw through the table port as they always have.
#include "cards/BoardState.h"
#include "cards/Clock.h"
#include "cards/TablePort.h"
#include "deals/Random.h"
#include "game/LosingMove.h"
#include "game/MoveHistory.h"
#include "game/Outcome.h"
#include "game/OutcomeTable.h"
#include "solver/Solver.h"
#include "stats/GameStatistics.h"
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// With "Donnes gagnables seulement": deals tried before the last one is kept whatever
// it is (about one deal in two can be won).
constexpr int MaxWinnableDealTries = 200;

class Game {
public:
    Game(TablePort &table, Random &random, Clock &clock);

    BoardState Board;
    GameStatistics Statistics;
    const MoveHistory &History() const { return history_; }

    // Called with every outcome, the replay's steps included, once the statistics have it.
    std::function<void(const Outcome &)> observer;

    // "Annulations illimitées": the undo steps back through the whole game, and the
    // moves undone can be played again. Off, the undo is the one level it always was.
    bool unlimitedUndo = false;

    // A click on a card (its slot).
    Outcome Click(int slot);
    // The last pair put back; refused in a won game and during the replay.
    Outcome Undo();
    // With unlimited undo: the last move undone played again; refused once a new move was made.
    Outcome Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // A new deal, its number drawn at random.
    Outcome DealLevel1();
    // winnableOnly: numbers drawn again, up to MaxWinnableDealTries, until the solver
    // says the deal can be won.
    Outcome DealLevel2(bool winnableOnly);
    // The deal of that number, at level 1 or 2.
    Outcome DealNumbered(std::uint32_t number, int level);
    // The deal of the day: level 2, winnable, its number from the date alone.
    Outcome DealOfTheDay(const QDate &date);
    // Any game back to its deal; neither a new game nor a loss for the statistics.
    // Refused during the replay.
    Outcome Restart();
    // A level-1 game back to its deal (refused during the replay, or without a known solution).
    Outcome ResetToDeal();
    // The game read into UndoCopy brought onto the table: laid out, then restored.
    Outcome RestoreStored();
    // The automatic replay of a level-1 solution; delaySeconds is asked before each wait.
    Outcome Replay(const std::function<int()> &delaySeconds);
    // F2 or the face during the replay.
    void StopReplay();
    // The hint was asked for: a game won after it is a helped one.
    void HintAsked();

    // A free card dragged onto another card (its slot; 0 for no card): played as
    // the two clicks it stands for, refusals included, from nothing selected (a card
    // selected before is let go, unless it is the one dragged). A drop on no card,
    // on the card itself, or on a card that cannot be taken changes nothing, and a
    // drag is refused during the replay and in a won game.
    Outcome Drag(int from, int to);
    // Whether a drag may start from that slot: a free card in sight, and no replay.
    bool CanDrag(int from) const;

    // The move that lost a game that can no longer be won: the first of the history
    // after which no solution exists. None while the game can still be won, when it
    // could not be won from its start, or when the solver cannot tell within its budget.
    std::optional<LosingMove> FindLosingMove(long positionBudget = DefaultPositionBudget) const;
    // "Revenir au dernier coup gagnable": the game taken back to just before its losing
    // move, whatever the undo switch; counts as help. Refused when there is no losing
    // move and during the replay.
    Outcome BackToLastWinnable();

    // Opens a saved game: refused (with the notice to show and the click sound) when
    // the file is missing or not a regular file, holds no board or is too large; the
    // game in progress then stays as it was. Otherwise the game read, on the table.
    struct OpenResult {
        QString refusal; // empty when opened
        Outcome outcome;
    };
    OpenResult Open(const QString &path);

private:
    // Notes the outcome of the command under way; nested commands note their own.
    class Noting;
    Outcome Finish(Outcome outcome);
    Outcome Dealt(Outcome &outcome, int level);
    // The board's cards replaced by those of `target` (its slots), as a restore does.
    void PutOnTable(const SlotArrays &target);
    // After an undo that went through the history: the undo copy and the last move
    // name the move now last, so that the undo and the solution line see it.
    void PrepareUndoOfLastMove();

    OutcomeTable table_;
    Random &random_;
    Clock &clock_;
    MoveHistory history_;
    std::vector<Move> undone_; // the moves undone, the last undone at the back
    bool redoing_ = false;
};
