// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Effects.h"

// Serves the kinds that need no more than a slot, a code and a value; fields not passed keep their
// defaults. PlaceSprite and ShowNotice carry more, so they build their effect themselves.
void EffectRecorder::Add(EffectKind kind, int slot, CardCode code, int value)
{
    Effect e;
    e.kind = kind;
    e.slot = slot;
    e.code = code;
    e.value = value;
    // The vector belongs to the caller: it must outlive its use here, or RecordInto must name
    // another before the next call.
    into_->push_back(std::move(e));
}

// The flag is folded into the kind, and PlayEffect turns the kind back into true or false.
void EffectRecorder::ShowSprite(int slot, bool visible) { Add(visible ? EffectKind::Show : EffectKind::Hide, slot); }

void EffectRecorder::PlaceSprite(int slot, int left, int top, int width, int height)
{
    Effect e;
    e.kind = EffectKind::Place;
    e.slot = slot;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    into_->push_back(std::move(e));
}

void EffectRecorder::BringToFront(int slot) { Add(EffectKind::BringToFront, slot); }
void EffectRecorder::LoadCardPicture(int slot, CardCode code) { Add(EffectKind::LoadPicture, slot, code); }
void EffectRecorder::DrawCard(int slot, CardCode code) { Add(EffectKind::Draw, slot, code); }
void EffectRecorder::DrawCardInverted(int slot, CardCode code) { Add(EffectKind::DrawInverted, slot, code); }
void EffectRecorder::FlashCard(int slot, CardCode code) { Add(EffectKind::Flash, slot, code); }
// Without this override the base class would call FlashCard and a plain Flash would be recorded,
// so a front end could no longer tell an undo from a refused pair.
void EffectRecorder::PutBackCard(int slot, CardCode code) { Add(EffectKind::PutBack, slot, code); }
// The duration is only stored, so recording returns at once. Slot 0 and NoCard merely fill the
// places before the value.
void EffectRecorder::Pause(int ms) { Add(EffectKind::Pause, 0, NoCard, ms); }
void EffectRecorder::SetFace(int picture) { Add(EffectKind::Face, 0, NoCard, picture); }
// Recorded whether the sound is on or off, since the switch is left to the table that plays it.
// The id travels as an int: Stuck is kept as 7 and cast back in PlayEffect.
void EffectRecorder::PlaySoundIfEnabled(SoundId id) { Add(EffectKind::Sound, 0, NoCard, static_cast<int>(id)); }

void EffectRecorder::ShowNotice(const Text &text)
{
    Effect e;
    e.kind = EffectKind::Notice;
    // The text is copied into the effect, so the caller's own may go away before the notice is
    // played.
    e.text = text;
    into_->push_back(std::move(e));
}

void EffectRecorder::BeginLongOperation() { Add(EffectKind::BeginLongOperation); }
void EffectRecorder::EndLongOperation() { Add(EffectKind::EndLongOperation); }
void EffectRecorder::ShowSolutionWindow() { Add(EffectKind::ShowSolutionWindow); }
void EffectRecorder::SetSolutionWindowEnabled(bool enabled)
{
    Add(enabled ? EffectKind::EnableSolutionWindow : EffectKind::DisableSolutionWindow);
}
void EffectRecorder::FocusTable() { Add(EffectKind::FocusTable); }

void PlayEffect(const Effect &e, TablePort &table)
{
    // Each case reads only the fields its kind fills. There is no default, so a compiler can warn
    // when a new kind has no case here; without one, such an effect would be dropped silently.
    switch (e.kind) {
    case EffectKind::Show: table.ShowSprite(e.slot, true); break;
    case EffectKind::Hide: table.ShowSprite(e.slot, false); break;
    case EffectKind::Place: table.PlaceSprite(e.slot, e.left, e.top, e.width, e.height); break;
    case EffectKind::BringToFront: table.BringToFront(e.slot); break;
    case EffectKind::LoadPicture: table.LoadCardPicture(e.slot, e.code); break;
    case EffectKind::Draw: table.DrawCard(e.slot, e.code); break;
    case EffectKind::DrawInverted: table.DrawCardInverted(e.slot, e.code); break;
    case EffectKind::Flash: table.FlashCard(e.slot, e.code); break;
    case EffectKind::PutBack: table.PutBackCard(e.slot, e.code); break;
    case EffectKind::Pause: table.Pause(e.value); break;
    case EffectKind::Face: table.SetFace(e.value); break;
    case EffectKind::Sound: table.PlaySoundIfEnabled(static_cast<SoundId>(e.value)); break;
    case EffectKind::Notice: table.ShowNotice(e.text); break;
    case EffectKind::BeginLongOperation: table.BeginLongOperation(); break;
    case EffectKind::EndLongOperation: table.EndLongOperation(); break;
    case EffectKind::ShowSolutionWindow: table.ShowSolutionWindow(); break;
    case EffectKind::EnableSolutionWindow: table.SetSolutionWindowEnabled(true); break;
    case EffectKind::DisableSolutionWindow: table.SetSolutionWindowEnabled(false); break;
    case EffectKind::FocusTable: table.FocusTable(); break;
    }
}

void PlayEffects(const std::vector<Effect> &effects, TablePort &table)
{
    // The table must not be a recorder adding to this same vector, because growing it would
    // invalidate the loop's iterators.
    for (const Effect &e : effects)
        PlayEffect(e, table);
}
