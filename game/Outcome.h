#pragma once
// Game layer (game/: a game being played, without a window; Qt Core at most).
// What a command of the game did: the window turns it into pixels and sound, the
// statistics count it, and the history of moves follows it.
#include "cards/SoundId.h"
#include <QStringList>
#include <vector>

// Two slots: the card selected first, then the one that completed the pair.
struct Move {
    int first = 0;
    int second = 0;
    bool operator==(const Move &) const = default;
};

enum class GameEvent {
    None,        // refused, or nothing to do: the board is as it was
    NotFree,     // a click on a card that cannot be taken
    Selected,    // the first card of a pair
    Deselected,  // the selected card clicked again
    PairRefused, // two cards that do not pair
    PairRemoved, // `pair` left the table
    PairPutBack, // the undo brought `pair` back
    Dealt,       // a new deal of `level`
    Reset,       // back to the deal of the game on the table
    Restored,    // a stored game brought back onto the table (start-up)
    Opened,      // a saved game opened, of `level`
    ReplayEnded, // the automatic replay is over (finished or stopped)
    Restarted,   // back to the deal, the same game going on
    SteppedBack, // back to the last move after which the game could still be won
};

struct Outcome {
    GameEvent event = GameEvent::None;
    Move pair;                   // PairRemoved, PairPutBack
    int level = 0;               // Dealt, Opened: 1 or 2
    bool won = false;            // this command won the game
    bool byReplay = false;       // made by the automatic replay itself
    bool duringReplay = false;   // made while the automatic replay ran (by it, or a click on a card)
    int face = 0;                // the face last set (HappyFacePicture, SadFacePicture), 0 when none was
    std::vector<SoundId> sounds; // the sound effects asked for, in order (played when the switch is on)
    QStringList notices;         // the notices shown, in order

    // No pair can be removed any more: the sad face.
    bool Stuck() const;
    // The cards on the table changed.
    bool BoardChanged() const;
};
