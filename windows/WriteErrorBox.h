#pragma once
#include "persistence/SettingsSession.h"
#include <QString>

// A refused write of a settings or game file: an error box titled "Vellomar"
// with the message followed by a period, and one "OK" button. During the game (a
// save, a save as) the game goes on: the box opens and this returns at once.
void ReportWriteError(const QString &message);

// A window leaves the settings file's session with its last keys (nothing when it
// has left already); when it is the last one and the write is refused, the error box.
// Once the game's loop has ended (the write at exit) the box is the only window
// left, and this waits for it.
void LeaveSettings(SettingsSession *&session, int member, SettingsSession::Keys keys);
