// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingPort.h"
#include <algorithm>

namespace {
// Slot 0 passes as well: picture and inverted hold SlotCount + 1 entries, so every index from 0 to
// SlotCount is valid.
bool InRange(int slot) { return slot >= 0 && slot <= SlotCount; }

// Each value follows the name after one space, so Join("show", {6, 0}) gives "show 6 0". Tests
// compare these strings exactly, so a change of spacing here changes what they must expect.
std::string Join(const char *name, std::initializer_list<long long> values)
{
    std::string call = name;
    for (const long long v : values)
        call += ' ' + std::to_string(v);
    return call;
}
} // namespace

void RecordingPort::ShowSprite(int slot, bool v) { calls.push_back(Join("show", {slot, v ? 1 : 0})); }

void RecordingPort::PlaceSprite(int slot, int left, int top, int width, int height)
{
    calls.push_back(Join("place", {slot, left, top, width, height}));
}

void RecordingPort::BringToFront(int slot) { calls.push_back(Join("front", {slot})); }

// The call is recorded whatever the slot. The range test guards the two arrays alone, so a slot
// outside them still appears in calls but writes nothing out of bounds.
void RecordingPort::LoadCardPicture(int slot, CardCode code)
{
    calls.push_back(Join("load", {slot, code}));
    if (InRange(slot)) {
        picture[slot] = code;
        inverted[slot] = false;
    }
}

void RecordingPort::DrawCard(int slot, CardCode code)
{
    calls.push_back(Join("draw", {slot, code}));
    if (InRange(slot)) {
        picture[slot] = code;
        inverted[slot] = false;
    }
}

// Of the drawing calls, this one alone sets inverted; a later load, draw, flash or put back on the
// same slot clears it again.
void RecordingPort::DrawCardInverted(int slot, CardCode code)
{
    calls.push_back(Join("inverted", {slot, code}));
    if (InRange(slot)) {
        picture[slot] = code;
        inverted[slot] = true;
    }
}

void RecordingPort::FlashCard(int slot, CardCode code)
{
    calls.push_back(Join("flash", {slot, code}));
    if (InRange(slot)) {
        picture[slot] = code;
        inverted[slot] = false;
    }
}

void RecordingPort::PutBackCard(int slot, CardCode code)
{
    calls.push_back(Join("putback", {slot, code}));
    if (InRange(slot)) {
        picture[slot] = code;
        inverted[slot] = false;
    }
}

void RecordingPort::Pause(int ms) { calls.push_back(Join("pause", {ms})); }

void RecordingPort::SetFace(int pic)
{
    calls.push_back(Join("face", {pic}));
    face = pic;
}

void RecordingPort::PlaySoundIfEnabled(SoundId id) { calls.push_back(Join("sound", {static_cast<int>(id)})); }

// The notice is recorded before onNotice runs, so a handler that reads calls finds it there, and
// whatever the handler does to the port is recorded after it.
void RecordingPort::ShowNotice(const Text &text)
{
    const std::string french = text.French();
    calls.push_back("notice " + french);
    // Calling an empty std::function throws, and a test need not set a handler.
    if (onNotice)
        onNotice(french);
}

void RecordingPort::BeginLongOperation() { calls.push_back("begin"); }
void RecordingPort::EndLongOperation() { calls.push_back("end"); }
void RecordingPort::ShowSolutionWindow() { calls.push_back("solution"); }
void RecordingPort::SetSolutionWindowEnabled(bool enabled)
{
    calls.push_back(Join("solution-enabled", {enabled ? 1 : 0}));
}
void RecordingPort::FocusTable() { calls.push_back("focus"); }

// Keeps the order and the repeats of calls. A prefix must be the whole call or end at a space:
// "solution" keeps "solution" but not "solution-enabled 0".
Calls OnlyCalls(const Calls &calls, const Calls &prefixes)
{
    Calls out;
    for (const std::string &c : calls)
        for (const std::string &p : prefixes)
            if (c == p || c.rfind(p + ' ', 0) == 0) {
                out.push_back(c);
                // One match is enough: with the prefixes "show" and "show 6", the call "show 6 0"
                // would otherwise be written twice.
                break;
            }
    return out;
}

Calls RecordingPort::Only(const Calls &prefixes) const { return OnlyCalls(calls, prefixes); }

int RecordingPort::Count(const std::string &call) const
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

Calls CallsOf(const std::vector<Effect> &effects)
{
    RecordingPort port;
    PlayEffects(effects, port);
    return port.calls;
}
