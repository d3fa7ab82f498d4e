// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The undo across a restart and a saved file: the game read back undoes, and plays
// again, exactly as the game that was stored would have; the undo's keys as written;
// a record damaged, cut short or left by another game is dropped whole, and the
// one-level undo still works from its own record.
#include "formats/GameFile.h"
#include "formats/GameKeys.h"
#include "formats/HistoryKeys.h"
#include "formats/SettingsKeys.h"
#include "game/Game.h"
#include "support/Boards.h"
#include "support/FakeSeams.h"
#include <doctest/doctest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A game of its own, on a level-1 deal whose pairs are played in the solution's order.
struct Player {
    ScriptedRandom random{{}, 3};
    FakeClock clock;
    Game game{random, clock};

    explicit Player(bool unlimited, bool dealt = true)
    {
        game.SetUnlimitedUndo(unlimited);
        if (dealt)
            game.DealNumbered(4242, 1);
    }
    const BoardState &Board() const { return game.Board(); }
    // The next pair of the solution: they are played from the last recorded down.
    Outcome PlayNext()
    {
        int k = PairCount(Board());
        while (k >= 1
               && !(IsPlayingCard(Board().nCardArray[Board().nSolution[2 * k]])
                    && IsPlayingCard(Board().nCardArray[Board().nSolution[2 * k - 1]])))
            --k;
        REQUIRE(k >= 1);
        game.Click(Board().nSolution[2 * k]);
        return game.Click(Board().nSolution[2 * k - 1]);
    }
    // p: the next pair, u: the undo, r: the redo. The events, in order.
    std::vector<GameEvent> Play(const std::string &script)
    {
        std::vector<GameEvent> events;
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            if (step == "p")
                events.push_back(PlayNext().event);
            else if (step == "u")
                events.push_back(game.Undo().event);
            else if (step == "r")
                events.push_back(game.Redo().event);
        }
        return events;
    }
};

LoadedFile Bytes(std::string bytes) { return LoadedFile{LoadedFile::Status::Read, std::move(bytes)}; }

// The settings text the automatic save writes for that game.
std::string AutomaticSave(const Game &game)
{
    IniText ini;
    MainWindowSettings s;
    s.sauvAuto = true;
    s.annulationsIllimitees = game.UnlimitedUndo();
    WriteMainSettings(ini, s, game.Stored());
    return ini.Content();
}

// The game brought back at start-up from that settings text.
void StartFrom(Player &player, const std::string &settings)
{
    StoredGame stored;
    LoadMainSettings(IniText(settings), MainWindowSettings{}, &stored);
    REQUIRE(player.game.Restore(stored).event == GameEvent::Restored);
}

// How many times in a row the undo takes a pair back; each board it leaves is checked
// against `boards` (the board after each pair of the game, the deal first).
int UndoSteps(Game &game, std::vector<SlotArrays> boards)
{
    int steps = 0;
    while (game.CanUndo()) {
        REQUIRE(game.Undo().event == GameEvent::PairPutBack);
        boards.pop_back();
        REQUIRE_FALSE(boards.empty());
        CHECK(game.Board().Slots() == boards.back());
        ++steps;
    }
    CHECK(game.Undo().event == GameEvent::None);
    return steps;
}

// The text with the value of one key replaced (a key of the first section that holds it).
std::string WithValue(std::string text, const std::string &section, const std::string &key, const std::string &value)
{
    const std::size_t at = text.find("\n" + key + "=", text.find("[" + section + "]"));
    REQUIRE(at != std::string::npos);
    const std::size_t start = at + key.size() + 2;
    text.replace(start, text.find('\n', start) - start, value);
    return text;
}

std::string WithoutKey(std::string text, const std::string &section, const std::string &key)
{
    const std::size_t at = text.find("\n" + key + "=", text.find("[" + section + "]"));
    REQUIRE(at != std::string::npos);
    text.erase(at + 1, text.find('\n', at + 1) - at);
    return text;
}

bool Contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

} // namespace

// Stored at any moment, read back at start-up or from a saved file, and then played
// on: the game read back and the one that was stored do the same, step by step.
TEST_CASE("after a restart the undo acts as it did before the quit")
{
    struct Case {
        bool unlimited;
        const char *before; // played before the game is stored
        const char *after;  // then played on both
    };
    const Case cases[] = {
        {false, "", "u"},          // a fresh deal: nothing to take back
        {false, "p p", "u u p u"}, // one level: the last pair, once
        {false, "p p u", "u p u"}, // the last pair already taken back: nothing more
        {true, "p p p", "u u u u r r r r"},
        {true, "p p p u u", "r u u r r r"}, // the pairs undone can be played again
        {true, "p p u u p", "r u u u"},     // a new pair: nothing to play again
        {true, "p u u", "r r u"},           // back at the deal, a pair to play again
    };
    for (const bool throughAFile : {false, true}) {
        for (const Case &c : cases) {
            CAPTURE(throughAFile);
            CAPTURE(c.unlimited);
            CAPTURE(c.before);
            CAPTURE(c.after);
            Player stored(c.unlimited);
            stored.Play(c.before);
            Player read(c.unlimited, false);
            if (throughAFile)
                REQUIRE(read.game.Open("/partie.vlm", Bytes(stored.game.SaveBytes(""))).refusal.Empty());
            else
                StartFrom(read, AutomaticSave(stored.game));
            CHECK(read.Board().Slots() == stored.Board().Slots());
            if (c.unlimited) // one level deep, only the last pair is kept
                CHECK(read.game.History().Moves() == stored.game.History().Moves());
            CHECK(read.game.CanUndo() == stored.game.CanUndo());
            CHECK(read.game.CanRedo() == stored.game.CanRedo());
            std::istringstream steps(c.after);
            for (std::string step; steps >> step;) {
                CAPTURE(step);
                CHECK(read.Play(step) == stored.Play(step));
                CHECK(read.Board().Slots() == stored.Board().Slots());
                CHECK(read.game.CanUndo() == stored.game.CanUndo());
                CHECK(read.game.CanRedo() == stored.game.CanRedo());
            }
        }
    }
}

TEST_CASE("the undo switch changed across the restart")
{
    // Stored one level deep, read back unlimited: the last pair is all there is to take back.
    Player oneLevel(false);
    oneLevel.Play("p p p");
    Player unlimited(true, false);
    StartFrom(unlimited, AutomaticSave(oneLevel.game));
    CHECK(unlimited.game.History().Moves().size() == 1);
    CHECK(unlimited.Play("u u") == std::vector<GameEvent>{GameEvent::PairPutBack, GameEvent::None});

    // Stored unlimited, read back one level deep: the last pair, once, and nothing to play again.
    Player deep(true);
    deep.Play("p p p u");
    Player shallow(false, false);
    StartFrom(shallow, AutomaticSave(deep.game));
    CHECK(shallow.game.History().Moves().size() == 2);
    CHECK_FALSE(shallow.game.CanRedo());
    CHECK(shallow.Play("u u r") == std::vector<GameEvent>{GameEvent::PairPutBack, GameEvent::None, GameEvent::None});
}

TEST_CASE("the undo's keys as written")
{
    // The aces of clubs and diamonds at the bottom of columns 1 and 2, then the jack of
    // diamonds (slot 24) with the jack of spades in the reserve (slot 50).
    Player player(false, false);
    StoredGame aces;
    aces.board = AcesPairBoard().Slots();
    player.game.Restore(aces);
    CHECK_FALSE(Contains(player.game.SaveBytes(""), "[DernierCoup]"));
    player.game.Click(6);
    player.game.Click(12);
    player.game.Click(50);
    player.game.Click(24);
    const std::string oneLevel = player.game.SaveBytes("");
    CHECK(Contains(oneLevel, "[DernierCoup]\nPremier=50\nSecond=24\nCartePremier=50\nCarteSecond=24\n"));
    CHECK_FALSE(Contains(oneLevel, "[Historique]"));

    player.game.SetUnlimitedUndo(true);
    player.game.Undo();
    const std::string unlimited = player.game.SaveBytes(oneLevel);
    CHECK(Contains(unlimited, "[DernierCoup]\nPremier=6\nSecond=12\nCartePremier=1\nCarteSecond=14\n"));
    CHECK(Contains(unlimited,
                   "[Historique]\nCoups=1\nPremier1=6\nSecond1=12\nCartePremier1=1\nCarteSecond1=14\n"
                   "Retablir=1\nRetablirPremier1=50\nRetablirSecond1=24\n"));

    // Nothing left to undo: the records say so, and what lies past them stays unread.
    player.game.SetUnlimitedUndo(false);
    player.game.DealNumbered(5, 2);
    const std::string none = player.game.SaveBytes(unlimited);
    CHECK(Contains(none, "[DernierCoup]\nPremier=0\nSecond=0\nCartePremier=0\nCarteSecond=0\n"));
    CHECK(Contains(none, "[Historique]\nCoups=0\nPremier1=6\n"));
    CHECK(Contains(none, "Retablir=0\n"));
    StoredGame read;
    REQUIRE(ReadGame(IniText(none), &read) == GameFileContent::Game);
    CHECK(read.history == StoredHistory{});

    // The automatic save writes them with the board, and only then.
    MainWindowSettings s;
    IniText settings;
    WriteMainSettings(settings, s, player.game.Stored());
    CHECK_FALSE(Contains(settings.Content(), "DernierCoup"));
}

// A record that is damaged, cut short or from another game never reaches the undo:
// it is dropped whole. The one-level record stands on its own.
TEST_CASE("a damaged undo record is dropped whole")
{
    Player stored(true);
    stored.Play("p p p");
    std::vector<SlotArrays> boards{stored.game.History().Start().Slots()};
    for (std::size_t k = 1; k < stored.game.History().Moves().size(); ++k)
        boards.push_back(stored.game.History().BeforeMove(k));
    boards.push_back(stored.Board().Slots());
    const std::string file = stored.game.SaveBytes("");

    // A card of the same rank as the first pair's, still on the table at the end.
    const CardCode firstCard = stored.game.History().BeforeMove(0).nCardArray[stored.game.History().Moves()[0].first];
    CardCode twin = NoCard;
    for (int s = 1; s <= SlotCount; ++s)
        if (CardRank(stored.Board().nCardArray[s]) == CardRank(firstCard))
            twin = stored.Board().nCardArray[s];
    REQUIRE(twin != NoCard);
    // The next code after the last pair's first card: another rank.
    const StoredMove last = *stored.game.Stored().history.lastMove;
    const CardCode other = last.firstCard % 52 + 1;

    struct Case {
        std::string name;
        std::string text;
        bool unlimited; // when read
        int undoSteps;
    };
    const Case cases[] = {
        {"intact", file, true, 3},
        {"intact, read one level deep", file, false, 1},
        {"a slot out of range", WithValue(file, "Historique", "Premier2", "99"), true, 1},
        {"a negative slot", WithValue(file, "Historique", "Second1", "-1"), true, 1},
        {"a card that is not one", WithValue(file, "Historique", "CarteSecond3", "400"), true, 1},
        {"a value that is not a number", WithValue(file, "Historique", "CartePremier3", "dame"), true, 1},
        {"a key missing", WithoutKey(file, "Historique", "CarteSecond1"), true, 1},
        {"more pairs than a game has", WithValue(file, "Historique", "Coups", "27"), true, 1},
        {"a count past the pairs written", WithValue(file, "Historique", "Coups", "4"), true, 1},
        {"a card that is still on the table", WithValue(file, "Historique", "CartePremier1", std::to_string(twin)),
         true, 1},
        {"pairs to play again that are not there", WithValue(file, "Historique", "Retablir", "2"), true, 1},
        {"the last pair damaged, the whole history intact", WithValue(file, "DernierCoup", "Premier", "53"), true, 3},
        {"the last pair damaged, one level deep", WithValue(file, "DernierCoup", "Premier", "53"), false, 0},
        {"the last pair's second card of another rank",
         WithValue(WithValue(file, "Historique", "Coups", "x"), "DernierCoup", "CarteSecond", std::to_string(other)),
         true, 0},
        {"the last pair marked as none",
         WithValue(WithValue(file, "Historique", "Coups", "-1"), "DernierCoup", "Premier", "0"), true, 0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        Player read(c.unlimited, false);
        REQUIRE(read.game.Open("/partie.vlm", Bytes(c.text)).refusal.Empty());
        CHECK(read.Board().Slots() == stored.Board().Slots()); // the game itself opens as saved
        CHECK(UndoSteps(read.game, boards) == c.undoSteps);
    }
}

// A record written for another board (an older version of the game wrote the board
// and left the undo's keys alone) leads nowhere: no undo, as before.
TEST_CASE("an undo record left by another game is not read with a newer board")
{
    Player first(true);
    first.Play("p p");
    Player second(false);
    second.game.DealNumbered(99, 2);
    IniText file(first.game.SaveBytes(""));
    WriteBoardKeys(file, second.Board().Slots());
    Player read(true, false);
    REQUIRE(read.game.Open("/partie.vlm", Bytes(file.Content())).refusal.Empty());
    CHECK(read.Board().Slots() == second.Board().Slots());
    CHECK_FALSE(read.game.CanUndo());
    CHECK(read.game.History().Moves().empty());
    CHECK(read.game.History().Start().Slots() == second.Board().Slots());
}
