// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ini text the settings and game files share, on its bytes: how values are read,
// what a write changes and what it keeps, line endings of every kind, and sections
// that appear more than once.
#include "formats/IniText.h"
#include <doctest/doctest.h>
#include <string>

namespace {
// Runs IniText on small byte strings and checks what its read calls return and what its write
// calls leave in Content(), byte for byte. Reading tables parse each row into a temporary object,
// while writing tests change one object and compare its whole text with the expected one. Most
// writing rows then also parse the expected text afresh, so an object's own state and the text it
// produces have to agree. Def is the fallback handed to ReadInteger; no row expects -99 as a real
// value, so getting it back means the key was missing or its value was refused.
constexpr int Def = -99;
} // namespace

TEST_CASE("reading an integer")
{
    struct Case {
        std::string name;
        std::string content;
        std::string section;
        std::string key;
        int expected;
    };
    // Wraps the value alone in a fixed section and key, so value("tab before value", "\t7", 7)
    // parses "[Form1]\nGauche=\t7\n". The text travels as std::string, which lets the NUL byte row
    // keep its second byte.
    const auto value = [](std::string name, const std::string &text, int expected) {
        return Case{std::move(name), "[Form1]\nGauche=" + text + "\n", "Form1", "Gauche", expected};
    };
    // Hex accepts any 32-bit pattern and reads it as two's complement, so 0xFFFFFFFF gives -1,
    // while decimal stops at the int range and 2147483648 gives the fallback. The limit is on the
    // value, not the digit count: 0x0000000020 is still 32. The lowest int is written -2147483647
    // - 1 because the literal 2147483648 does not fit an int.
    const Case cases[] = {
        value("decimal", "42", 42),
        value("hex 0x20", "0x20", 32),
        value("hex 0X1f", "0X1f", 31),
        value("hex 0x7fffffff", "0x7fffffff", 2147483647),
        value("hex 0xFFFFFFFF is two's complement", "0xFFFFFFFF", -1),
        value("hex 0x80000000 is two's complement", "0x80000000", -2147483647 - 1),
        value("hex with leading zeros", "0x0000000020", 32),
        value("hex beyond 32 bits", "0x100000000", Def),
        value("hex bad digit", "0x2g", Def),
        value("hex with sign", "0x-1", Def),
        value("signed hex", "+0x20", Def),
        value("0x alone", "0x", Def),
        value("-0", "-0", 0),
        value("+5", "+5", 5),
        value("leading zeros", "007", 7),
        value("2147483647", "2147483647", 2147483647),
        value("2147483648", "2147483648", Def),
        value("-2147483648", "-2147483648", -2147483647 - 1),
        value("-2147483649", "-2147483649", Def),
        value("twenty digits", "99999999999999999999", Def),
        value("12abc", "12abc", Def),
        value("spaces around value", " 7 ", 7),
        value("tab before value", "\t7", 7),
        value("space inside", "1 2", Def),
        value("sign alone", "-", Def),
        value("empty value", "", Def),
        value("value with second =", "=5", Def),
        value("high byte", "\xff", Def),
        value("nul byte", std::string("1\0", 2), Def),
        {"section and key case", "[FORM1]\ngauche=3\n", "Form1", "GAUCHE", 3},
        {"Latin-1 capitals fold too", "[\xc9t\xc9]\nCl\xc9=3\n", "\xe9t\xe9", "cl\xe9", 3},
        {"spaces around names", "  [ Form1 ]  \n  Gauche  =  3  \n", "Form1", "Gauche", 3},
        {"CRLF lines", "[Form1]\r\nGauche=3\r\n", "Form1", "Gauche", 3},
        {"lone CR lines", "[Form1]\rGauche=3\r", "Form1", "Gauche", 3},
        {"no final line end", "[Form1]\nGauche=3", "Form1", "Gauche", 3},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF[Form1]\nGauche=3\n", "Form1", "Gauche", 3},
        {"missing key", "[Form1]\nHaut=3\n", "Form1", "Gauche", Def},
        {"missing section", "[Form3]\nGauche=3\n", "Form1", "Gauche", Def},
        {"empty text", "", "Form1", "Gauche", Def},
        {"key of another section", "[Form3]\nGauche=3\n[Form1]\nHaut=4\n", "Form1", "Gauche", Def},
        {"key before any section", "Gauche=3\n[Form1]\n", "Form1", "Gauche", Def},
        {"commented key", "[Form1]\n;Gauche=3\n", "Form1", "Gauche", Def},
        {"first of duplicate keys", "[Form1]\nGauche=3\ngauche=4\n", "Form1", "Gauche", 3},
        {"first of duplicate sections", "[Form1]\nGauche=3\n[form1]\nGauche=4\n", "Form1", "Gauche", 3},
        {"header without bracket", "[Form1\nGauche=3\n", "Form1", "Gauche", 3},
    };
    for (const Case &c : cases) {
        // Names the row in a failure message; CHECK carries on after a failure, so one run reports
        // every bad row.
        CAPTURE(c.name);
        CHECK(IniText(c.content).ReadInteger(c.section, c.key, Def) == c.expected);
    }
}

TEST_CASE("a write changes one line or adds one, and keeps every other byte")
{
    struct Case {
        std::string name;
        std::string before;
        std::string section;
        std::string key;
        int value;
        // The complete expected text, so a changed byte anywhere fails the row, not just one in
        // the line written.
        std::string after;
    };
    // A replacement keeps everything up to the old value and drops the blanks after it: "  GAUCHE
    // = 5  " becomes "  GAUCHE = 12". An added key follows the section's last line that is not
    // blank. Its line end copies the first line's, CRLF or LF, so "[A]\r\nx=1\r" gains "k=3\r\n"
    // although the line just before it ends in a lone CR. A last line with no end is given one
    // first, or the new line would run on from it.
    const Case cases[] = {
        {"replace in place, everything else kept",
         "; mes réglages\n[Form1]\nGauche=5\nInconnu=abc\n\n[Autre]\nGauche=1\n", "Form1", "Gauche", -7,
         "; mes réglages\n[Form1]\nGauche=-7\nInconnu=abc\n\n[Autre]\nGauche=1\n"},
        {"replace keeps the key's own spelling and spacing", "[form1]\n  GAUCHE = 5  \n", "Form1", "Gauche", 12,
         "[form1]\n  GAUCHE = 12\n"},
        {"replace only the first of duplicates", "[A]\nk=1\nk=2\n[a]\nk=3\n", "A", "k", 9, "[A]\nk=9\nk=2\n[a]\nk=3\n"},
        {"add key after the last entry, before blank lines", "[A]\nx=1\n\n\n[B]\ny=2\n", "A", "k", 3,
         "[A]\nx=1\nk=3\n\n\n[B]\ny=2\n"},
        {"add key to an empty section", "[A]\n[B]\n", "a", "k", 3, "[A]\nk=3\n[B]\n"},
        {"add key after a last line without line end", "[A]\nx=1", "A", "k", 3, "[A]\nx=1\nk=3\n"},
        // A lone CR ends its line: it stays as it is, and the new line follows it.
        {"add key after a last line ending in a lone CR", "[A]\r\nx=1\r", "A", "k", 3, "[A]\r\nx=1\rk=3\r\n"},
        {"add section after a last line ending in a lone CR", "[A]\nx=1\n; note\r", "B", "k", 3,
         "[A]\nx=1\n; note\r[B]\nk=3\n"},
        {"add key to the first of duplicate sections", "[A]\nx=1\n[B]\n[a]\ny=2\n", "A", "k", 3,
         "[A]\nx=1\nk=3\n[B]\n[a]\ny=2\n"},
        {"add section at the end", "[A]\nx=1\n", "B", "k", 3, "[A]\nx=1\n[B]\nk=3\n"},
        {"add section after a last line without line end", "; note", "B", "k", 3, "; note\n[B]\nk=3\n"},
        {"new text", "", "B", "k", 3, "[B]\nk=3\n"},
        {"CRLF text: replace", "[A]\r\nk=1\r\n", "A", "k", 2, "[A]\r\nk=2\r\n"},
        {"CRLF text: add key", "[A]\r\nx=1\r\n\r\n[B]\r\n", "A", "k", 3, "[A]\r\nx=1\r\nk=3\r\n\r\n[B]\r\n"},
        {"CRLF text: add section", "[A]\r\nx=1\r\n", "B", "k", 3, "[A]\r\nx=1\r\n[B]\r\nk=3\r\n"},
        {"lone CR text: replace", "[A]\rk=1\rx=2\r", "A", "k", 5, "[A]\rk=5\rx=2\r"},
        // New lines are the game's own (LF) where the first line ends in a lone CR.
        {"lone CR text: add key", "[A]\rx=1\r\r[B]\r", "A", "k", 3, "[A]\rx=1\rk=3\n\r[B]\r"},
        {"lone CR text: add section", "[A]\rx=1\r", "B", "k", 3, "[A]\rx=1\r[B]\nk=3\n"},
        {"8-bit bytes kept", "; \xe9t\xe9 \xff\n[A]\nk=1\nnom=\xc9\x80\n", "A", "k", 2,
         "; \xe9t\xe9 \xff\n[A]\nk=2\nnom=\xc9\x80\n"},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        IniText ini(c.before);
        ini.WriteInteger(c.section, c.key, c.value);
        CHECK(ini.Content() == c.after);
        // Reads through the object that was just written, so anything it keeps from the first
        // parse must have followed the change; the next check reads the same value from a fresh
        // parse.
        CHECK(ini.ReadInteger(c.section, c.key, Def) == c.value);
        CHECK(IniText(c.after).ReadInteger(c.section, c.key, Def) == c.value);
    }
}

TEST_CASE("a text read and written untouched keeps every byte")
{
    struct Case {
        std::string name;
        std::string content;
    };
    // The binary row gives its length because a plain literal would stop at the leading NUL. Its 9
    // bytes are the eight spelled out plus the literal's own terminator, so that text ends in a
    // NUL after the CR.
    const Case cases[] = {
        {"mixed line ends, no final line end", "[A]\r\nk=1\nx\r\r\n  \n;c\r\n[B]"},
        {"binary", std::string("\0\xff\n\x80[\n=\r", 9)},
        {"blank lines only", "\n\n\r\n"},
        {"last line ending in a lone CR", "[A]\r\nk=1\r"},
        {"lone CRs throughout", "[A]\rk=1\r\r;c\r[B]\ry=2"},
        {"CR, LF and CRLF side by side", "[A]\rk=1\nx=2\r\ny=3\r\r\n\n\r"},
        {"a byte order mark", "\xEF\xBB\xBF[A]\nk=1\n"},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(IniText(c.content).Content() == c.content);
    }
}

// CR, LF and CRLF each end a line, in any mix: every key is read, and a write
// changes its own line alone.
TEST_CASE("lone CR line endings read as lines")
{
    // Each kind of line end appears here: CR after the headers and y, LF after k, CRLF after x,
    // and none after z, which is the last line.
    const std::string text = "[A]\rk=1\nx=2\r\ny=3\r[B]\rz=4";
    IniText ini(text);
    CHECK(ini.ReadInteger("A", "k", Def) == 1);
    CHECK(ini.ReadInteger("A", "x", Def) == 2);
    CHECK(ini.ReadInteger("A", "y", Def) == 3);
    CHECK(ini.ReadInteger("B", "z", Def) == 4);
    // This header directly follows a lone CR, so it is found only if that CR ended the line before
    // it.
    CHECK(ini.HasSection("B"));
    ini.WriteInteger("A", "x", 7);
    ini.WriteInteger("B", "z", 8);
    // The line for x keeps its CRLF, and z, which had no line end, is not given one.
    CHECK(ini.Content() == "[A]\rk=1\nx=7\r\ny=3\r[B]\rz=8");
}

TEST_CASE("a section that appears twice reads and writes as one")
{
    // doctest runs the test case again for each SUBCASE, so every block starts from its own text
    // and none sees another's writes.
    SUBCASE("a key is read from whichever copy holds it")
    {
        const IniText ini("[Form1]\nGauche=3\n[Autre]\nx=1\n[form1]\nSauvAuto=1\n");
        CHECK(ini.ReadInteger("Form1", "SauvAuto", Def) == 1);
        CHECK(ini.ReadInteger("Form1", "Gauche", Def) == 3);
        CHECK(ini.HasKey("Form1", "SauvAuto"));
    }
    SUBCASE("an empty first copy hides nothing")
    {
        const IniText ini("[Form1]\n[Form1]\nSauvAuto=1\n");
        CHECK(ini.ReadInteger("Form1", "SauvAuto", Def) == 1);
    }
    SUBCASE("the first non-empty value is read across the copies")
    {
        // SauvAuto is empty, then 1, then 0 across the three copies, and the first that is not
        // empty wins, giving 1. Gauche holds only spaces in the first copy, which counts as empty,
        // so its 4 comes from the second.
        const IniText ini("[Form1]\nSauvAuto=\nGauche=  \n[Form1]\nSauvAuto=1\nGauche=4\n[Form1]\nSauvAuto=0\n");
        CHECK(ini.ReadInteger("Form1", "SauvAuto", Def) == 1);
        CHECK(ini.ReadInteger("Form1", "Gauche", Def) == 4);
        CHECK(ini.ReadString("Form1", "Gauche") == "4");
    }
    SUBCASE("and within one copy")
    {
        // An empty line is passed over even when the next line with the same key is in the same
        // copy; with two filled lines the first would win.
        const IniText ini("[A]\nk=\nk=5\n");
        CHECK(ini.ReadInteger("A", "k", Def) == 5);
    }
    SUBCASE("a write replaces the value read, and keeps the other copies' lines")
    {
        IniText ini("[Form1]\nSauvAuto=\nGauche=3\n[Form1]\nSauvAuto=1\nHaut=2\n[Form1]\nSauvAuto=1\n");
        // The line to change is the one a read would use, here in the second copy. Changing the
        // third copy instead would leave reads returning the old 1, and the empty line in the
        // first copy stays empty.
        ini.WriteInteger("Form1", "SauvAuto", 0);
        // Haut exists only in the second copy, so it is updated there rather than added to the
        // first.
        ini.WriteInteger("Form1", "Haut", 9);
        CHECK(ini.Content() == "[Form1]\nSauvAuto=\nGauche=3\n[Form1]\nSauvAuto=0\nHaut=9\n[Form1]\nSauvAuto=1\n");
        CHECK(ini.ReadInteger("Form1", "SauvAuto", Def) == 0);
    }
    SUBCASE("a key in no copy goes into the first copy")
    {
        IniText ini("[Form1]\nGauche=3\n\n[Form3]\n[Form1]\nSauvAuto=1\n");
        // No copy holds this key, so it is added after the first copy's last entry and before the
        // blank line, not in the later copy.
        ini.WriteInteger("Form1", "MnuSon", 1);
        CHECK(ini.Content() == "[Form1]\nGauche=3\nMnuSon=1\n\n[Form3]\n[Form1]\nSauvAuto=1\n");
        ini.WriteInteger("Form1", "MnuSon", 0); // and is found there the next time
        CHECK(ini.Content() == "[Form1]\nGauche=3\nMnuSon=0\n\n[Form3]\n[Form1]\nSauvAuto=1\n");
    }
}

TEST_CASE("writes reuse the sections they created")
{
    // Starts from no text at all, so the first round has to create both sections and the later
    // rounds have to find them again.
    IniText ini;
    for (int n = 1; n <= 3; ++n) {
        // Writes alternate between the sections, yet the keys end up grouped: carte2 of A goes in
        // after carte1 and ahead of [B], which already exists by then.
        ini.WriteInteger("A", "carte" + std::to_string(n), n);
        ini.WriteInteger("B", "carte" + std::to_string(n), -n);
    }
    CHECK(ini.Content() == "[A]\ncarte1=1\ncarte2=2\ncarte3=3\n[B]\ncarte1=-1\ncarte2=-2\ncarte3=-3\n");
}

TEST_CASE("text values")
{
    struct Case {
        std::string name;
        std::string before;
        std::string written;
        std::string after;
        std::string readBack;
    };
    // Removing CR and LF keeps a value on its own line: "G\r\n[X]\ny=1" is stored as "G[X]y=1" and
    // opens no section X. Spaces around the written value go too, but those already standing
    // between the = sign and an old value stay, as in " t =  GG".
    const Case cases[] = {
        {"new key", "[S]\nn=1\n", "GPA", "[S]\nn=1\nt=GPA\n", "GPA"},
        {"replaced in place", "[S]\n t =  old\nn=1\n", "GG", "[S]\n t =  GG\nn=1\n", "GG"},
        {"empty", "[S]\nt=GG\n", "", "[S]\nt=\n", ""},
        {"line breaks dropped", "", "G\r\n[X]\ny=1", "[S]\nt=G[X]y=1\n", "G[X]y=1"},
        {"a lone CR dropped", "", "G\rH", "[S]\nt=GH\n", "GH"},
        {"spaces around dropped", "", "  P G  ", "[S]\nt=P G\n", "P G"},
        {"8-bit bytes kept", "", "\xe9t\xe9", "[S]\nt=\xe9t\xe9\n", "\xe9t\xe9"},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        IniText ini(c.before);
        // Asked before the write, when some rows have no section S at all: a missing section and a
        // missing key both give the caller's default.
        CHECK(ini.ReadString("s", "absent", "def") == "def");
        ini.WriteString("S", "t", c.written);
        CHECK(ini.Content() == c.after);
        // The section and key are asked for in the other case than they were written. The row's
        // readBack differs from written wherever line breaks or outer spaces were dropped.
        CHECK(IniText(c.after).ReadString("s", "T") == c.readBack);
    }
}

TEST_CASE("a key added is the one the next write updates")
{
    // In a section old or new, and with lines before any section.
    IniText ini("k=0\n[A]\nx=1\n\n[B]\n");
    // Round 1 adds k to [A] and [B] and creates [C]; round 2 must find those three lines, so each
    // section ends with a single k=2. The k=0 above the first header belongs to no section and is
    // left alone.
    for (int round = 1; round <= 2; ++round)
        for (const char *section : {"A", "b", "C"})
            ini.WriteInteger(section, "k", round);
    CHECK(ini.Content() == "k=0\n[A]\nx=1\nk=2\n\n[B]\nk=2\n[C]\nk=2\n");
    CHECK(ini.ReadInteger("c", "K", Def) == 2);
}

TEST_CASE("whether a key is there, whatever its value")
{
    struct Case {
        std::string name;
        std::string content;
        bool expected;
    };
    // Presence does not depend on the value: "k=" and "K = oui" both count as there, though
    // ReadInteger would return its fallback for either. A caller can thus tell a key that is
    // absent from one that cannot be read as a number.
    const Case cases[] = {
        {"a number", "[A]\nk=1\n", true},
        {"not a number, still there", "[a]\n K = oui\n", true},
        {"empty value", "[A]\nk=\n", true},
        {"commented", "[A]\n;k=1\n", false},
        {"in another section", "[B]\nk=1\n", false},
        {"before any section", "k=1\n[A]\n", false},
        {"in a second section of the name only", "[A]\n[A]\nk=1\n", true},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(IniText(c.content).HasKey("A", "k") == c.expected);
    }
}
