// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontWarmUp.h"
#include <fontconfig/fontconfig.h>

// FcInit may run on any thread, and several times: the first one to finish loads
// the configuration, and a call made meanwhile by Qt waits for nothing it needs.
FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) { }

FontWarmUp::~FontWarmUp()
{
    if (thread_.joinable())
        thread_.join();
}
