// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of libvellomar-sound.so, the module the game loads on its first sound.
#include "sound/QtSoundPlayer.h"

extern "C" Q_DECL_EXPORT SoundPlayer *CreateVellomarSoundPlayer() { return new QtSoundPlayer; }
