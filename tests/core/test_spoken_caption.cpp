// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Captions as a screen reader says them: every mark of the letter pressed with Alt
// gone, the "&" a caption writes kept.
#include "view/SpokenCaption.h"
#include <doctest/doctest.h>
#include <string>

TEST_CASE("a caption's marks are not said")
{
    struct Case {
        std::string caption, spoken, hotKey;
    };
    const Case cases[] = {
        {"&Nouvelle &partie niveau 1", "Nouvelle partie niveau 1", "N"},
        {"Nouvelle &partie niveau 1", "Nouvelle partie niveau 1", "p"},
        {"Quitter", "Quitter", ""},
        {"", "", ""},
        {"Pile && Face", "Pile & Face", ""},
        {"&&&Quitter", "&Quitter", "Q"},
        {"Rétab&lir le coup", "Rétablir le coup", "l"},
        {"&Élire", "Élire", "É"}, // a letter of two bytes is named whole
        {"Fin &", "Fin &", ""},
        {"&&", "&", ""},
    };
    for (const Case &c : cases) {
        CAPTURE(c.caption);
        CHECK(SpokenCaption(c.caption) == c.spoken);
        CHECK(CaptionHotKey(c.caption) == c.hotKey);
    }
}
