// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sounds through Qt Multimedia: one QSoundEffect per file, kept once loaded.
#include "sound/SoundPlayer.h"
#include <QHash>
#include <QObject>
#include <QPointer>

class QSoundEffect;

class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer &) = delete;
    QtSoundPlayer &operator=(const QtSoundPlayer &) = delete;

    int AudioOutputCount() override;
    bool Play(const QString &path) override;

    // The effect kept for a path, or nullptr when that path was never played.
    QSoundEffect *EffectFor(const QString &path) const;
    // Drops every loaded effect (stopping any sound); also done when the player goes.
    void ReleaseEffects();

private:
    QSoundEffect *LoadEffect(const QString &path);

    QPointer<QObject> holder_; // parent of the effects
    QHash<QString, QPointer<QSoundEffect>> effects_;
    QPointer<QSoundEffect> current_; // the effect last started
    int reloads_ = 0;
};
