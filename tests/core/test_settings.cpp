// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings text's keys: the main window's switches and place, the game kept by
// the automatic save, the solution window and the delay dialog; damaged values,
// three windows in one text, a section that appears twice, and lone CR line endings.
#include "formats/GameKeys.h"
#include "formats/SettingsKeys.h"
#include "support/Boards.h"
#include "support/StoredGames.h"
#include <doctest/doctest.h>
#include <string>

namespace {

// A game in progress at exit, its board already copied into UndoCopy as the exit handler does.
BoardState AtExit(SavedGame kind)
{
    BoardState b = GameInProgress(kind);
    SaveUndoCopy(b);
    return b;
}

const MainWindowSettings Current{}; // what the window holds when it reads: 800 x 570

std::string Written(const MainWindowSettings &s, const StoredGame &game, const std::string &before = {})
{
    IniText ini(before);
    WriteMainSettings(ini, s, game);
    return ini.Content();
}

bool Contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

} // namespace

TEST_CASE("the first start: the defaults, then the window's keys alone")
{
    StoredGame stored = SentinelGame();
    const MainWindowSettings s = LoadMainSettings(IniText(), Current, &stored);
    CHECK_FALSE(s.sauvAuto);
    CHECK(s.left == 0);
    CHECK(s.top == 0);
    CHECK(s.width == 800);
    CHECK(s.height == 570);
    CHECK(s.mnuSon);
    CHECK(s.indicateurSolution);
    CHECK_FALSE(s.donnesGagnables);
    CHECK_FALSE(s.annulationsIllimitees);
    CHECK(s.langue.empty());
    CHECK_FALSE(s.statisticsPlace);
    CHECK(stored.PartieGG == 0);
    CHECK(stored.board == SentinelGame().board); // no automatic save: no board read

    // At exit, with a level-2 game on the table: the window keys only, no board.
    CHECK(Written(s, ExitGame(AtExit(SavedGame::Level2)))
          == "[Form1]\nSauvAuto=0\nGauche=0\nHaut=0\nLargeur=800\nHauteur=570\nMnuSon=1\nPartieGG=0\n"
             "IndicateurSolution=1\nDonnesGagnables=0\n");
}

TEST_CASE("the automatic save keeps the game and brings it back")
{
    struct Case {
        std::string name;
        SavedGame kind;
    };
    const Case cases[] = {
        {"level-1 game", SavedGame::Level1}, {"level-2 game", SavedGame::Level2}, {"won game", SavedGame::Won}};
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState board = AtExit(c.kind);
        board.DealNumber = 987654321;
        const StoredGame saved = ExitGame(board);
        MainWindowSettings s;
        s.sauvAuto = true;
        s.left = 12;
        s.top = -3;
        s.width = 900;
        s.height = 600;
        s.mnuSon = false;
        const std::string content = Written(s, saved);
        CHECK(Contains(content, "[vSolution]") == (saved.PartieGG == 1));
        CHECK(Contains(content, "[nSolution]") == (saved.PartieGG == 1));

        StoredGame loaded = SentinelGame();
        const MainWindowSettings r = LoadMainSettings(IniText(content), Current, &loaded);
        CHECK(r.sauvAuto);
        CHECK(r.left == 12);
        CHECK(r.top == -3);
        CHECK(r.width == 900);
        CHECK(r.height == 600);
        CHECK_FALSE(r.mnuSon);
        CHECK(loaded.PartieGG == saved.PartieGG);
        CHECK(loaded.Cgagne == saved.Cgagne);
        CHECK(loaded.DealNumber == 987654321u);
        CHECK(SameSlots(loaded.board, board.UndoCopy));
        CHECK(loaded.board.nCardArray[0] == 99); // index 0 is never read
        if (saved.PartieGG) {
            CHECK(SameFrom1(loaded.vSolution, saved.vSolution));
            CHECK(SameFrom1(loaded.nSolution, saved.nSolution));
        } else { // no solution read: what was there stays
            CHECK(loaded.vSolution[1] == 88);
            CHECK(loaded.nSolution[52] == 88);
        }
    }
}

TEST_CASE("with the automatic save switched off the older game stays, unread")
{
    MainWindowSettings s;
    s.sauvAuto = true;
    const BoardState first = AtExit(SavedGame::Level1);
    const std::string once = Written(s, ExitGame(first));

    // A later exit with the switch off, still a level-1 game but other cards.
    s.sauvAuto = false;
    BoardState second = AtExit(SavedGame::Level1);
    second.UndoCopy.nCardArray[1] = 40;
    second.vSolution[1] = 40;
    const IniText ini(Written(s, ExitGame(second), once));
    CHECK(ini.ReadInteger("Form1", "PartieGG", -1) == 1);
    CHECK(ini.ReadInteger("Form1", "SauvAuto", -1) == 0);
    CHECK(ini.ReadInteger("nCardArray", "carte1", -1) == first.UndoCopy.nCardArray[1]);
    CHECK(ini.ReadInteger("vSolution", "carte1", -1) == first.vSolution[1]);

    StoredGame loaded = SentinelGame();
    const MainWindowSettings r = LoadMainSettings(ini, Current, &loaded);
    CHECK_FALSE(r.sauvAuto);
    CHECK(loaded.PartieGG == 1);
    CHECK(loaded.Cgagne == 5);
    CHECK(loaded.DealNumber == 77u);
    CHECK(loaded.board.nCardArray[1] == 99);
    CHECK(loaded.vSolution[1] == 88);
}

TEST_CASE("flags keep their low eight bits")
{
    struct Case {
        std::string stored;
        bool on;
    };
    const Case cases[] = {{"1", true},  {"2", true},     {"256", false},   {"257", true},
                          {"-1", true}, {"-256", false}, {"0x100", false}, {"0", false}};
    for (const Case &c : cases) {
        CAPTURE(c.stored);
        const std::string v = c.stored;
        const IniText ini("[Form1]\nSauvAuto=" + v + "\nMnuSon=" + v + "\nPartieGG=" + v + "\nCgagne=" + v
                          + "\nIndicateurSolution=" + v + "\nDonnesGagnables=" + v + "\n[sCarteLibre]\ncarte1=" + v
                          + "\n[sCVisible]\ncarte52=" + v + "\n");
        StoredGame stored = SentinelGame();
        const MainWindowSettings s = LoadMainSettings(ini, Current, &stored);
        CHECK(s.sauvAuto == c.on);
        CHECK(s.mnuSon == c.on);
        CHECK(s.indicateurSolution == c.on);
        CHECK(s.donnesGagnables == c.on);
        CHECK(stored.PartieGG == (c.on ? 1 : 0));
        if (c.on) { // the board is read only with automatic save on
            CHECK(stored.Cgagne == 1);
            CHECK(stored.board.sCarteLibre[1] == 1);
            CHECK(stored.board.sCVisible[52] == 1);
        }
    }
}

TEST_CASE("with the board sections missing the board reads as empty")
{
    StoredGame stored = SentinelGame();
    LoadMainSettings(IniText("[Form1]\nSauvAuto=1\nPartieGG=1\n"), Current, &stored);
    for (int s = 1; s <= SlotCount; ++s) {
        CAPTURE(s);
        CHECK(stored.board.nCardArray[s] == 0);
        CHECK(stored.board.sCarteLibre[s] == 0);
        CHECK(stored.board.sCVisible[s] == 0);
        CHECK(stored.vSolution[s] == 0);
        CHECK(stored.nSolution[s] == 0);
    }
    CHECK(stored.Cgagne == 0);
    CHECK(stored.PartieGG == 1);
    CHECK(stored.DealNumber == 0u);
}

TEST_CASE("window places in hexadecimal, and a size that is not a number")
{
    const IniText ini("[Form1]\nGauche=0x20\nHaut= 0X10 \nLargeur=abc\n[Form3]\nGauche=0x20\n");
    const MainWindowSettings s = LoadMainSettings(ini, Current, nullptr);
    CHECK(s.left == 32);
    CHECK(s.top == 16);
    CHECK(s.width == 800); // not a number: the current width
    CHECK(LoadForm3Settings(ini, {0, 0, 380, 380}) == WindowBounds{32, 0, 380, 380});
}

// "No place stored" and "a place stored at 0, 0" read apart, for the solution window and the
// delay dialog: only the first opens beside the table.
TEST_CASE("a window's place stored or not")
{
    struct Case {
        std::string name;
        std::string content;
        bool stored;
        WindowBounds bounds;
    };
    const Case cases[] = {
        {"nothing", "", false, {0, 0, 380, 380}},
        {"a size but no place", "[Form3]\nLargeur=300\nHauteur=200\n", false, {0, 0, 300, 200}},
        {"the place of another window", "[Form1]\nGauche=40\nHaut=30\n", false, {0, 0, 380, 380}},
        {"a place stored at 0, 0", "[Form3]\nGauche=0\nHaut=0\n", true, {0, 0, 380, 380}},
        {"only its top", "[form3]\nhaut=12\n", true, {0, 12, 380, 380}},
        {"a left that is not a number", "[Form3]\nGauche=loin\n", true, {0, 0, 380, 380}},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        bool placeStored = !c.stored;
        CHECK(LoadForm3Settings(IniText(c.content), {0, 0, 380, 380}, &placeStored) == c.bounds);
        CHECK(placeStored == c.stored);
        // The delay dialog's place reads apart the same way, from its own section.
        std::string delay = c.content;
        for (const auto &[from, to] : {std::pair<std::string, std::string>{"[Form3]", "[Temporise]"},
                                       std::pair<std::string, std::string>{"[form3]", "[temporise]"}})
            if (const std::size_t at = delay.find(from); at != std::string::npos)
                delay.replace(at, from.size(), to);
        placeStored = !c.stored;
        const TemporiseSettings t = LoadTemporiseSettings(IniText(delay), &placeStored);
        CHECK(placeStored == c.stored);
        CHECK(t.left == c.bounds.left);
        CHECK(t.top == c.bounds.top);
    }
}

TEST_CASE("the replay delay is brought into the control's range")
{
    struct Case {
        std::string content;
        int tempo;
    };
    const Case cases[] = {
        {"[Temporise]\ntempo=15\n", 9}, {"[Temporise]\ntempo=0\n", 1},   {"[Temporise]\ntempo=-2147483648\n", 1},
        {"[Temporise]\ntempo=5\n", 5},  {"[Temporise]\ntempo=0x9\n", 9}, {"[Temporise]\ntempo=vite\n", 2},
        {"[Form1]\ntempo=7\n", 2},
    };
    for (const Case &c : cases) {
        CAPTURE(c.content);
        CHECK(LoadTemporiseSettings(IniText(c.content)).tempo == c.tempo);
    }
}

TEST_CASE("three windows share one text")
{
    IniText ini;
    CHECK(LoadForm3Settings(ini, {0, 0, 380, 380}) == WindowBounds{0, 0, 380, 380});
    CHECK(LoadTemporiseSettings(ini) == TemporiseSettings{0, 0, 2});

    MainWindowSettings main;
    main.sauvAuto = true;
    const BoardState game = AtExit(SavedGame::Level1);
    const auto writeAll = [&](IniText &text) {
        WriteMainSettings(text, main, ExitGame(game));
        WriteForm3Settings(text, {10, 20, 300, 400});
        WriteTemporiseSettings(text, {5, 6, 4});
    };
    writeAll(ini);
    const std::string once = ini.Content();
    // A second exit rewrites the same keys in place: nothing doubles.
    IniText again(once);
    writeAll(again);
    CHECK(again.Content() == once);

    CHECK(LoadForm3Settings(again, {0, 0, 380, 380}) == WindowBounds{10, 20, 300, 400});
    CHECK(LoadTemporiseSettings(again) == TemporiseSettings{5, 6, 4});
    StoredGame loaded;
    CHECK(LoadMainSettings(again, Current, &loaded).sauvAuto);
    CHECK(SameSlots(loaded.board, game.UndoCopy));
    CHECK(once.rfind("[Form1]\nSauvAuto=1\nGauche=0\nHaut=0\nLargeur=800\nHauteur=570\nMnuSon=1\nPartieGG=1\n"
                     "IndicateurSolution=1\nDonnesGagnables=0\nCgagne=0\n[vSolution]\n",
                     0)
          == 0);
    const std::string end =
        "[Form3]\nGauche=10\nHaut=20\nLargeur=300\nHauteur=400\n[Temporise]\nGauche=5\nHaut=6\ntempo=4\n";
    CHECK(once.compare(once.size() - end.size(), end.size(), end) == 0);
}

TEST_CASE("the switches written once they were ever set")
{
    MainWindowSettings s;
    StoredGame game;
    // Never set: not written, so a file of an older game stays as it was.
    CHECK_FALSE(Contains(Written(s, game), "AnnulationsIllimitees"));
    CHECK_FALSE(Contains(Written(s, game), "Langue"));
    CHECK_FALSE(Contains(Written(s, game), "FormStatistiques"));
    CHECK_FALSE(Contains(Written(s, game), "Agrandie"));
    CHECK_FALSE(Contains(Written(s, game), "DemanderAvantDeQuitter"));
    s.annulationsIllimitees = true;
    s.langue = "en";
    s.statisticsPlace = Point{-20, 35};
    s.agrandie = true;
    s.demanderAvantDeQuitter = true;
    const std::string on = Written(s, game);
    CHECK(Contains(on, "AnnulationsIllimitees=1\n"));
    CHECK(Contains(on, "Langue=en\n"));
    CHECK(Contains(on, "[FormStatistiques]\nGauche=-20\nHaut=35\n"));
    CHECK(Contains(on, "Agrandie=1\n"));
    CHECK(Contains(on, "DemanderAvantDeQuitter=1\n"));
    const MainWindowSettings r = LoadMainSettings(IniText(on), Current, nullptr);
    CHECK(r.annulationsIllimitees);
    CHECK(r.langue == "en");
    CHECK(r.statisticsPlace == Point{-20, 35});
    CHECK(r.agrandie);
    CHECK(r.demanderAvantDeQuitter);
    CHECK(r.width == 800); // the normal size, whatever the window's state
    // Switched off again, and a language the game does not know: written as they stand.
    MainWindowSettings off;
    off.langue = "xx";
    const IniText back(Written(off, game, on));
    CHECK(back.ReadInteger("Form1", "AnnulationsIllimitees", -1) == 0);
    CHECK(back.ReadString("Form1", "Langue") == "xx");
    CHECK(back.ReadInteger("Form1", "Agrandie", -1) == 0);
    CHECK(back.ReadInteger("Form1", "DemanderAvantDeQuitter", -1) == 0);
}

// An empty first [Form1] no longer hides a second one's keys: the value read is the
// first non-empty one of all the copies, the one a write replaces; a key in no copy
// goes into the first one, and every other line stays.
TEST_CASE("a settings text with its main section twice")
{
    const std::string before = "[Form1]\n\n[Form3]\nGauche=7\n[Form1]\nSauvAuto=1\nGauche=40\nMnuSon=0\n";
    const IniText ini(before);
    const MainWindowSettings s = LoadMainSettings(ini, Current, nullptr);
    CHECK(s.sauvAuto);
    CHECK(s.left == 40);
    CHECK_FALSE(s.mnuSon);

    MainWindowSettings changed = s;
    changed.left = 41;
    const std::string after = Written(changed, StoredGame{}, before);
    CHECK(after.rfind("[Form1]\nHaut=0\nLargeur=800\nHauteur=570\nPartieGG=0\nIndicateurSolution=1\n"
                      "DonnesGagnables=0\nCgagne=0\n",
                      0)
          == 0);
    CHECK(Contains(after, "\n[Form3]\nGauche=7\n[Form1]\nSauvAuto=1\nGauche=41\nMnuSon=0\n"));
    const MainWindowSettings back = LoadMainSettings(IniText(after), Current, nullptr);
    CHECK(back.sauvAuto);
    CHECK(back.left == 41);
}

// A text written by a program that ends its lines with a lone CR reads as its lines,
// and what the game does not write comes back byte for byte.
TEST_CASE("a settings text with lone CR line endings")
{
    const std::string before = "; notes\r[Form1]\rSauvAuto=0\rGauche=40\rHaut=50\rMnuSon=0\r"
                               "[Perso]\rCle=abc\r[Temporise]\rtempo=7\r";
    const IniText ini(before);
    const MainWindowSettings s = LoadMainSettings(ini, Current, nullptr);
    CHECK_FALSE(s.sauvAuto);
    CHECK(s.left == 40);
    CHECK(s.top == 50);
    CHECK_FALSE(s.mnuSon);
    CHECK(LoadTemporiseSettings(ini).tempo == 7);

    // The same values written back change no byte; the keys the text lacked are added
    // after the last entry of their section, on lines of the game's own ending.
    IniText same(before);
    WriteMainSettings(same, s, StoredGame{});
    WriteTemporiseSettings(same, LoadTemporiseSettings(ini));
    const std::string after = same.Content();
    CHECK(after
          == "; notes\r[Form1]\rSauvAuto=0\rGauche=40\rHaut=50\rMnuSon=0\rLargeur=800\nHauteur=570\nPartieGG=0\n"
             "IndicateurSolution=1\nDonnesGagnables=0\n[Perso]\rCle=abc\r[Temporise]\rtempo=7\rGauche=0\nHaut=0\n");
    const IniText back(after);
    CHECK(back.ReadString("Perso", "Cle") == "abc");
    CHECK(LoadMainSettings(back, Current, nullptr).left == 40);
    CHECK(LoadTemporiseSettings(back).tempo == 7);
}

// Under Wayland no window's place is known: the places stored stay as they were
// (a value the game cannot read included), and the sizes are written as ever.
TEST_CASE("a place the windowing system never gave is not written")
{
    const std::string before = "[Form1]\nGauche=120\nHaut=loin\n[Form3]\nGauche=900\nHaut=40\n"
                               "[Temporise]\nGauche=15\nHaut=16\n";
    MainWindowSettings main;
    main.placeKnown = false;
    main.width = 1000;
    IniText ini(before);
    WriteMainSettings(ini, main, StoredGame{});
    WriteForm3Settings(ini, {0, 0, 300, 350, false});
    WriteTemporiseSettings(ini, {0, 0, 4, false});
    CHECK(ini.ReadInteger("Form1", "Gauche", -1) == 120);
    CHECK(ini.ReadString("Form1", "Haut") == "loin");
    CHECK(ini.ReadInteger("Form1", "Largeur", -1) == 1000);
    CHECK(LoadForm3Settings(ini, {0, 0, 380, 380}) == WindowBounds{900, 40, 300, 350});
    CHECK(LoadTemporiseSettings(ini) == TemporiseSettings{15, 16, 4});
    // A file with no place yet gets none.
    IniText fresh;
    WriteMainSettings(fresh, main, StoredGame{});
    WriteForm3Settings(fresh, {0, 0, 300, 350, false});
    CHECK_FALSE(fresh.HasKey("Form1", "Gauche"));
    CHECK_FALSE(fresh.HasKey("Form3", "Haut"));
}
