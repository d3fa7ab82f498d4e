// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Outcome.h"
#include "cards/Ucartes.h"

// Answers questions about a command from its ordered effects and its event. Face, Sounds and
// Notices each scan the list for one kind; Stuck builds on Face, and BoardChanged looks at the
// event alone.
int Outcome::Face() const
{
    int face = 0;
    // No early exit: a later face replaces an earlier one, so a sad face followed by a happy one
    // is not Stuck.
    for (const Effect &e : effects)
        if (e.kind == EffectKind::Face)
            face = e.value;
    return face;
}

std::vector<SoundId> Outcome::Sounds() const
{
    std::vector<SoundId> sounds;
    for (const Effect &e : effects)
        if (e.kind == EffectKind::Sound)
            sounds.push_back(static_cast<SoundId>(e.value));
    return sounds;
}

std::vector<Text> Outcome::Notices() const
{
    std::vector<Text> notices;
    for (const Effect &e : effects)
        if (e.kind == EffectKind::Notice)
            notices.push_back(e.text);
    return notices;
}

bool Outcome::Stuck() const { return Face() == SadFacePicture; }

bool Outcome::BoardChanged() const
{
    switch (event) {
    case GameEvent::PairRemoved:
    case GameEvent::PairPutBack:
    case GameEvent::Dealt:
    case GameEvent::Reset:
    case GameEvent::Restored:
    case GameEvent::Opened:
    case GameEvent::ReplayStarted:
    case GameEvent::ReplayEnded:
    case GameEvent::Restarted:
    case GameEvent::SteppedBack: return true;
    // A new event that changes the cards must be listed above, or it falls here.
    default: return false;
    }
}
