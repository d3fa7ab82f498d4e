// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "persistence/SettingsSession.h"
#include <QString>

// How a refused write is told.
enum class WriteErrorReport {
    Box,         // an error box the player closes; the game goes on
    ErrorOutput, // a line on the error output: the game is ending on a signal or a logout,
                 // and nobody may be there to click
};
// Box until the game starts to end on a signal or a logout (main).
void SetWriteErrorReport(WriteErrorReport how);
WriteErrorReport CurrentWriteErrorReport();

// A refused write of a settings or game file, told as `how` says: an error box
// titled "Vellomar" with the message followed by a period, and one "OK" button; or
// "vellomar : " then the same message on the error output. The game goes on: the
// box opens and this returns at once.
void ReportWriteError(const QString &message, WriteErrorReport how = CurrentWriteErrorReport());

// A window leaves the settings file's session with its last keys (nothing when it
// has left already); when it is the last one and the write is refused, the error is
// reported. Once the game's loop has ended (the write at exit) the box is the only
// window left, and this waits for it.
void LeaveSettings(SettingsSession *&session, int member, SettingsSession::Keys keys);
