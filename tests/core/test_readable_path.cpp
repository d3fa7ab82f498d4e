// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file's name as notices and titles show it: every byte readable, nothing raw.
#include "base/ReadablePath.h"
#include "formats/FileNotices.h"
#include <doctest/doctest.h>

// Escaping is one way: a backslash already in the name is left alone, so the four characters \xFF
// and the single byte 0xFF are shown alike, and the shown text cannot be turned back into a path.
TEST_CASE("a name's bytes read as text, escaped where they are not")
{
    struct Case {
        const char *name;
        std::string bytes;
        std::string shown;
    };
    // A rejected sequence is escaped byte by byte: E2 82, cut short, gives \xE2\x82. The stray
    // byte's literal is split in two because \x80a would be read as one hex escape.
    const Case cases[] = {
        {"ASCII as it is", "/home/léa/partie 1.vlm", "/home/léa/partie 1.vlm"},
        {"a backslash stays", "a\\xFF", "a\\xFF"},
        {"four-byte UTF-8 kept", "jeu-\xF0\x9F\x82\xA1.vlm", "jeu-\xF0\x9F\x82\xA1.vlm"},
        {"a Latin-1 é", "partie-\xE9.vlm", "partie-\\xE9.vlm"},
        {"a 0xFF byte", "\xFF", "\\xFF"},
        {"line ends and tabs", "a\nb\rc\td", "a\\nb\\rc\\td"},
        {"an escape character", "x\x1B[31m", "x\\x1B[31m"},
        {"delete", "x\x7F", "x\\x7F"},
        {"a C1 control in UTF-8", "x\xC2\x85y", "x\\xC2\\x85y"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"a surrogate in UTF-8", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"a sequence cut at the end", "ab\xE2\x82", "ab\\xE2\\x82"},
        {"a stray continuation byte",
         "\x80"
         "a",
         "\\x80a"},
        {"empty", "", ""},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(ReadablePath(c.bytes) == c.shown);
    }
}

// The line feed has to come out as a visible \n, or the notice would break over two lines.
TEST_CASE("file notices name the file readably")
{
    CHECK(NotFoundNotice("/tmp/Partie-\xFF\n.vlm").French() == "Le fichier /tmp/partie-\\xFF\\n.vlm n'existe pas.");
}
