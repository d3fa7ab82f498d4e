// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint through the table port: the pair shown, held and put back, the notices,
// the refusals, and a board left exactly as it was.
#include "solver/Hint.h"
#include "support/SolverBoards.h"
#include <doctest/doctest.h>
#include <optional>
#include <string>

namespace {

SolverResult Answer(Verdict verdict, std::vector<SolverPair> pairs = {})
{
    SolverResult r;
    r.verdict = verdict;
    r.pairs = std::move(pairs);
    return r;
}

} // namespace

// A board with the aces of clubs (slot 2) and diamonds (slot 7) free; the hint pair is 2, 7.
// The pair is held by a pause on the table, never by a wait in the core.
TEST_CASE("a winning pair is drawn inverted, held, then drawn as it was")
{
    struct Case {
        std::string name;
        int selected; // 0: nothing selected
        Calls calls;
    };
    const Case cases[] = {
        {"nothing selected", 0, {"inverted 2 1", "inverted 7 14", "pause 1000", "draw 2 1", "draw 7 14"}},
        {"a card of the pair selected",
         7,
         {"inverted 2 1", "inverted 7 14", "pause 1000", "draw 2 1", "inverted 7 14"}},
        {"another card selected", 13, {"inverted 2 1", "inverted 7 14", "pause 1000", "draw 2 1", "draw 7 14"}},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        RecordingPort port;
        BoardState board = BoardFromText("40 1 | 14 | 27");
        if (c.selected) {
            board.SelectionActive = 1;
            board.FirstSelectedSlot = board.HighlightedSlot = c.selected;
        }
        const BoardState before = board;
        ShowHint(board, port, Answer(Verdict::Winnable, {{2, 7}, {1, 13}}), std::nullopt);
        CHECK(port.calls == c.calls);
        CHECK(port.Count("pause " + std::to_string(HintShowMs)) == 1);
        CHECK(SameGame(board, before));
    }
}

TEST_CASE("the hint shows the first pair of the solver's way")
{
    RecordingPort port;
    const BoardState board = BoardFromText("2 1 | 14 | 15 ; 27 0 0 0");
    const SolverResult r = Solve(PositionFromBoard(board));
    REQUIRE(r.verdict == Verdict::Winnable);
    ShowHint(board, port, r, std::nullopt);
    // The two aces of the tableau, not the reserve ace that would lose.
    CHECK(port.Only({"inverted"}) == Calls{"inverted 2 1", "inverted 7 14"});
}

TEST_CASE("with no winning pair a notice says why")
{
    struct Case {
        std::string name;
        Verdict now;
        std::optional<Verdict> beforeLastMove; // none: nothing to undo
        const char *notice;
    };
    const Case cases[] = {
        {"lost, the undo wins", Verdict::Lost, Verdict::Winnable,
         "notice Aucune paire ne permet plus de gagner.\r\nAnnulez le dernier coup."},
        {"lost, the undo loses too", Verdict::Lost, Verdict::Lost,
         "notice Aucune paire ne permet plus de gagner cette partie."},
        {"lost, the undo unknown", Verdict::Lost, Verdict::Unknown,
         "notice Aucune paire ne permet plus de gagner cette partie."},
        {"lost, nothing to undo", Verdict::Lost, std::nullopt,
         "notice Aucune paire ne permet plus de gagner cette partie."},
        {"search too long", Verdict::Unknown, std::nullopt, "notice Analyse trop longue : pas d'indice cette fois."},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        RecordingPort port;
        const BoardState board = BoardFromText("1 | 2");
        ShowHint(board, port, Answer(c.now), c.beforeLastMove);
        CHECK(port.calls == Calls{c.notice}); // and no pause
    }
}

TEST_CASE("the hint does nothing during the replay or once the game is over")
{
    struct Case {
        std::string name;
        const char *board;
        bool replay;
    };
    const Case cases[] = {
        {"during the replay", "1 | 14", true},
        {"won game", " ; 1 0 0 0 ; !", false},
        {"won flag from a damaged file", "1 | 14 ; ; !", false},
        {"tableau already clear", " ; 1 0 0 0", false},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        RecordingPort port;
        BoardState b = BoardFromText(c.board);
        b.ReplayRunning = c.replay ? 1 : 0;
        CHECK(HintRefused(b));
        ShowHint(b, port, Answer(Verdict::Winnable, {{1, 7}}), std::nullopt);
        ShowHint(b, port, Answer(Verdict::Lost), Verdict::Winnable);
        CHECK(port.calls.empty());
    }
    CHECK_FALSE(HintRefused(BoardFromText("1 | 14")));
}
