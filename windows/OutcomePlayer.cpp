// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/OutcomePlayer.h"
#include "table/CardTable.h"
#include "table/InputHold.h"
#include "table/Timers.h"

// Steps through queued outcomes one effect at a time. Play queues an outcome, Continue moves the
// front one into current_ and hands its effects to PlayEffect, which acts on the table or calls a
// hook. An effect that takes time sets waiting_ and leaves the loop; its callback goes through
// Resume, which enters Continue again at the next effect. running_ keeps a Play called from inside
// a hook from starting a second loop, and generation_ tells callbacks begun before a Drop from
// current ones.
OutcomePlayer::OutcomePlayer(CardTable &table, Timers &timers, InputHold &hold, QObject *context, OutcomeHooks hooks)
    : table_(table), timers_(timers), hold_(hold), context_(context), hooks_(std::move(hooks))
{
}

void OutcomePlayer::Play(Outcome outcome, std::function<void()> then)
{
    queue_.push_back(Playing{std::move(outcome), std::move(then)});
    // Returns at once if an outcome is already playing; the new one then stays queued until the
    // loop reaches it.
    Continue();
}

void OutcomePlayer::Drop()
{
    // Callbacks compare the number they captured with this one: one that captured 0 finds 1 after
    // a Drop and does nothing.
    ++generation_;
    queue_.clear();
    current_.reset();
    if (waiting_) {
        waiting_ = false;
        hold_.Release();
    }
}

void OutcomePlayer::Resume()
{
    // Cleared first, or Continue would return at its own guard.
    waiting_ = false;
    Continue();
}

void OutcomePlayer::Continue()
{
    if (running_ || waiting_)
        return;
    running_ = true;
    for (;;) {
        if (!current_) {
            if (queue_.empty())
                break;
            current_ = std::move(queue_.front());
            queue_.pop_front();
        }
        Playing &playing = *current_;
        const std::vector<Effect> &effects = playing.outcome.effects;
        // next is advanced as the effect is taken, before it plays, so coming back after a wait
        // goes on with the following one.
        if (playing.next < effects.size()) {
            const Effect &effect = effects[playing.next++];
            // A won game has its burst on the table first, with the motion of its last pair.
            if (effect.kind == EffectKind::Notice && playing.outcome.won && !playing.followed) {
                // Set before the notice is taken a second time, so the burst is tried once per
                // outcome and the table does not follow it again at the end. With the notice at
                // index 3, next goes from 4 back to 3.
                playing.followed = true;
                table_.Follow(playing.outcome);
                if (hooks_.settled)
                    hooks_.settled();
                --playing.next; // the notice itself, once the burst is over
                const int generation = generation_;
                waiting_ = true;
                if (table_.Celebrate([this, generation] {
                        if (generation == generation_)
                            Resume();
                    })) {
                    running_ = false;
                    return;
                }
                // No burst was started, so no callback is awaited: the loop takes the notice again
                // at once.
                waiting_ = false;
                continue;
            }
            if (!PlayEffect(effect)) {
                running_ = false;
                return;
            }
            continue;
        }
        // Played through.
        Playing done = std::move(*current_);
        // Emptied before the hooks and then run, so an outcome they pass to Play is simply queued
        // and this same loop picks it up.
        current_.reset();
        if (!done.followed)
            table_.Follow(done.outcome);
        table_.ScheduleRefresh();
        if (hooks_.settled)
            hooks_.settled();
        if (done.then)
            done.then();
    }
    running_ = false;
}

bool OutcomePlayer::PlayEffect(const Effect &e)
{
    const int generation = generation_;
    // What takes time: the input waits until it is over, then the next effect comes.
    const auto timed = [this, generation](const std::function<void(std::function<void()>)> &start) {
        waiting_ = true;
        hold_.Hold();
        // Cleared before start, so that a callback arriving immediately can enter Continue.
        running_ = false;
        start([this, generation] {
            if (generation != generation_)
                return;
            // The hold taken for this effect ends before the next one plays; a following timed
            // effect takes its own.
            hold_.Release();
            Resume();
        });
        return false;
    };
    switch (e.kind) {
    case EffectKind::Show: table_.ShowSprite(e.slot, true); break;
    case EffectKind::Hide: table_.ShowSprite(e.slot, false); break;
    case EffectKind::Place: table_.PlaceSprite(e.slot, e.left, e.top, e.width, e.height); break;
    case EffectKind::BringToFront: table_.BringToFront(e.slot); break;
    case EffectKind::LoadPicture: table_.LoadCardPicture(e.slot, e.code); break;
    case EffectKind::Draw: table_.DrawCard(e.slot, e.code); break;
    case EffectKind::DrawInverted: table_.DrawCardInverted(e.slot, e.code); break;
    case EffectKind::Face:
        table_.SetFace(e.value);
        if (hooks_.settled)
            hooks_.settled();
        break;
    case EffectKind::Sound:
        if (hooks_.sound)
            hooks_.sound(static_cast<SoundId>(e.value));
        break;
    case EffectKind::BeginLongOperation:
        if (hooks_.beginLongOperation)
            hooks_.beginLongOperation();
        break;
    case EffectKind::EndLongOperation:
        table_.ScheduleRefresh();
        if (hooks_.endLongOperation)
            hooks_.endLongOperation();
        break;
    case EffectKind::ShowSolutionWindow:
        if (hooks_.showSolutionWindow)
            hooks_.showSolutionWindow();
        break;
    case EffectKind::EnableSolutionWindow:
    case EffectKind::DisableSolutionWindow:
        if (hooks_.enableSolutionWindow)
            hooks_.enableSolutionWindow(e.kind == EffectKind::EnableSolutionWindow);
        break;
    case EffectKind::FocusTable:
        if (hooks_.focusTable)
            hooks_.focusTable();
        break;
    case EffectKind::Flash:
        // Capturing e by reference is enough here, because timed calls the lambda before it
        // returns.
        return timed([this, &e](std::function<void()> over) { table_.FlashCard(e.slot, e.code, std::move(over)); });
    case EffectKind::PutBack:
        return timed([this, &e](std::function<void()> over) { table_.PutBackCard(e.slot, e.code, std::move(over)); });
    case EffectKind::Pause:
        return timed([this, &e](std::function<void()> over) { timers_.After(e.value, context_, std::move(over)); });
    case EffectKind::Notice: {
        if (hooks_.settled)
            hooks_.settled();
        // Without a notice hook there is no box to wait for, and the next effect follows directly.
        if (!hooks_.notice)
            break;
        table_.ScheduleRefresh();
        waiting_ = true;
        running_ = false;
        hooks_.notice(e.text, [this, generation] {
            if (generation == generation_)
                Resume();
        });
        return false;
    }
    }
    // The effect is finished, so Continue stays in its loop.
    return true;
}
