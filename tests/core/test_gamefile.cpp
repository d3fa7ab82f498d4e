// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saved game files on their bytes: what a save writes and keeps, what an open reads,
// what is not a game, damaged values, the deal's number, and what the player is told.
#include "formats/FileNotices.h"
#include "formats/GameFile.h"
#include "formats/GameKeys.h"
#include "formats/SettingsKeys.h"
#include "support/Boards.h"
#include "support/StoredGames.h"
#include <doctest/doctest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Wraps bytes as a file that was read successfully, so a test can go through the LoadedFile
// overload of ReadGame, where status and size are judged, without touching the disk.
LoadedFile Read(std::string bytes) { return LoadedFile{LoadedFile::Status::Read, std::move(bytes)}; }

// The bytes a save writes over `existing`.
std::string Saved(const StoredGame &game, const std::string &existing = {})
{
    // Parsing the old bytes first is what lets a test see which of them survive a save. With the
    // default empty string the result is a new file, and nesting two calls saves one game over
    // another.
    IniText ini(existing);
    WriteGame(ini, game);
    return ini.Content();
}

std::vector<std::string> Headers(const std::string &content)
{
    // Keeps file order and repeats, so comparing the whole list also catches a section written
    // twice. Only the line feed is stripped: with CRLF text the headers would keep their carriage
    // return.
    std::vector<std::string> headers;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '[')
            headers.push_back(line);
    return headers;
}

bool Contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }
bool StartsWith(const std::string &text, const std::string &part) { return text.rfind(part, 0) == 0; }
bool EndsWith(const std::string &text, const std::string &part)
{
    // The size test must come first: the subtraction is unsigned, and with a longer part it would
    // wrap to a huge position, for which compare throws.
    return text.size() >= part.size() && text.compare(text.size() - part.size(), part.size(), part) == 0;
}

} // namespace

TEST_CASE("a saved game opens as it was saved")
{
    struct Case {
        std::string name;
        SavedGame kind;
    };
    const Case cases[] = {{"level 1", SavedGame::Level1}, {"level 2", SavedGame::Level2}, {"won", SavedGame::Won}};
    for (const Case &c : cases) {
        CAPTURE(c.name);
        BoardState board = GameInProgress(c.kind);
        // Set before LiveGame takes its copy, so the number travels through the file with the
        // board.
        board.DealNumber = 1234567;
        const StoredGame saved = LiveGame(board);
        StoredGame loaded = SentinelGame();
        REQUIRE(ReadGame(Read(Saved(saved)), &loaded) == GameFileContent::Game);
        CHECK(loaded.Cgagne == saved.Cgagne);
        CHECK(loaded.PartieGG == saved.PartieGG);
        CHECK(loaded.DealNumber == 1234567u);
        CHECK(SameSlots(loaded.board, board.Slots()));
        if (saved.PartieGG) {
            CHECK(SameFrom1(loaded.vSolution, saved.vSolution));
            CHECK(SameFrom1(loaded.nSolution, saved.nSolution));
        } else { // no solution in the file: none read
            // Compares whole arrays with zeroed ones, so values that were in the game before the
            // read must be gone, not merely left alone.
            CHECK(loaded.vSolution == SlotArray<CardCode>{});
            CHECK(loaded.nSolution == SlotArray<std::int32_t>{});
        }
    }
}

TEST_CASE("a new game file's layout")
{
    const std::string content = Saved(LiveGame(GameInProgress(SavedGame::Level1)));
    CHECK(StartsWith(content, "[Form1]\nCgagne=0\nPartieGG=1\n[sCarteLibre]\ncarte1=0\ncarte2=0\n"));
    // The full list in order: a missing, extra or repeated section fails here, which the substring
    // checks around it would not show.
    CHECK(Headers(content)
          == std::vector<std::string>{"[Form1]", "[sCarteLibre]", "[sCVisible]", "[nCardArray]", "[vSolution]",
                                      "[nSolution]"});
    CHECK(Contains(content, "[nCardArray]\ncarte1=1\n"));
    CHECK(Contains(content, "carte12=0\n"));
    // Joining the last reserve slot to the next header proves that nothing, such as a carte53, is
    // written after slot 52.
    CHECK(Contains(content, "carte52=400\n[vSolution]"));
    CHECK(Contains(content, "[vSolution]\ncarte1=52\ncarte2=51\n"));
    CHECK(Contains(content, "[nSolution]\ncarte1=8\ncarte2=15\n"));
    CHECK(EndsWith(content, "carte51=46\ncarte52=1\n"));
    // The search cannot match carte10 or carte40 by accident, because the 0 has to follow the word
    // carte directly.
    CHECK_FALSE(Contains(content, "carte0="));     // index 0 is never stored
    CHECK_FALSE(Contains(content, "NumeroDonne")); // no number known: none written
}

TEST_CASE("a level-2 game saved over a level-1 one")
{
    const BoardState level1 = GameInProgress(SavedGame::Level1);
    const BoardState level2 = GameInProgress(SavedGame::Level2);
    // The inner call makes the level 1 file and the outer one saves level 2 on top of it.
    const std::string content = Saved(LiveGame(level2), Saved(LiveGame(level1)));
    const IniText ini(content);
    // The default of -1 tells a missing key from a stored 0, which is the value expected here.
    CHECK(ini.ReadInteger("Form1", "PartieGG", -1) == 0);
    CHECK(ini.ReadInteger("nCardArray", "carte1", -1) == 52);
    // The older solution stays in the file, and is not read.
    CHECK(ini.ReadInteger("vSolution", "carte1", -1) == level1.vSolution[1]);
    CHECK(ini.ReadInteger("nSolution", "carte52", -1) == level1.nSolution[52]);

    StoredGame loaded = SentinelGame();
    REQUIRE(ReadGame(ini, &loaded) == GameFileContent::Game);
    CHECK(loaded.PartieGG == 0);
    CHECK(SameSlots(loaded.board, level2.Slots()));
    // The file still holds a solution for slot 1, but PartieGG is 0, so ReadGame must give 0 and
    // not the stale value.
    CHECK(loaded.vSolution[1] == 0);
}

TEST_CASE("a game saved onto the settings file keeps the settings")
{
    const std::string settings =
        "; réglages\r\n[Form1]\r\nSauvAuto=0\r\nGauche=40\r\nHaut=50\r\nLargeur=900\r\n"
        "Hauteur=600\r\nMnuSon=0\r\nPartieGG=0\r\n[Form3]\r\nGauche=1\r\n[Temporise]\r\ntempo=7\r\n";
    const std::string content = Saved(LiveGame(GameInProgress(SavedGame::Level1)), settings);
    // Shows where a save puts things: PartieGG is changed on its own line, the absent Cgagne goes
    // to the end of [Form1] before [Form3], and new sections follow the last old one. Comments and
    // unrelated keys stay, and added lines take the CRLF endings of the existing text.
    CHECK(StartsWith(content,
                     "; réglages\r\n[Form1]\r\nSauvAuto=0\r\nGauche=40\r\nHaut=50\r\nLargeur=900\r\n"
                     "Hauteur=600\r\nMnuSon=0\r\nPartieGG=1\r\nCgagne=0\r\n[Form3]\r\nGauche=1\r\n"
                     "[Temporise]\r\ntempo=7\r\n[sCarteLibre]\r\n"));
    CHECK_FALSE(Contains(content, "\n\n")); // CRLF throughout
    const IniText ini(content);
    const MainWindowSettings s = LoadMainSettings(ini, MainWindowSettings{}, nullptr);
    // Gauche is also in [Form3] with the value 1, so 40 proves that the key is looked up in its
    // own section.
    CHECK(s.left == 40);
    CHECK(s.width == 900);
    CHECK_FALSE(s.mnuSon);
    CHECK(LoadTemporiseSettings(ini).tempo == 7);
}

TEST_CASE("a settings file written with the automatic save on opens as a game")
{
    BoardState exiting = GameInProgress(SavedGame::Level1);
    SaveUndoCopy(exiting);
    MainWindowSettings s;
    s.sauvAuto = true;
    IniText ini;
    // With sauvAuto on, the settings writer also stores the game it is handed, and the same bytes
    // then satisfy ReadGame.
    WriteMainSettings(ini, s, ExitGame(exiting));

    StoredGame loaded = SentinelGame();
    REQUIRE(ReadGame(Read(ini.Content()), &loaded) == GameFileContent::Game);
    CHECK(loaded.PartieGG == 1);
    CHECK(loaded.Cgagne == 0);
    CHECK(SameSlots(loaded.board, exiting.Slots()));
    CHECK(SameFrom1(loaded.nSolution, exiting.nSolution));
}

// What is not a game leaves the game it was to replace exactly as it was.
TEST_CASE("what is not a game is refused and read into nothing")
{
    struct Case {
        std::string name;
        LoadedFile file;
        GameFileContent content;
    };
    // This one key already makes a game, so size alone decides the two limit checks. It is 22
    // bytes long: adding MaxIniFileSize spaces goes 22 past the limit, while the final check pads
    // to exactly the limit.
    const std::string oneKey = "[nCardArray]\ncarte1=1\n";
    // The binary row gives its length of 20 because the text holds NUL bytes, and a plain literal
    // would end at the first one. The slot row uses 0 and 53, just outside 1 to 52, and a carte1
    // that is commented out. A carte1 under [vSolution] does not count as a board key either.
    const Case cases[] = {
        // No file at all, said apart from a file that holds no game.
        {"no file", {LoadedFile::Status::Missing, {}}, GameFileContent::Missing},
        {"an unreadable file", {LoadedFile::Status::Unreadable, {}}, GameFileContent::NoBoard},
        {"a file left unread for its size", {LoadedFile::Status::TooLarge, {}}, GameFileContent::TooLarge},
        {"bytes past the size limit", Read(oneKey + std::string(MaxIniFileSize, ' ')), GameFileContent::TooLarge},
        {"empty file", Read(""), GameFileContent::NoBoard},
        {"text", Read("Cher journal,\naujourd'hui = rien.\n"), GameFileContent::NoBoard},
        {"binary", Read(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[]=\xff", 20)), GameFileContent::NoBoard},
        {"only the flags", Read("[form1]\ncgagne=1\nPartieGG=1\n[vSolution]\ncarte1=5\n"), GameFileContent::NoBoard},
        {"board sections without a slot key", Read("[nCardArray]\ncarte0=1\ncarte53=2\n;carte1=3\n[sCVisible]\n"),
         GameFileContent::NoBoard},
        {"a settings file without the game", Read("[Form1]\nSauvAuto=0\nGauche=0\nPartieGG=0\n"),
         GameFileContent::NoBoard},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        StoredGame loaded = SentinelGame();
        CHECK(ReadGame(c.file, &loaded) == c.content);
        CHECK(loaded == SentinelGame());
        // A null target asks only what the file is, and the answer must be the same as when a game
        // is supplied.
        CHECK(ReadGame(c.file, nullptr) == c.content);
    }
    // At the limit it is still read.
    CHECK(ReadGame(Read(oneKey + std::string(MaxIniFileSize - oneKey.size(), ' ')), nullptr) == GameFileContent::Game);
}

TEST_CASE("a single board key, however odd, makes a game")
{
    StoredGame loaded = SentinelGame();
    // Section names match whatever their case, and a value that is not a number reads as 0. The
    // key's presence in a board section is enough, so the 51 other slots, absent from the file,
    // also come out as 0.
    REQUIRE(ReadGame(IniText("[SCVISIBLE]\ncarte52=oui\n"), &loaded) == GameFileContent::Game);
    CHECK(loaded.Cgagne == 0);
    CHECK(loaded.PartieGG == 0);
    CHECK(loaded.DealNumber == 0u);
    for (int s = 1; s <= SlotCount; ++s) {
        CAPTURE(s);
        CHECK(loaded.board.nCardArray[s] == 0);
        CHECK(loaded.board.sCVisible[s] == 0);
    }
}

TEST_CASE("damaged values are copied as read")
{
    StoredGame loaded = SentinelGame();
    // PartieGG has to come out nonzero here, or the solution values checked below would not be
    // read at all.
    REQUIRE(ReadGame(IniText("[Form1]\nPartieGG=0x101\nCgagne=256\n"
                             "[sCarteLibre]\ncarte1=2\ncarte2=256\ncarte3=-1\ncarte53=1\ncarte0=1\n"
                             "[nCardArray]\ncarte1=9999\ncarte2=-5\ncarte3=0x7fffffff\ncarte4=53\n"
                             "[nSolution]\ncarte1=77\ncarte2=-2147483648\n[vSolution]\ncarte1=1000\n"),
                     &loaded)
            == GameFileContent::Game);
    // The flag results agree with taking the low byte and turning any nonzero value into 1: 0x101
    // has low byte 1 and gives 1, 256 has low byte 0 and gives 0, and -1 gives 1. Card codes and
    // solution values keep their full 32 bits, with no range check.
    CHECK(loaded.PartieGG == 1);
    CHECK(loaded.Cgagne == 0);
    CHECK(loaded.board.sCarteLibre[1] == 1);
    CHECK(loaded.board.sCarteLibre[2] == 0);
    CHECK(loaded.board.sCarteLibre[3] == 1);
    CHECK(loaded.board.sCarteLibre[0] == 0); // index 0 is never read
    CHECK(loaded.board.nCardArray[1] == 9999);
    CHECK(loaded.board.nCardArray[2] == -5);
    CHECK(loaded.board.nCardArray[3] == 2147483647);
    CHECK(loaded.board.nCardArray[4] == 53);
    CHECK(loaded.nSolution[1] == 77);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the lowest value
    // cannot be one negated int literal.
    CHECK(loaded.nSolution[2] == -2147483647 - 1);
    CHECK(loaded.vSolution[1] == 1000);
    CHECK(loaded.vSolution[2] == 0);
}

// Decimal digits alone, spaces around them aside, for a number in 1..4294967295:
// anything else is damaged and reads as 0, as a missing number does.
TEST_CASE("the deal's number as read")
{
    struct Case {
        std::string name;
        std::string value;
        std::uint32_t number;
    };
    // The rows with a NUL pass an explicit length so that the bytes after it, or the NUL itself,
    // reach the parser. Twelve characters of zeros and 42 are accepted, so the limit is on the
    // value and not on the length.
    const Case cases[] = {
        {"digits", "1234567", 1234567},
        {"the last", "4294967295", 4294967295u},
        {"spaces around", "  42\t", 42},
        {"leading zeros are digits", "0042", 42},
        {"zeros past ten characters", "000000000042", 42},
        {"zero", "0", 0},
        {"empty", "", 0},
        {"one past the last", "4294967296", 0},
        {"far past the last", "99999999999999999999", 0},
        {"a minus", "-5", 0},
        {"a plus", "+5", 0},
        {"a trailing letter", "12a", 0},
        {"a space inside", "4 2", 0},
        {"a NUL inside", std::string("4\0 2", 4), 0},
        {"a trailing NUL", std::string("42\0", 3), 0},
        {"hexadecimal", "0x10", 0},
        {"a Latin-1 digit-like byte", "4\xb2", 0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        // The card key is there so that ReadGame accepts the file: a damaged deal number must cost
        // only the number, never the game.
        const IniText ini("[Form1]\nNumeroDonne=" + c.value + "\n[nCardArray]\ncarte1=1\n");
        CHECK(ReadDealNumber(ini) == c.number);
        StoredGame game;
        REQUIRE(ReadGame(ini, &game) == GameFileContent::Game);
        CHECK(game.DealNumber == c.number);
    }
    CHECK(ReadDealNumber(IniText("[Form1]\nCgagne=0\n")) == 0u);
    // When section and key are repeated, the first one wins.
    CHECK(ReadDealNumber(IniText("[Form1]\nNumeroDonne=7\n[Form1]\nNumeroDonne=8\n")) == 7u);
}

TEST_CASE("the deal's number as written")
{
    SUBCASE("a number is written and reads back")
    {
        IniText ini;
        WriteDealNumber(ini, 4294967295u);
        CHECK(ini.Content() == "[Form1]\nNumeroDonne=4294967295\n");
        CHECK(ReadDealNumber(IniText(ini.Content())) == 4294967295u);
    }
    SUBCASE("no number writes nothing")
    {
        IniText ini("[Form1]\nCgagne=0\n");
        // 0 stands for no number. Without an old key nothing is added, but an existing key must be
        // overwritten, as the next subcase shows, or the earlier deal's 12 would be read as
        // belonging to this game.
        WriteDealNumber(ini, 0);
        CHECK(ini.Content() == "[Form1]\nCgagne=0\n");
    }
    SUBCASE("no number over an older one sets it to 0")
    {
        IniText ini("[Form1]\nNumeroDonne=12\n");
        WriteDealNumber(ini, 0);
        CHECK(ini.Content() == "[Form1]\nNumeroDonne=0\n");
    }
    SUBCASE("a damaged number is replaced")
    {
        // The NUL is added as a one-character string because a literal holding it would be cut
        // there. The expected content shows that the whole old value goes, including the part
        // after the NUL.
        IniText ini("[Form1]\nNumeroDonne=4" + std::string(1, '\0') + " 2\n");
        WriteDealNumber(ini, 9);
        CHECK(ini.Content() == "[Form1]\nNumeroDonne=9\n");
    }
}

TEST_CASE("what the player is told of a file that is not opened")
{
    struct Case {
        GameFileContent content;
        std::string notice;
    };
    // The mixed case is deliberate: the notices show the path with J, P and VLM in lower case,
    // while the accented capital stays as it is.
    const std::string path = "/home/Jo/Été/Partie.VLM";
    const Case cases[] = {
        {GameFileContent::Game, ""},
        {GameFileContent::Missing, "Le fichier /home/jo/Été/partie.vlm n'existe pas."},
        {GameFileContent::NoBoard, "Le fichier /home/jo/Été/partie.vlm ne contient pas de partie Vellomar."},
        {GameFileContent::TooLarge, "Le fichier /home/jo/Été/partie.vlm est trop volumineux pour être lu."},
    };
    for (const Case &c : cases) {
        CAPTURE(c.notice);
        // Game gives an empty notice, so a caller can pass any of these four results without
        // testing for success first.
        CHECK(GameFileRefusal(path, c.content).French() == c.notice);
    }
    // The single notices must give the same text as the refusal chosen by content, so the wording
    // cannot drift between the two ways of asking.
    CHECK(NotFoundNotice(path).French() == "Le fichier /home/jo/Été/partie.vlm n'existe pas.");
    CHECK(NotAGameNotice(path).French() == "Le fichier /home/jo/Été/partie.vlm ne contient pas de partie Vellomar.");
    CHECK(TooLargeNotice(path).French() == "Le fichier /home/jo/Été/partie.vlm est trop volumineux pour être lu.");
}
