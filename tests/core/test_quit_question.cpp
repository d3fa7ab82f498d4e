// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Demander avant de quitter": quitting asks first only while a game is in progress
// and unsaved, with the switch on and the automatic save off.
#include "game/QuitQuestion.h"
#include "support/Boards.h"
#include "support/FakeSeams.h"
#include <doctest/doctest.h>
#include <sstream>
#include <string>

namespace {

LoadedFile Bytes(std::string bytes) { return LoadedFile{LoadedFile::Status::Read, std::move(bytes)}; }

} // namespace

TEST_CASE("quitting asks first only while a game is in progress and unsaved")
{
    struct Case {
        const char *script; // p: a pair, u: the undo, s: saved, o: saved and opened again,
                            // r: back to the deal, w: every pair to the win, n: a new deal
        bool unsaved;
    };
    const Case cases[] = {
        {"", false},                        // a fresh deal
        {"p", true},                        // a pair played since the deal
        {"p u", false},                     // taken back: the table is as dealt
        {"p s", false},                     // saved since
        {"p s p", true},                    // a pair since the save
        {"p s p u", false},                 // back where it was saved
        {"p o", false},                     // the file opened
        {"p o p", true},    {"p r", false}, // back to the deal
        {"p n", false},                     // another deal
        {"w", false},                       // won: nothing left to lose
    };
    for (const Case &c : cases) {
        CAPTURE(c.script);
        ScriptedRandom random({}, 5);
        FakeClock clock;
        Game game(random, clock);
        StoredGame dealt;
        const BoardState deal = HandDealtLevel1Board();
        dealt.PartieGG = 1;
        dealt.board = deal.Slots();
        dealt.vSolution = deal.vSolution;
        dealt.nSolution = deal.nSolution;
        game.Restore(dealt);
        int next = PairCount(game.Board());
        const auto play = [&] {
            game.Click(game.Board().nSolution[2 * next]);
            game.Click(game.Board().nSolution[2 * next - 1]);
            --next;
        };
        std::istringstream steps(c.script);
        for (std::string step; steps >> step;) {
            if (step == "p") {
                play();
            } else if (step == "u") {
                REQUIRE(game.Undo().event == GameEvent::PairPutBack);
                ++next;
            } else if (step == "s") {
                game.Saved("/partie.vlm");
            } else if (step == "o") {
                REQUIRE(game.Open("/partie.vlm", Bytes(game.SaveBytes(""))).refusal.Empty());
            } else if (step == "r") {
                REQUIRE(game.Restart().event == GameEvent::Restarted);
                next = PairCount(game.Board());
            } else if (step == "n") {
                game.DealLevel2();
            } else if (step == "w") {
                while (next >= 1)
                    play();
                REQUIRE(game.Won());
            }
        }
        CHECK(game.UnsavedProgress() == c.unsaved);
        // The switch on and the automatic save off: asked exactly then.
        CHECK(AsksBeforeQuitting(game, true, false) == c.unsaved);
        // Off, quitting never asks, as it never did; with the automatic save nothing is lost.
        CHECK_FALSE(AsksBeforeQuitting(game, false, false));
        CHECK_FALSE(AsksBeforeQuitting(game, true, true));
    }
    // No game on the table yet: nothing to lose.
    ScriptedRandom random({}, 5);
    FakeClock clock;
    CHECK_FALSE(Game(random, clock).UnsavedProgress());
    CHECK(QuitQuestionText().French() == std::string("Quitter la partie en cours ?"));
}
