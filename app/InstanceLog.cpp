// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstanceLog.h"

// Off until QT_LOGGING_RULES turns it on: a player's terminal stays quiet.
Q_LOGGING_CATEGORY(lcInstance, "vellomar.instance", QtCriticalMsg)
