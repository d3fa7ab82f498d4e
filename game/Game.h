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
#include "game/MoveHistory.h"
#include "game/Outcome.h"
#include "game/OutcomeTable.h"
#include "stats/GameStatistics.h"
#include <QString>
#include <functional>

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

    // A click on a card (its slot).
    Outcome Click(int slot);
    // The last pair put back; refused in a won game.
    Outcome Undo();
    Outcome DealLevel1();
    // winnableOnly: level-2 deals dealt again, up to MaxWinnableDealTries, until the
    // solver says the deal can be won.
    Outcome DealLevel2(bool winnableOnly);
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

    OutcomeTable table_;
    Random &random_;
    Clock &clock_;
    MoveHistory history_;
};
