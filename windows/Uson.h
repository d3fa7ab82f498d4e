// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound effects: each SoundId names one wave file in the game's folder (beside
// the program, or ../share/vellomar for an installed copy: InstallLayout.h).
// A missing file or a missing output device plays nothing and says nothing;
// only a playback that fails to start is reported to the player.
#include "cards/SoundId.h"
#include "sound/SoundPlayer.h"
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

// "rien.wav", "clic.wav", "accueil.wav", "err.wav", "fin.wav", "gagne.wav",
// "perdu.wav" for ids 1..7; empty for any other id.
QString SoundFileName(SoundId id);

// The text shown when a file cannot be played.
QString PlayFailureMessage(const QString &path);

// What the sound module needs from the system, so its decisions can be checked
// without audio hardware.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual int AudioOutputCount() = 0;
    // Starts playback and returns at once; false when it could not be started.
    virtual bool Play(const QString &path) = 0;
    // Shows a modal message; it runs no loop of its own, so this returns at once.
    virtual void Message(const QString &text) = 0;
};

// The real thing: the sound module (Qt Multimedia), loaded on the first sound,
// and a message box. A module that cannot be found or loaded is taken as a
// system without an audio output: silence, and nothing said.
class QtSoundBackend : public SoundBackend {
public:
    // player: one of the caller's (tests); nullptr: the module's, looked for in
    // moduleFolder, or by default beside the program then in its library folder.
    explicit QtSoundBackend(SoundPlayer *player = nullptr, const QString &moduleFolder = {});
    ~QtSoundBackend() override;
    QtSoundBackend(const QtSoundBackend &) = delete;
    QtSoundBackend &operator=(const QtSoundBackend &) = delete;

    int AudioOutputCount() override;
    bool Play(const QString &path) override;
    // A plain box: no icon, one "OK" button, the application's title, centred on the screen.
    void Message(const QString &text) override;

    // The player in use, the module loaded first when none was given; nullptr
    // when the module could not be loaded.
    SoundPlayer *Player();

private:
    void ReportFailuresOf(SoundPlayer *player);

    SoundPlayer *player_;
    std::unique_ptr<SoundPlayer> own_;
    QString moduleFolder_;
    bool triedModule_ = false;
};

// The sound module's file name, and where a program at programPath looks for it:
// beside itself, then in its library folder (an installed copy).
QString SoundModuleFileName();
QStringList SoundModulePaths(const QString &programPath);

// The game's sound effects: each SoundId plays its wave file from one folder
// through one backend. Nothing is remembered between two calls.
class SoundEffects {
public:
    // By default the real backend (made on the first sound) and the game's folder (DataFolder()).
    explicit SoundEffects(SoundBackend *backend = nullptr, const QString &folder = {});
    ~SoundEffects();
    SoundEffects(const SoundEffects &) = delete;
    SoundEffects &operator=(const SoundEffects &) = delete;

    // The folder the wave files are looked up in, ending with '/'.
    QString Folder() const { return folder_; }
    SoundBackend &Backend();

    // Looks the file up and plays it; a missing file is silence.
    void PlaySoundEffect(SoundId id);
    // Starts the file playing and returns at once; the new sound cuts off the one
    // still playing. No output device: silence.
    void PlayWaveFile(const QString &path);
    // True when the system has at least one audio output.
    bool SoundDeviceAvailable();

private:
    SoundBackend *backend_;
    std::unique_ptr<QtSoundBackend> own_;
    QString folder_;
};
