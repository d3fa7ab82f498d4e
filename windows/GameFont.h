// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QStringList>

// The game's small sans-serif face: Liberation Sans has the metrics the captions
// were laid out for; DejaVu Sans stands in where it is missing.
QFont GameFont(int pixelSize = 11, bool bold = false);
