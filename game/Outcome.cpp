#include "game/Outcome.h"
#include "cards/Ucartes.h"

bool Outcome::Stuck() const { return face == SadFacePicture; }

bool Outcome::BoardChanged() const
{
    switch (event) {
    case GameEvent::PairRemoved:
    case GameEvent::PairPutBack:
    case GameEvent::Dealt:
    case GameEvent::Reset:
    case GameEvent::Restored:
    case GameEvent::Opened:
    case GameEvent::ReplayEnded:
    case GameEvent::Restarted:
    case GameEvent::SteppedBack: return true;
    default: return false;
    }
}
