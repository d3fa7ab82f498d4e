// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic replay of a level-1 solution: a machine of steps, driven here as
// the front end drives it, Start then Step until it has ended, with the player's
// input let in between two steps.
#include "cards/GameStatus.h"
#include "cards/PairMoves.h"
#include "solution/Replay.h"
#include "support/Boards.h"
#include "support/DoctestPrintArrays.h"
#include "support/RecordingPort.h"
#include <algorithm>
#include <climits>
#include <doctest/doctest.h>
#include <functional>
#include <string>
#include <vector>

TEST_SUITE_BEGIN("replay");

namespace {

const std::string WonNotice = "notice Bravo, vous avez gagné !";

// The front end's loop. What each step returned is written among the table's calls
// ("at once", "delay"), and so is each click when the replay clicks through the rig
// ("click S"). Between two steps `between` is told what the last one returned; input
// it gives during a delay waits, as the table holds it, until the card after the
// delay has been clicked.
struct Rig {
    BoardState board;
    RecordingPort port;
    ReplaySteps replay;
    bool clickThroughRig = true; // otherwise the replay's own ClickCard
    std::function<void(ReplayNext)> between;
    int clicks = 0;
    int delays = 0;

    explicit Rig(bool reservePartners = false) : board(HandDealtLevel1Board(reservePartners))
    {
        for (int s = 1; s <= SlotCount; ++s)
            board.Shown[s] = 1;
    }

    void Input(const std::function<void()> &input)
    {
        if (delaying_)
            held_.push_back(input);
        else
            input();
    }

    void Run()
    {
        ReplayNext next = replay.Start(board, port);
        while (next != ReplayNext::Ended) {
            REQUIRE((next == ReplayNext::AtOnce || next == ReplayNext::AfterDelay));
            REQUIRE(replay.Active());
            delaying_ = next == ReplayNext::AfterDelay;
            port.calls.push_back(delaying_ ? "delay" : "at once");
            delays += delaying_ ? 1 : 0;
            if (between)
                between(next);
            next = clickThroughRig ? replay.Step(board, port, [this](int slot) { Click(slot); })
                                   : replay.Step(board, port);
            delaying_ = false;
            for (const auto &input : held_)
                input();
            held_.clear();
        }
        CHECK_FALSE(replay.Active());
        CHECK(int(board.ReplayRunning) == 0);
    }

    int CallsOf(const std::string &call) const { return port.Count(call); }

private:
    void Click(int slot)
    {
        ++clicks;
        port.calls.push_back("click " + std::to_string(slot));
        ClickCard(board, port, slot);
    }

    bool delaying_ = false;
    std::vector<std::function<void()>> held_;
};

long LastIndexOf(const Calls &calls, const std::string &call)
{
    const auto at = std::find(calls.rbegin(), calls.rend(), call);
    return at == calls.rend() ? -1 : long(calls.rend() - at) - 1;
}

void CheckBackAtTheDeal(const Rig &rig)
{
    const BoardState dealt = HandDealtLevel1Board(rig.board.nSolution[50] != 0);
    CHECK(rig.replay.End() == ReplayEnd::Stopped);
    CHECK(rig.board.Slots() == dealt.Slots());
    CHECK(rig.board.UndoCopy == dealt.Slots());
    CHECK(int(rig.board.Cgagne) == 0);
    CHECK(int(rig.board.SelectionActive) == 0);
    CHECK(rig.board.FirstSelectedSlot == 0);
    CHECK(rig.board.HighlightedSlot == 0);
    CHECK(int(rig.board.ReplayRunning) == 0);
    for (int s = 1; s <= SlotCount; ++s) {
        CAPTURE(s);
        CHECK(rig.board.Shown[s]);
        CHECK_FALSE(rig.port.inverted[s]);
    }
    // The window is enabled again before the reset shows it.
    const long enabled = LastIndexOf(rig.port.calls, "solution-enabled 1");
    CHECK(enabled >= 0);
    CHECK(rig.port.calls.back() == "solution");
    CHECK(LastIndexOf(rig.port.calls, "end") < enabled);
}

} // namespace

TEST_CASE("a whole replay wins the game with the player's own clicks, a delay before each but the first")
{
    struct Case {
        std::string name;
        bool reservePartners;
    };
    const Case cases[] = {{"24 pairs", false}, {"25 pairs", true}};
    for (const Case &c : cases) {
        CAPTURE(c.name);
        Rig rig(c.reservePartners);
        rig.clickThroughRig = false;
        const int pairs = PairCount(rig.board);
        CHECK(pairs == (c.reservePartners ? 25 : 24));

        rig.Run();

        CHECK(rig.replay.End() == ReplayEnd::Finished);
        CHECK(rig.delays == 2 * pairs - 1);
        CHECK(rig.CallsOf(WonNotice) == 1);
        CHECK(rig.CallsOf("sound 2") == pairs); // one per second card, no refused click
        CHECK(rig.port.Only({"flash", "sound 1"}).empty());
        CHECK(AllTableauCleared(rig.board));
        CHECK(int(rig.board.Cgagne) == 1);
        // No reset at the end: the reset's window call is made once, at the start.
        CHECK(rig.CallsOf("solution") == 1);
        REQUIRE(rig.port.calls.size() >= 2);
        CHECK(Calls(rig.port.calls.end() - 2, rig.port.calls.end()) == Calls{"end", "solution-enabled 1"});
        if (c.reservePartners) {
            CHECK(rig.board.nCardArray[49] == SpentReserveCard);
            CHECK(rig.board.nCardArray[50] == SpentReserveCard);
            CHECK(rig.board.nCardArray[51] == CardCode(39)); // leftovers are never clicked
            CHECK(rig.board.nCardArray[52] == CardCode(52));
        }
    }
}

TEST_CASE("the clicks follow nSolution from step 52 down, none delayed but the first, each later one delayed once")
{
    for (const bool reservePartners : {false, true}) {
        CAPTURE(reservePartners);
        Rig rig(reservePartners);
        rig.Run();

        Calls expected;
        bool first = true;
        for (int n = SlotCount; n >= 1; --n) {
            const int slot = rig.board.nSolution[n];
            if (slot == 0)
                continue;
            expected.push_back(first ? "at once" : "delay");
            expected.push_back("click " + std::to_string(slot));
            expected.push_back("at once"); // the input that waited, then the stop's test
            first = false;
        }
        CHECK(rig.port.Only({"at once", "delay", "click"}) == expected);
        CHECK(rig.clicks == 2 * PairCount(rig.board));
    }
}

TEST_CASE("the replay starts back at the deal, the table taking the keyboard, controls and the window off")
{
    Rig rig;
    rig.board.Cgagne = 1; // a won game is replayed from its deal
    rig.board.nCardArray.fill(0);
    rig.Run();
    const auto solution = std::find(rig.port.calls.begin(), rig.port.calls.end(), "solution");
    REQUIRE(solution != rig.port.calls.end());
    REQUIRE(rig.port.calls.end() - solution >= 5);
    CHECK(solution != rig.port.calls.begin());
    CHECK(Calls(solution, solution + 5) == Calls{"solution", "focus", "begin", "solution-enabled 0", "at once"});
    CHECK(rig.CallsOf(WonNotice) == 1);
}

TEST_CASE("the second card of each pair is shown selected, with the click sound, before its delay")
{
    // The first click comes at once (steps 49..52 are unused); a delay also
    // separates each pair from the next one.
    Rig rig;
    rig.Run();
    const Calls seen = rig.port.Only({"at once", "delay", "inverted", "sound", "show", "face"});
    const auto begin = std::find(seen.begin(), seen.end(), "at once");
    const Calls expected{"at once", "inverted 48 51", "at once",   "inverted 42 38", "sound 2",
                         "delay",   "show 48 0",      "show 42 0", "face 1001",      "at once",
                         "delay",   "inverted 36 45", "at once",   "inverted 30 32", "sound 2",
                         "delay",   "show 36 0",      "show 30 0", "face 1001",      "at once"};
    REQUIRE(seen.end() - begin >= long(expected.size()));
    CHECK(Calls(begin, begin + long(expected.size())) == expected);
}

TEST_CASE("a partner put in the reserve is clicked first, and its cell is spent with the pair")
{
    Rig rig(true);
    rig.Run();
    const Calls seen = rig.port.Only({"inverted", "draw", "delay"});
    const auto begin = std::find(seen.begin(), seen.end(), "inverted 50 26");
    REQUIRE(seen.end() - begin >= 7);
    CHECK(Calls(begin, begin + 7)
          == Calls{"inverted 50 26", "inverted 48 13", "delay", "draw 50 400", "delay", "inverted 49 51",
                   "inverted 42 38"});
}

TEST_CASE("a stop takes effect after the next click, once the input that waited is handled: back at the deal")
{
    struct Case {
        std::string name;
        ReplayNext gap; // the stop comes after the nth step that returned this
        int nth;
        int moreClicks; // made after the stop was given
    };
    // After Start and after each click the next step comes at once; a delay comes
    // before every click but the first.
    const Case cases[] = {
        {"before the first click", ReplayNext::AtOnce, 1, 1},
        {"right after the first click", ReplayNext::AtOnce, 2, 0},
        {"during the first delay", ReplayNext::AfterDelay, 1, 1},
        {"right after the first pair", ReplayNext::AtOnce, 3, 0},
        {"during a delay between two pairs", ReplayNext::AfterDelay, 2, 1},
        {"during a delay halfway", ReplayNext::AfterDelay, 24, 1},
        {"during the last delay", ReplayNext::AfterDelay, 47, 1},
        {"after the last click", ReplayNext::AtOnce, 49, 0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        Rig rig;
        int seen = 0;
        int clicksAtStop = -1;
        int delaysAtStop = -1;
        rig.between = [&](ReplayNext next) {
            if (next != c.gap || ++seen != c.nth)
                return;
            clicksAtStop = rig.clicks;
            delaysAtStop = rig.delays;
            rig.Input([&] { StopReplay(rig.board); });
        };
        rig.Run();

        REQUIRE(clicksAtStop >= 0);
        CHECK(rig.clicks == clicksAtStop + c.moreClicks);
        CHECK(rig.delays == delaysAtStop); // no delay after the stop
        // The last click wins the game before the stop brings the deal back.
        CHECK(rig.CallsOf(WonNotice) == (rig.clicks == 48 ? 1 : 0));
        CheckBackAtTheDeal(rig);
    }
}

TEST_CASE("a stop once the replay has ended changes nothing")
{
    Rig rig;
    rig.Run();
    const Calls before = rig.port.calls;
    StopReplay(rig.board);
    CHECK(rig.replay.Step(rig.board, rig.port) == ReplayNext::Ended);
    CHECK(rig.port.calls == before);
    CHECK(rig.replay.End() == ReplayEnd::Finished);
    CHECK(int(rig.board.ReplayRunning) == 0);
    CHECK(int(rig.board.Cgagne) == 1);
    CHECK(AllTableauCleared(rig.board));
}

TEST_CASE("the replay is refused during a replay or without a known solution")
{
    struct Case {
        std::string name;
        int replayRunning;
        int partieGG;
    };
    const Case cases[] = {
        {"replay running", 1, 1},
        {"level-2 game", 0, 0},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        Rig rig;
        rig.board.ReplayRunning = Flag(c.replayRunning);
        rig.board.PartieGG = Flag(c.partieGG);
        rig.board.nCardArray[6] = 0; // a board that differs from its deal
        const SlotArrays before = rig.board.Slots();

        CHECK(rig.replay.Start(rig.board, rig.port) == ReplayNext::Ended);
        CHECK(rig.replay.Step(rig.board, rig.port) == ReplayNext::Ended);

        CHECK(rig.port.calls.empty());
        CHECK(rig.board.Slots() == before);
        CHECK(int(rig.board.ReplayRunning) == c.replayRunning);
        CHECK_FALSE(rig.replay.Active());
        CHECK(rig.replay.End() == ReplayEnd::Refused);
    }
}

TEST_CASE("a start during the replay under way changes nothing, and the replay goes on to its end")
{
    Rig rig;
    int returns = 0;
    rig.between = [&](ReplayNext) {
        if (++returns != 4)
            return;
        const Calls before = rig.port.calls;
        const SlotArrays slots = rig.board.Slots();
        rig.replay.Start(rig.board, rig.port);
        CHECK(rig.port.calls == before);
        CHECK(rig.board.Slots() == slots);
        CHECK(rig.replay.Active());
    };
    rig.Run();
    CHECK(rig.replay.End() == ReplayEnd::Finished);
    CHECK(rig.clicks == 48);
    CHECK(rig.delays == 47);
    CHECK(rig.CallsOf(WonNotice) == 1);
}

TEST_CASE("StopReplay clears the flag only when it is set")
{
    BoardState b = HandDealtLevel1Board();
    StopReplay(b);
    CHECK(int(b.ReplayRunning) == 0);
    b.ReplayRunning = 1;
    StopReplay(b);
    CHECK(int(b.ReplayRunning) == 0);
}

TEST_CASE("damaged nSolution entries are skipped like unused steps: no click, no delay for them")
{
    struct Case {
        std::string name;
        int step;
        int badSlot;
    };
    const Case cases[] = {
        {"53 in an unused step", 52, 53},
        {"-1 in an unused step", 50, -1},
        {"1000 in an unused step", 49, 1000},
        {"minimum integer", 51, INT32_MIN},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        Rig rig;
        rig.board.nSolution[c.step] = c.badSlot;
        rig.Run();
        CHECK(rig.clicks == 48);
        CHECK(rig.delays == 47);
        CHECK(rig.CallsOf(WonNotice) == 1);
        CHECK(rig.replay.End() == ReplayEnd::Finished);
    }
}

TEST_CASE("a solution with no step that names a slot ends at once, back at the deal")
{
    Rig rig;
    for (int n = 1; n <= SlotCount; ++n)
        rig.board.nSolution[n] = n % 2 == 0 ? 0 : 99;
    rig.Run();
    CHECK(rig.clicks == 0);
    CHECK(rig.delays == 0);
    CHECK(rig.replay.End() == ReplayEnd::Finished);
    CHECK(rig.port.Only({"focus", "begin", "solution-enabled", "end", "at once", "delay"})
          == Calls{"focus", "begin", "solution-enabled 0", "end", "solution-enabled 1"});
}

TEST_CASE("a dealt code that names no card is not drawn, its click is refused, and the replay goes on")
{
    // The slot's dealt code names no card: nothing is drawn for it, and the click
    // on it is refused like any click on an empty slot.
    Rig rig;
    rig.board.vSolution[42] = 77;
    rig.Run();
    CHECK(rig.port.Only({"inverted 42"}).empty());
    CHECK(rig.clicks == 48);
    CHECK(rig.delays == 47);
    CHECK(rig.replay.End() == ReplayEnd::Finished);
    CHECK(rig.CallsOf(WonNotice) == 0);
}

TEST_SUITE_END();
