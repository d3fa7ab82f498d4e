// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Look.h"
#include "base/TextTools.h"

// Turns a look into its stored name and back. LookFromKey compares with what LookKey returns, so
// both directions share one spelling, and whatever matches neither modern name falls through to
// Classic.
std::string LookKey(Look look)
{
    switch (look) {
    case Look::Modern: return "Moderne";
    case Look::Dark: return "Sombre";
    case Look::Classic: break;
    }
    return "Classique";
}

Look LookFromKey(std::string_view key)
{
    const std::string_view name = TrimSpaces(key);
    for (Look look : {Look::Modern, Look::Dark})
        if (SameIgnoringCase(name, LookKey(look)))
            return look;
    return Look::Classic;
}

bool IsModernLook(Look look) { return look == Look::Modern || look == Look::Dark; }
