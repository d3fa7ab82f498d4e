// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound library (sound/: Qt Multimedia). The game's program does not link it: it
// loads it as a module (libvellomar-sound.so) on the first sound it is asked for,
// so that the table comes up without the audio libraries.
#include <QString>
#include <functional>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Audio outputs the system offers now.
    virtual int AudioOutputCount() = 0;
    // Starts the file playing and returns at once; the new sound cuts off the one
    // still playing. False when it could not be started.
    virtual bool Play(const QString &path) = 0;
    // Called, on the thread of the application, when a file turns out unplayable
    // after Play returned (its loading runs in the background).
    std::function<void(const QString &path)> onFailure;
};

// The symbol the module exports: a new player, owned by the caller.
extern "C" using CreateSoundPlayerFunction = SoundPlayer * ();
inline constexpr const char *CreateSoundPlayerSymbol = "CreateVellomarSoundPlayer";
