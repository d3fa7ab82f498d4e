// The entry of libvellomar-sound.so, the module the game loads on its first sound.
#include "sound/QtSoundPlayer.h"

extern "C" Q_DECL_EXPORT SoundPlayer *CreateVellomarSoundPlayer() { return new QtSoundPlayer; }
