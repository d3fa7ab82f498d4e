// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table's look and its two switches in the settings text: each look kept under
// its name and read back, anything else read as Classique, and a text that never
// had the keys left as it was until a look other than the default is chosen.
#include "formats/SettingsKeys.h"
#include "view/Look.h"
#include <doctest/doctest.h>
#include <string>

TEST_CASE("a stored look's name reads back as its look")
{
    struct Case {
        std::string name;
        std::string key;
        Look look;
    };
    const Case cases[] = {
        {"Classique", "Classique", Look::Classic},
        {"Moderne", "Moderne", Look::Modern},
        {"Sombre", "Sombre", Look::Dark},
        {"another case, spaces around", "  sOMBRE ", Look::Dark},
        {"a tab and a line end around", "\tModerne\r\n", Look::Modern},
        {"empty", "", Look::Classic},
        {"a look this game does not have (UTF-8)", "Psychédélique", Look::Classic},
        {"a look this game does not have (Latin-1)",
         "Psych\xe9"
         "d\xe9lique",
         Look::Classic},
        {"a number", "2", Look::Classic},
        {"a name cut short", "Moder", Look::Classic},
        {"a name run on", "Modernes", Look::Classic},
        {"a NUL inside", std::string("Mod\0erne", 8), Look::Classic},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(LookFromKey(c.key) == c.look);
        // Every look's own name reads back as itself.
        CHECK(LookFromKey(LookKey(c.look)) == c.look);
    }
    CHECK(LookKey(Look::Classic) == "Classique");
    CHECK(LookKey(Look::Modern) == "Moderne");
    CHECK(LookKey(Look::Dark) == "Sombre");
}

TEST_CASE("the look and its switches are written and read back")
{
    struct Case {
        std::string name;
        Look look;
        bool animations;
        bool fourColours;
        const char *lines;
    };
    const Case cases[] = {
        {"Moderne", Look::Modern, true, false, "Apparence=Moderne\n"},
        {"Sombre, still, four colours", Look::Dark, false, true, "Apparence=Sombre\nAnimations=0\nQuatreCouleurs=1\n"},
        {"Classique, four colours kept for later", Look::Classic, true, true, "QuatreCouleurs=1\n"},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        MainWindowSettings s;
        s.look = c.look;
        s.animations = c.animations;
        s.quatreCouleurs = c.fourColours;
        IniText ini;
        WriteMainSettings(ini, s, StoredGame{});
        const std::string written = ini.Content();
        CHECK(written.find(c.lines) != std::string::npos);

        const MainWindowSettings back = LoadMainSettings(IniText(written), s, nullptr);
        CHECK(back.look == c.look);
        CHECK(back.animations == c.animations);
        CHECK(back.quatreCouleurs == c.fourColours);
    }
}

TEST_CASE("at their defaults the look's keys are not written")
{
    IniText ini("[Form1]\nMnuSon=1\n");
    const MainWindowSettings s = LoadMainSettings(ini, MainWindowSettings{}, nullptr);
    CHECK(s.look == Look::Classic);
    CHECK(s.animations);
    CHECK_FALSE(s.quatreCouleurs);
    WriteMainSettings(ini, s, StoredGame{});
    const std::string written = ini.Content();
    for (const std::string key : {"Apparence", "Animations", "QuatreCouleurs"}) {
        CAPTURE(key);
        CHECK(written.find(key) == std::string::npos);
    }
}

TEST_CASE("keys the text had are written again at the defaults")
{
    // A look the game does not know reads as Classique; the key that was there is
    // written again with the look the table had, and so is every switch the text held.
    IniText ini("[Form1]\nApparence=Vitrail\nAnimations=1\nQuatreCouleurs=0\n");
    const MainWindowSettings s = LoadMainSettings(ini, MainWindowSettings{}, nullptr);
    CHECK(s.look == Look::Classic);
    WriteMainSettings(ini, s, StoredGame{});
    const IniText back(ini.Content());
    CHECK(back.ReadString("Form1", "Apparence") == "Classique");
    CHECK(back.ReadInteger("Form1", "Animations", -1) == 1);
    CHECK(back.ReadInteger("Form1", "QuatreCouleurs", -1) == 0);
}
