// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up, the one copy per settings file and the way the game ends, for a
// maintainer: off by default, on with QT_LOGGING_RULES="vellomar.instance.debug=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcInstance)
