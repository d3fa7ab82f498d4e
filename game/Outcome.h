// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (game/: a game being played, the standard library alone).
// What a command of the game did: the front end plays its effects, in order, on its
// own table (taking the time a flash, a pause or a notice asks for), the statistics
// count it, and the history of moves follows it. The game's state has changed at
// once, before any effect is played.
#include "base/Text.h"
#include "cards/Effects.h"
#include "cards/SoundId.h"
#include "solution/Replay.h"
#include <vector>

// Two slots: the card selected first, then the one that completed the pair.
struct Move {
    int first = 0;
    int second = 0;
    bool operator==(const Move &) const = default;
};

enum class GameEvent {
    None,          // refused, or nothing to do: the board is as it was
    NotFree,       // a click on a card that cannot be taken
    Selected,      // the first card of a pair
    Deselected,    // the selected card clicked again
    PairRefused,   // two cards that do not pair
    PairRemoved,   // `pair` left the table
    PairPutBack,   // the undo brought `pair` back
    Dealt,         // a new deal of `level`
    Reset,         // back to the deal of the game on the table
    Restored,      // a stored game brought back onto the table (start-up)
    Opened,        // a saved game opened, of `level`
    ReplayEnded,   // the automatic replay is over (finished or stopped)
    Restarted,     // back to the deal, the same game going on
    SteppedBack,   // back to the last move after which the game could still be won
    ReplayStarted, // the automatic replay began, back at the deal
    HintShown,     // the hint showed its pair, or said why there is none
    Awaiting,      // a hint or the way back waits for the solver's answer (Game::Analysed)
};

struct Outcome {
    GameEvent event = GameEvent::None;
    Move pair;                  // PairRemoved, PairPutBack
    CardCode pairCodes[2] = {}; // PairRemoved: the two cards that left, in the order of `pair`
    int level = 0;              // Dealt, Opened: 1 or 2
    bool won = false;           // this command won the game
    bool byReplay = false;      // made by the automatic replay itself
    bool duringReplay = false;  // made while the automatic replay ran (by it, or a click on a card)
    // The automatic replay: when the front end asks for Game::ReplayStep next.
    ReplayNext replay = ReplayNext::None;
    std::vector<Effect> effects; // what the table is to show and play, in order

    // The face last set (HappyFacePicture, SadFacePicture), 0 when none was.
    int Face() const;
    // The sound effects asked for, in order (played when the switch is on).
    std::vector<SoundId> Sounds() const;
    // The notices to show, in order.
    std::vector<Text> Notices() const;
    // No pair can be removed any more: the sad face.
    bool Stuck() const;
    // The cards on the table changed.
    bool BoardChanged() const;
};
