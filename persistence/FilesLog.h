// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's files do, for a maintainer: off by default, on with
// QT_LOGGING_RULES="vellomar.files.debug=true" (or "vellomar.*=true").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFiles)
