// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Core (cards/: the rules, the standard library alone).
// The state of a game in progress, and its undo copy. The game (game/Game.h) owns
// the one of the running program; the rules receive it by reference.
#include "cards/Ucartes.h"
#include <array>
#include <cstdint>

using Flag = std::uint8_t;

template <typename T>
using SlotArray = std::array<T, SlotCount + 1>; // index 0 exists and is never used by a rule

// The three per-slot arrays. Also the type of UndoCopy.
struct SlotArrays {
    SlotArray<CardCode> nCardArray{};
    SlotArray<Flag> sCarteLibre{};
    SlotArray<Flag> sCVisible{};
    bool operator==(const SlotArrays &) const = default;
};

struct BoardState {
    // Per-slot arrays.
    SlotArray<CardCode> nCardArray{};
    SlotArray<Flag> sCarteLibre{};
    SlotArray<Flag> sCVisible{};

    // The solution of a level-1 game: the dealt cards, and the slots in placing order.
    SlotArray<CardCode> vSolution{};
    SlotArray<std::int32_t> nSolution{};

    Flag Cgagne = 0;   // tableau cleared: the game is won
    Flag PartieGG = 0; // the game has a known solution
    Flag SelectionActive = 0;
    std::int32_t FirstSelectedSlot = 0;
    std::int32_t HighlightedSlot = 0;
    std::array<std::int32_t, 2> LastMove{}; // [0] the slot that completed the pair, [1] the one selected first
    Flag ReplayRunning = 0;

    // Undo buffer, deck buffer of the shuffle, staging area for loads and saves.
    SlotArrays UndoCopy;

    // Which slots the table shows: the rules keep it as they show and hide the sprites
    // (ShowSlot), and read it where a card must be in sight to be played. sCVisible is
    // what the files store; this is what the player sees.
    SlotArray<Flag> Shown{};

    // The number the deal was made from (deals/DealNumber.h); 0 when it is not known
    // (a game kept before deals had numbers).
    std::uint32_t DealNumber = 0;

    SlotArrays Slots() const { return {nCardArray, sCarteLibre, sCVisible}; }
};

// Copies the three slot arrays (all 53 entries) into UndoCopy; touches nothing else.
void SaveUndoCopy(BoardState &board);
// Copies UndoCopy back into the live arrays: free flags, visible flags, then codes.
void CopyUndoIntoBoard(BoardState &board);
// The fresh-deal pattern: bottom cards and reserve free, everything visible,
// Cgagne off, no selection and no last move.
void ApplyFreshDealPattern(BoardState &board);
// No card selected.
void ClearSelection(BoardState &board);
// No card selected and nothing to undo.
void ClearSelectionAndLastMove(BoardState &board);
// Whether the table shows slot 1..52; false for any other number.
bool SlotShown(const BoardState &board, int slot);
// Whether a card can be taken: a card 1..52, free, and in sight. The pair rule, the
// face, dragging and the solver all ask this one question.
constexpr bool CardTakeable(CardCode code, bool free, bool shown) { return free && shown && IsPlayingCard(code); }
// The same for slot 1..52 of the board; false for any other number.
bool CanTakeCard(const BoardState &board, int slot);
