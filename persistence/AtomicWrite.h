// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file's new content written whole or not at all: into a file of its own beside it,
// flushed to the disk, then renamed over it, so that a crash, a full disk or a power
// cut leaves either the old file or the new one, never a piece. The file keeps its
// permissions; a new one gets those the user's umask gives. The name goes to the
// system byte for byte (persistence/LocalPath.h).
#include <QByteArrayView>
#include <QString>

// False when any step failed: nothing at path changed then, and nothing is left beside it.
bool WriteFileAtomically(const QString &path, QByteArrayView bytes);
