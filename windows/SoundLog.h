// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound effects, for a maintainer: which module was loaded, which sound could
// not start. Off by default, on with QT_LOGGING_RULES="vellomar.sound.debug=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSound)
