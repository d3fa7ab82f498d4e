// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/QtSoundPlayer.h"
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() { ReleaseEffects(); }

int QtSoundPlayer::AudioOutputCount()
{
    // Without an application object Qt Multimedia cannot play anything.
    if (!QCoreApplication::instance())
        return 0;
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

bool QtSoundPlayer::Play(const QString &path)
{
    QSoundEffect *effect = LoadEffect(path);
    if (!effect)
        return false;
    // One sound at a time, as the player expects: the new one cuts off the old.
    if (current_ && current_ != effect)
        current_->stop();
    current_ = effect;
    effect->stop(); // the same sound again starts from its beginning
    effect->play();
    // Loading runs in the background; a file that turns out unplayable is
    // reported by the effect's status change.
    return true;
}

QSoundEffect *QtSoundPlayer::LoadEffect(const QString &path)
{
    if (!QCoreApplication::instance())
        return nullptr;
    if (!holder_)
        holder_ = new QObject;
    if (QSoundEffect *kept = effects_.value(path)) {
        if (kept->status() != QSoundEffect::Error)
            return kept;
        // A file that failed once may have been repaired since: load it afresh.
        // The old effect lets go of its sample now, but is deleted later, as
        // we may be inside its own signal (the failure box).
        effects_.remove(path);
        QObject::disconnect(kept, nullptr, holder_, nullptr);
        kept->stop();
        kept->setSource(QUrl());
        kept->deleteLater();
        ++reloads_;
    }
    auto *effect = new QSoundEffect(holder_);
    QObject::connect(effect, &QSoundEffect::statusChanged, holder_, [this, effect, path] {
        if (effect->status() == QSoundEffect::Error && onFailure)
            onFailure(path);
    });
    QUrl source = QUrl::fromLocalFile(path);
    // Qt's sample cache keeps a failed load under its address and never tries
    // it again; a fresh fragment makes it read the file anew.
    if (reloads_ > 0)
        source.setFragment(QString::number(reloads_));
    effect->setSource(source);
    effects_.insert(path, effect);
    return effect;
}

QSoundEffect *QtSoundPlayer::EffectFor(const QString &path) const { return effects_.value(path); }

void QtSoundPlayer::ReleaseEffects()
{
    effects_.clear();
    current_ = nullptr;
    delete holder_.data(); // its children, the effects, go with it
}
