// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound effects the game asks for, each bound to one wave file beside the program.

enum class SoundId : int {
    NoPair = 1,  // "rien.wav": a second click makes no pair
    Click = 2,   // "clic.wav": a refused click, a replayed pick, an undo, the About box, a question
    Welcome = 3, // "accueil.wav": no event plays it
    Error = 4,   // "err.wav": no event plays it
    End = 5,     // "fin.wav": no event plays it
    Won = 6,     // "gagne.wav": the tableau is cleared
    Stuck = 7,   // "perdu.wav": the face turns sad, no pair left
};

constexpr int FirstSoundId = 1;
constexpr int LastSoundId = 7;
