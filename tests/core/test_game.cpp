// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game, without a window: what each command did and the effects it asks for,
// the one guard every command goes through, the statistics counted from outcomes,
// the winnable-deals policy, opening and saving on bytes, the history of moves, the
// replay's steps, and the solver's help.
#include "cards/GameStatus.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include "deals/DealNumber.h"
#include "formats/FileNotices.h"
#include "formats/GameFile.h"
#include "formats/SettingsKeys.h"
#include "game/Game.h"
#include "game/StatisticsFeed.h"
#include "solver/Solver.h"
#include "support/Boards.h"
#include "support/DoctestPrint.h"
#include "support/FakeSeams.h"
#include "support/RecordingPort.h"
#include <doctest/doctest.h>
#include <random>
#include <sstream>

namespace {

// A board as the stored files keep it.
StoredGame StoredOf(const BoardState &board)
{
    StoredGame stored;
    stored.Cgagne = board.Cgagne;
    stored.PartieGG = board.PartieGG;
    stored.DealNumber = board.DealNumber;
    stored.board = board.Slots();
    stored.vSolution = board.vSolution;
    stored.nSolution = board.nSolution;
    return stored;
}

// A game with the hand-dealt level-1 board on it.
struct Rig {
    ScriptedRandom random{{}, 7};
    FakeClock clock;
    Game game{random, clock};

    explicit Rig(bool dealt = true)
    {
        if (dealt)
            game.Restore(StoredOf(HandDealtLevel1Board()));
    }
    const BoardState &Board() const { return game.Board(); }
    // Pair k of the solution, as the player clicks it.
    Outcome PlayPair(int k)
    {
        game.Click(Board().nSolution[2 * k]);
        return game.Click(Board().nSolution[2 * k - 1]);
    }
    // The replay played through: every step's outcome, in order.
    std::vector<Outcome> ReplayAll(int stopAfterClicks = -1)
    {
        std::vector<Outcome> steps{game.StartReplay()};
        int clicks = 0;
        while (steps.back().replay == ReplayNext::AtOnce || steps.back().replay == ReplayNext::AfterDelay) {
            steps.push_back(game.ReplayStep());
            if (steps.back().event != GameEvent::None && steps.back().event != GameEvent::ReplayEnded
                && ++clicks == stopAfterClicks)
                game.StopReplay();
            REQUIRE(steps.size() < 200);
        }
        return steps;
    }
};

std::vector<int> SoundsOf(const Outcome &o)
{
    std::vector<int> heard;
    for (SoundId id : o.Sounds())
        heard.push_back(int(id));
    return heard;
}

std::vector<std::string> Words(const std::string &text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// Any pair the table takes now; none when nothing pairs.
std::optional<Move> SomePair(const BoardState &board)
{
    for (int a = 1; a <= SlotCount; ++a)
        for (int b = a + 1; b <= SlotCount; ++b) {
            BoardState trial = board;
            HeadlessTable offScreen;
            ClickCard(trial, offScreen, a);
            if (ClickCard(trial, offScreen, b) == ClickResult::PairRemoved)
                return Move{a, b};
        }
    return std::nullopt;
}

LoadedFile Bytes(std::string bytes)
{
    LoadedFile file;
    file.status = LoadedFile::Status::Read;
    file.bytes = std::move(bytes);
    return file;
}

} // namespace

TEST_CASE("a click's outcome says what it did, with its effects")
{
    struct Case {
        const char *name;
        std::vector<int> clicks;
        GameEvent event;
        std::vector<int> sounds;
        Calls effects; // the last click's, as a table is asked; %48 the code on slot 48...
    };
    // Slots 42 and 48 hold the two sixes of the bottom row; 41 is covered; 49 a king.
    const Case cases[] = {
        {"a slot outside the table", {53}, GameEvent::None, {}, {}},
        {"a covered card", {41}, GameEvent::NotFree, {int(SoundId::Click)}, {"sound 2"}},
        {"a free card", {48}, GameEvent::Selected, {}, {"inverted 48 %48"}},
        {"the same card again", {48, 48}, GameEvent::Deselected, {}, {"draw 48 %48"}},
        {"two cards that differ",
         {48, 49},
         GameEvent::PairRefused,
         {int(SoundId::NoPair)},
         {"flash 49 %49", "flash 48 %48", "sound 1"}},
        {"a pair", {48, 42}, GameEvent::PairRemoved, {}, {"show 48 0", "show 42 0", "face 1001"}},
    };
    const BoardState dealt = HandDealtLevel1Board();
    REQUIRE(CardRank(dealt.nCardArray[42]) == CardRank(dealt.nCardArray[48]));
    REQUIRE(CardRank(dealt.nCardArray[49]) != CardRank(dealt.nCardArray[48]));
    const auto withCodes = [&dealt](Calls calls) {
        for (std::string &call : calls)
            for (const int s : {48, 49})
                if (const std::size_t at = call.find("%" + std::to_string(s)); at != std::string::npos)
                    call.replace(at, 3, std::to_string(dealt.nCardArray[s]));
        return calls;
    };
    for (const Case &c : cases) {
        const std::string name = c.name;
        CAPTURE(name);
        Rig rig;
        Outcome last;
        for (int slot : c.clicks)
            last = rig.game.Click(slot);
        CHECK(last.event == c.event);
        CHECK(SoundsOf(last) == c.sounds);
        CHECK(CallsOf(last.effects) == withCodes(c.effects));
        CHECK_FALSE(last.won);
        if (c.event == GameEvent::PairRemoved) {
            CHECK(last.pair == Move{48, 42});
            CHECK(last.pairCodes[0] == dealt.nCardArray[48]);
            CHECK(last.pairCodes[1] == dealt.nCardArray[42]);
            CHECK(last.BoardChanged());
            CHECK(last.Face() == HappyFacePicture);
        } else {
            CHECK_FALSE(last.BoardChanged());
        }
    }
}

TEST_CASE("the winning pair: the sound, then the notice, the state already won")
{
    Rig rig;
    for (int k = PairCount(rig.Board()); k > 1; --k)
        REQUIRE_FALSE(rig.PlayPair(k).won);
    const Outcome last = rig.PlayPair(1);
    CHECK(last.event == GameEvent::PairRemoved);
    CHECK(last.won);
    // The game is won before any effect is played: whatever shows the notice can
    // save the game first.
    CHECK(rig.game.Won());
    const Calls calls = CallsOf(last.effects);
    REQUIRE(calls.size() >= 2);
    CHECK(calls[calls.size() - 2] == "sound 6");
    CHECK(calls.back() == "notice Bravo, vous avez gagné !");
    REQUIRE(last.Notices().size() == 1);
    CHECK(last.Notices().front().French() == "Bravo, vous avez gagné !");
    // A won game takes no more clicks.
    CHECK(rig.game.Click(49).event == GameEvent::None);
}

namespace {
// Two aces free, a king and a queen covered under them, nothing else: once the
// aces go, nothing pairs.
BoardState OnePairLeftBoard()
{
    BoardState b = AcesPairBoard();
    for (int s = 1; s <= TableauSlotCount; ++s)
        if (s != 5 && s != 6 && s != 11 && s != 12)
            b.nCardArray[s] = 0, b.sCVisible[s] = 0, b.sCarteLibre[s] = 0;
    b.nCardArray[5] = 13;
    b.nCardArray[11] = 25;
    for (int s = FirstReserveSlot; s <= SlotCount; ++s)
        b.nCardArray[s] = SpentReserveCard, b.sCarteLibre[s] = 0;
    return b;
}
} // namespace

TEST_CASE("a pair after which nothing pairs: the sad face and its sound")
{
    const BoardState b = OnePairLeftBoard();
    Rig rig(false);
    rig.game.Restore(StoredOf(b));
    rig.game.Click(6);
    const Outcome o = rig.game.Click(12);
    CHECK(o.event == GameEvent::PairRemoved);
    CHECK(o.Stuck());
    CHECK(SoundsOf(o) == std::vector<int>{int(SoundId::Stuck)});
}

TEST_CASE("the undo: the pair back with its flashes, one level, refused once won")
{
    Rig rig;
    CHECK(rig.game.Undo().event == GameEvent::None); // nothing to put back
    const int k = PairCount(rig.Board());
    const SlotArrays before = rig.Board().Slots();
    rig.PlayPair(k);
    const Outcome back = rig.game.Undo();
    CHECK(back.event == GameEvent::PairPutBack);
    CHECK(back.pair == Move{rig.Board().nSolution[2 * k], rig.Board().nSolution[2 * k - 1]});
    CHECK(rig.Board().Slots() == before);
    const Calls calls = CallsOf(back.effects);
    CHECK(OnlyCalls(calls, {"begin", "putback", "sound", "face", "end"})
          == Calls{"begin",
                   "putback " + std::to_string(back.pair.second) + " "
                       + std::to_string(rig.Board().nCardArray[back.pair.second]),
                   "putback " + std::to_string(back.pair.first) + " "
                       + std::to_string(rig.Board().nCardArray[back.pair.first]),
                   "sound 2", "face 1001", "end"});
    CHECK(rig.game.Undo().event == GameEvent::None); // one level only

    for (int p = PairCount(rig.Board()); p >= 1; --p)
        rig.PlayPair(p);
    CHECK(rig.game.Won());
    CHECK_FALSE(rig.game.CanUndo());
    CHECK(rig.game.Undo().event == GameEvent::None);
}

TEST_CASE("deals: their level, their face, their number")
{
    Rig rig;
    const Outcome one = rig.game.DealLevel1();
    CHECK(one.event == GameEvent::Dealt);
    CHECK(one.level == 1);
    CHECK(one.Face() == HappyFacePicture);
    CHECK(rig.game.SolutionKnown());
    const Outcome two = rig.game.DealLevel2();
    CHECK(two.event == GameEvent::Dealt);
    CHECK(two.level == 2);
    CHECK_FALSE(rig.game.SolutionKnown());

    const std::uint32_t drawn = rig.game.DealNumber();
    CHECK(drawn >= FirstDealNumber);
    const SlotArrays table = rig.Board().Slots();
    rig.game.DealLevel1();
    CHECK(rig.game.DealNumber() >= FirstDealNumber);
    // The number shown is the one dealt: dealt again, it gives the same table.
    CHECK(rig.game.DealNumbered(drawn, 2).level == 2);
    CHECK(rig.Board().Slots() == table);
    CHECK(rig.game.DealNumber() == drawn);
    CHECK(rig.game.DealNumbered(0, 2).event == GameEvent::None); // 0 is no number
}

TEST_CASE("the deal of the day comes from the clock's date, winnable, the same for everyone")
{
    for (const CalendarDate day : {CalendarDate{2026, 12, 17}, CalendarDate{2027, 1, 1}, CalendarDate{2030, 6, 30}}) {
        CAPTURE(day.year);
        Rig a(false), b(false);
        a.clock.today = day;
        b.clock.today = day;
        CHECK(a.game.DealOfTheDay().level == 2);
        b.game.DealOfTheDay();
        CHECK(a.Board().Slots() == b.Board().Slots());
        CHECK(a.game.DealNumber() == b.game.DealNumber());
        CHECK(Solve(PositionFromBoard(a.Board())).verdict == Verdict::Winnable);
    }
    Rig a(false), b(false);
    b.clock.today = CalendarDate{2026, 12, 19};
    a.game.DealOfTheDay();
    b.game.DealOfTheDay();
    CHECK_FALSE(a.game.DealNumber() == b.game.DealNumber());
}

TEST_CASE("statistics are counted from outcomes")
{
    struct Case {
        const char *events; // d: dealt, p: pair, w: winning pair, r: the replay's pair, R: the replay's
                            // winning pair, x: a winning click during the replay, u: pair put back, s: selected
        const char *level2; // played won solved, and the last results
    };
    const Case cases[] = {
        {"d", "0 0 0 "},     {"d p", "1 0 0 "},    {"d p w", "1 1 0 G"}, {"d p d", "1 0 0 P"},
        {"d r r", "0 0 0 "}, {"d r R", "1 0 1 R"}, {"d p x", "1 0 1 R"}, {"d s u", "0 0 0 "},
    };
    for (const Case &c : cases) {
        const std::string events = c.events;
        CAPTURE(events);
        GameStatistics statistics;
        for (const std::string &e : Words(c.events)) {
            Outcome o;
            o.level = 2;
            o.event = e == "d" ? GameEvent::Dealt
                : e == "s"     ? GameEvent::Selected
                : e == "u"     ? GameEvent::PairPutBack
                               : GameEvent::PairRemoved;
            o.won = e == "w" || e == "R" || e == "x";
            o.byReplay = e == "r" || e == "R";
            o.duringReplay = o.byReplay || e == "x";
            CountOutcome(statistics, o);
        }
        const LevelStatistics &s = statistics.Level(2);
        CHECK(std::to_string(s.played) + " " + std::to_string(s.won) + " " + std::to_string(s.solved) + " "
                  + s.lastResults
              == c.level2);
    }
}

TEST_CASE("the replay is a machine of steps the front end asks for")
{
    Rig rig;
    GameStatistics counted;
    counted.NewGame(1);
    rig.game.SetStatistics(counted);
    const std::vector<Outcome> steps = rig.ReplayAll();
    const Outcome &start = steps.front();
    CHECK(start.event == GameEvent::ReplayStarted);
    // Back at the deal, the table takes the keyboard, controls off, the solution window disabled.
    const Calls startCalls = CallsOf(start.effects);
    CHECK(OnlyCalls(startCalls, {"solution", "focus", "begin", "solution-enabled"})
          == Calls{"solution", "focus", "begin", "solution-enabled 0"});
    // No delay before the first click, one before every later one.
    CHECK(start.replay == ReplayNext::AtOnce);
    int clicks = 0, delays = 0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (steps[i].replay == ReplayNext::AfterDelay)
            ++delays;
        if (steps[i].event == GameEvent::PairRemoved || steps[i].event == GameEvent::Selected) {
            ++clicks;
            CHECK(steps[i].byReplay);
            CHECK(steps[i].duringReplay);
        }
    }
    const int pairs = PairCount(rig.Board());
    CHECK(clicks == 2 * pairs);
    CHECK(delays == 2 * pairs - 1);
    CHECK(steps.back().event == GameEvent::ReplayEnded);
    CHECK(OnlyCalls(CallsOf(steps.back().effects), {"end", "solution-enabled"}) == Calls{"end", "solution-enabled 1"});
    CHECK(rig.game.Won());
    CHECK_FALSE(rig.game.ReplayRunning());
    CHECK(rig.game.Statistics().Level(1).solved == 1);
    CHECK(rig.game.Statistics().Level(1).played == 1);
    CHECK(rig.game.Statistics().Level(1).won == 0);
    // The history holds the replayed game from its deal.
    CHECK(int(rig.game.History().Moves().size()) == pairs);
    // Again, from the deal.
    CHECK(rig.ReplayAll().back().event == GameEvent::ReplayEnded);
}

TEST_CASE("a replay stopped ends back at the deal, counting nothing")
{
    Rig rig;
    GameStatistics counted;
    counted.NewGame(1);
    rig.game.SetStatistics(counted);
    const std::vector<Outcome> steps = rig.ReplayAll(5);
    CHECK(steps.back().event == GameEvent::ReplayEnded);
    CHECK(rig.Board().Slots() == HandDealtLevel1Board().Slots()); // back at the deal
    CHECK(rig.game.History().Moves().empty());
    CHECK(rig.game.Statistics().Level(1).played == 0);
    CHECK(rig.game.Statistics().Current().state == CountedGame::State::Untouched);
    // The stop is looked at after the click it followed: five clicks were played.
    int clicks = 0;
    for (const Outcome &o : steps)
        clicks += o.event == GameEvent::Selected || o.event == GameEvent::PairRemoved;
    CHECK(clicks == 5);
}

TEST_CASE("a card clicked during the replay plays by the same rules, between two steps")
{
    Rig rig;
    rig.game.StartReplay();
    CHECK(rig.game.ReplayRunning());
    // The cards stay in play; everything else waits for the replay's end.
    CHECK(rig.game.Allowed(GameCommand::Click));
    CHECK(rig.game.Click(41).event == GameEvent::NotFree);
    const Outcome selected = rig.game.Click(48);
    CHECK(selected.event == GameEvent::Selected);
    CHECK(selected.duringReplay);
    CHECK(rig.game.DealLevel2().event == GameEvent::None);
    CHECK(rig.game.Undo().event == GameEvent::None);
    CHECK(rig.game.Restart().event == GameEvent::None);
    CHECK_FALSE(rig.game.CanDrag(42));
    // The replay goes on to its end, whatever the player did meanwhile.
    Outcome step;
    int guard = 0;
    do {
        step = rig.game.ReplayStep();
    } while (rig.game.ReplayRunning() && ++guard < 200);
    CHECK(step.event == GameEvent::ReplayEnded);
}

TEST_CASE("every command is guarded once, the same way in every state")
{
    enum class State { NoDeal, Level1, Numbered, Stuck, Won, Replaying };
    struct Row {
        GameCommand command;
        std::array<bool, 6> allowed; // NoDeal, Level1, Numbered, Stuck, Won, Replaying
    };
    const Row rows[] = {
        {GameCommand::Click, {false, true, true, true, true, true}},
        {GameCommand::Drag, {false, true, true, true, false, false}},
        {GameCommand::DealLevel1, {true, true, true, true, true, false}},
        {GameCommand::DealLevel2, {true, true, true, true, true, false}},
        {GameCommand::DealNumbered, {true, true, true, true, true, false}},
        {GameCommand::DealOfTheDay, {true, true, true, true, true, false}},
        // Refused on the deal itself (Level1, Numbered: nothing played yet).
        {GameCommand::Restart, {false, false, false, true, true, false}},
        {GameCommand::ResetToDeal, {false, true, false, false, true, false}},
        {GameCommand::StartReplay, {false, true, false, false, true, false}},
        {GameCommand::StopReplay, {false, false, false, false, false, true}},
        {GameCommand::Hint, {false, true, true, true, false, false}},
        {GameCommand::BackToLastWinnable, {false, true, true, true, false, false}},
        {GameCommand::Open, {true, true, true, true, true, false}},
        {GameCommand::Save, {false, true, true, true, true, false}},
    };
    const auto make = [](State state) {
        auto rig = std::make_unique<Rig>(false);
        switch (state) {
        case State::NoDeal: break;
        case State::Level1: rig->game.Restore(StoredOf(HandDealtLevel1Board())); break;
        case State::Numbered: rig->game.DealNumbered(1234567, 2); break;
        case State::Stuck:
            rig->game.Restore(StoredOf(OnePairLeftBoard()));
            rig->game.Click(6);
            rig->game.Click(12);
            break;
        case State::Won:
            rig->game.Restore(StoredOf(HandDealtLevel1Board()));
            for (int p = PairCount(rig->Board()); p >= 1; --p)
                rig->PlayPair(p);
            break;
        case State::Replaying:
            rig->game.Restore(StoredOf(HandDealtLevel1Board()));
            rig->game.StartReplay();
            break;
        }
        return rig;
    };
    for (int st = 0; st < 6; ++st) {
        const auto state = static_cast<State>(st);
        CAPTURE(st);
        const auto rig = make(state);
        if (state == State::Stuck)
            REQUIRE_FALSE(HasPairAvailable(rig->Board()));
        if (state == State::Won)
            REQUIRE(rig->game.Won());
        for (const Row &row : rows) {
            CAPTURE(int(row.command));
            CHECK(rig->game.Allowed(row.command) == row.allowed[std::size_t(st)]);
        }
        // A refused command changes nothing and asks nothing of the table.
        const BoardState before = rig->Board();
        for (const Row &row : rows) {
            if (row.allowed[std::size_t(st)])
                continue;
            Outcome o;
            switch (row.command) {
            case GameCommand::Drag: o = rig->game.Drag(6, 12); break;
            case GameCommand::DealLevel1: o = rig->game.DealLevel1(); break;
            case GameCommand::DealLevel2: o = rig->game.DealLevel2(); break;
            case GameCommand::DealNumbered: o = rig->game.DealNumbered(5, 1); break;
            case GameCommand::DealOfTheDay: o = rig->game.DealOfTheDay(); break;
            case GameCommand::Restart: o = rig->game.Restart(); break;
            case GameCommand::ResetToDeal: o = rig->game.ResetToDeal(); break;
            case GameCommand::StartReplay: o = rig->game.StartReplay(); break;
            case GameCommand::Hint: o = rig->game.Hint(); break;
            case GameCommand::BackToLastWinnable: o = rig->game.BackToLastWinnable(); break;
            case GameCommand::Click: o = rig->game.Click(6); break;
            default: continue;
            }
            CAPTURE(int(row.command));
            CHECK(o.event == GameEvent::None);
            CHECK(o.effects.empty());
            CHECK(rig->Board().Slots() == before.Slots());
        }
        // The undo and the redo, asked for once more: refused alike where there is nothing to take back.
        CHECK(rig->game.Allowed(GameCommand::Undo) == rig->game.CanUndo());
        CHECK(rig->game.Allowed(GameCommand::Redo) == rig->game.CanRedo());
    }
}

TEST_CASE("winnable deals only: the deal kept is one the solver can win")
{
    int lostWithout = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        for (const bool winnableOnly : {false, true}) {
            ScriptedRandom random({}, seed);
            FakeClock clock;
            Game game(random, clock);
            game.SetWinnableOnly(winnableOnly);
            const Outcome o = game.DealLevel2();
            REQUIRE(o.event == GameEvent::Dealt);
            const Verdict v = Solve(PositionFromBoard(game.Board())).verdict;
            if (winnableOnly)
                CHECK(v == Verdict::Winnable);
            else if (v == Verdict::Lost)
                ++lostWithout;
            // One face, one deal seen, whatever was tried.
            CHECK(OnlyCalls(CallsOf(o.effects), {"face"}).size() == 1);
        }
    }
    CHECK(lostWithout > 0);
}

TEST_CASE("a file refused leaves the game in progress as it was")
{
    struct Case {
        const char *name;
        LoadedFile file;
        Text notice;
    };
    LoadedFile missing;
    LoadedFile large;
    large.status = LoadedFile::Status::TooLarge;
    LoadedFile unreadable;
    unreadable.status = LoadedFile::Status::Unreadable;
    const std::string path = "/Jeux/Refus.vlm";
    const Case cases[] = {
        {"missing", missing, NotFoundNotice(path)},
        {"a text", Bytes("bonjour\n"), NotAGameNotice(path)},
        {"settings without a board", Bytes("[Form1]\nSauvAuto=0\n"), NotAGameNotice(path)},
        {"unreadable", unreadable, NotAGameNotice(path)},
        {"too large", large, TooLargeNotice(path)},
    };
    for (const Case &c : cases) {
        const std::string name = c.name;
        CAPTURE(name);
        Rig rig;
        rig.game.Saved("/avant.vlm");
        const BoardState before = rig.Board();
        const Game::OpenResult r = rig.game.Open(path, c.file);
        CHECK(r.refusal == c.notice);
        CHECK(r.refusal.French().find("/jeux/refus.vlm") != std::string::npos); // A to Z lowered
        CHECK(r.outcome.event == GameEvent::None);
        CHECK(SoundsOf(r.outcome) == std::vector<int>{int(SoundId::Click)});
        CHECK(rig.Board().Slots() == before.Slots());
        CHECK(rig.game.CurrentFile() == "/avant.vlm");
    }
}

TEST_CASE("a game opened from its bytes, and saved back to bytes")
{
    const BoardState saved = GameInProgress(SavedGame::Level2);
    IniText text;
    WriteGame(text, StoredOf(saved));
    Rig rig;
    GameStatistics counted;
    counted.NewGame(1);
    rig.game.SetStatistics(counted);
    rig.PlayPair(PairCount(rig.Board())); // a game under way, lost to the one opened
    const Game::OpenResult r = rig.game.Open("/Jeux/Partie.vlm", Bytes(text.Content()));
    CHECK(r.refusal.Empty());
    CHECK(r.outcome.event == GameEvent::Opened);
    CHECK(r.outcome.level == 2);
    CHECK(rig.game.CurrentFile() == "/Jeux/Partie.vlm");
    CHECK(SameSlots(rig.Board().Slots(), saved.Slots()));
    CHECK(rig.game.Statistics().Level(1).lastResults == "P");
    CHECK(rig.game.Statistics().Current().level == 2);
    CHECK(rig.game.History().Moves().empty());
    // Only the cards on the table are shown.
    for (int s = 1; s <= SlotCount; ++s)
        CHECK(bool(rig.Board().Shown[s]) == (saved.nCardArray[s] != 0 && saved.sCVisible[s] != 0));

    // Saved into a file that held other lines: they stay, and the game reads back whole.
    const std::string bytes = rig.game.SaveBytes("; mon fichier\n[Autre]\ncle=1\n");
    CHECK(bytes.find("; mon fichier\n[Autre]\ncle=1\n") == 0);
    StoredGame back;
    REQUIRE(ReadGame(IniText(bytes), &back) == GameFileContent::Game);
    const StoredGame now = rig.game.Stored();
    CHECK(back.board == now.board);
    CHECK(back.Cgagne == now.Cgagne);
    CHECK(back.PartieGG == now.PartieGG);
    CHECK(back.DealNumber == now.DealNumber);
    rig.game.Saved("/Jeux/Copie.vlm");
    CHECK(rig.game.CurrentFile() == "/Jeux/Copie.vlm");
}

TEST_CASE("a number that does not match the stored cards is dropped")
{
    // A game dealt from its number, then stored: the number stays.
    Rig dealt(false);
    dealt.game.DealNumbered(4242, 2);
    StoredGame stored = dealt.game.Stored();
    Rig kept(false);
    kept.game.Restore(stored);
    CHECK(kept.game.DealNumber() == 4242u);
    // With a pair gone it still matches.
    if (const std::optional<Move> pair = SomePair(dealt.Board())) {
        dealt.game.Click(pair->first);
        dealt.game.Click(pair->second);
        Rig moved(false);
        moved.game.Restore(dealt.game.Stored());
        CHECK(moved.game.DealNumber() == 4242u);
    }
    // Another number than the cards': dropped, and the restart goes back to the file's own board.
    stored.DealNumber = 4243;
    Rig other(false);
    other.game.Restore(stored);
    CHECK(other.game.DealNumber() == 0u);
    const SlotArrays opened = other.Board().Slots();
    if (const std::optional<Move> pair = SomePair(other.Board())) {
        other.game.Click(pair->first);
        other.game.Click(pair->second);
    }
    CHECK(other.game.Restart().event == GameEvent::Restarted);
    CHECK(other.Board().Slots() == opened);
    // A level-1 game's number must give its solution.
    Rig one(false);
    one.game.DealNumbered(99, 1);
    StoredGame level1 = one.game.Stored();
    Rig good(false);
    good.game.Restore(level1);
    CHECK(good.game.DealNumber() == 99u);
    level1.DealNumber = 98;
    Rig bad(false);
    bad.game.Restore(level1);
    CHECK(bad.game.DealNumber() == 0u);
}

// A game played at random from its deal: its history, replayed off screen from the
// start, gives the same board at every move.
TEST_CASE("the history replays to the board")
{
    std::mt19937 rng(4242);
    for (int round = 0; round < 20; ++round) {
        CAPTURE(round);
        ScriptedRandom random({}, unsigned(round + 1));
        FakeClock clock;
        Game game(random, clock);
        round % 2 ? game.DealLevel1() : game.DealLevel2();
        for (int move = 0; move < 30 && !game.Won(); ++move) {
            std::vector<std::pair<int, int>> pairs;
            const BoardState &b = game.Board();
            for (int a = 1; a <= SlotCount; ++a)
                for (int c = a + 1; c <= SlotCount; ++c)
                    if (CanTakeCard(b, a) && CanTakeCard(b, c) && !(IsReserveSlot(a) && IsReserveSlot(c))
                        && CardRank(b.nCardArray[a]) == CardRank(b.nCardArray[c]))
                        pairs.emplace_back(a, c);
            if (pairs.empty())
                break;
            const auto [a, c] = pairs[rng() % pairs.size()];
            game.Click(a);
            REQUIRE(game.Click(c).event == GameEvent::PairRemoved);
            const std::optional<BoardState> replayed = ReplayHistory(game.History());
            REQUIRE(replayed);
            CHECK(replayed->Slots() == game.Board().Slots());
            CHECK(replayed->Shown == game.Board().Shown);
        }
    }
}

TEST_CASE("the history follows the undo and the deals")
{
    Rig rig;
    rig.game.ResetToDeal();
    const int k = PairCount(rig.Board());
    rig.PlayPair(k);
    rig.PlayPair(k - 1);
    CHECK(rig.game.History().Moves().size() == 2);
    rig.game.Undo();
    CHECK(rig.game.History().Moves().size() == 1);
    CHECK(ReplayHistory(rig.game.History())->Slots() == rig.Board().Slots());
    rig.game.ResetToDeal();
    CHECK(rig.game.History().Moves().empty());
    CHECK(rig.game.History().Start().Slots() == rig.Board().Slots());
    rig.PlayPair(k);
    CHECK(rig.game.DealLevel2().event == GameEvent::Dealt);
    CHECK(rig.game.History().Moves().empty());
    CHECK(rig.game.History().Start().Slots() == rig.Board().Slots());
}

TEST_CASE("undo and redo, with the undo one level deep or unlimited")
{
    struct Case {
        bool unlimited;
        const char *script; // p: the next pair, u: undo, r: redo, n: a new deal, w: win,
                            // +: unlimited on, -: unlimited off
        int moves;          // moves in the history at the end; -1: not looked at
        bool canRedo;
    };
    const Case cases[] = {
        {false, "p p u u", 1, false},
        {false, "p u r", 0, false},
        {true, "p p p u u u u", 0, true},
        {true, "p p p u u u r r r", 3, false},
        {true, "p p u u p", 1, false},
        {true, "p u n", 0, false},
        {true, "w u r", -1, false},
        // Switched mid-game: off keeps one level, the last move, once; on reaches back to the deal.
        {true, "p p p u - u u", 1, false},
        {false, "p p p u + u u", 0, true},
        {false, "p p u + r", 1, false}, // a move undone one level deep is not kept to play again
    };
    for (const Case &c : cases) {
        const std::string script = c.script;
        CAPTURE(script);
        Rig rig;
        rig.game.SetUnlimitedUndo(c.unlimited);
        rig.game.ResetToDeal();
        int next = PairCount(rig.Board());
        std::vector<SlotArrays> after{rig.Board().Slots()}; // the board after each move played
        for (const std::string &step : Words(c.script)) {
            if (step == "p") {
                REQUIRE(rig.PlayPair(next--).event == GameEvent::PairRemoved);
                after.push_back(rig.Board().Slots());
            } else if (step == "u") {
                const bool could = rig.game.CanUndo();
                const Outcome o = rig.game.Undo();
                CHECK((o.event == GameEvent::PairPutBack) == could);
                if (could) {
                    ++next;
                    after.pop_back();
                    CHECK(rig.Board().Slots() == after.back());
                    CHECK(o.Face() == HappyFacePicture);
                }
            } else if (step == "r") {
                const bool could = rig.game.CanRedo();
                CHECK((rig.game.Redo().event == GameEvent::PairRemoved) == could);
                if (could) {
                    --next;
                    after.push_back(rig.Board().Slots());
                }
            } else if (step == "n") {
                rig.game.DealLevel2();
            } else if (step == "w") {
                while (next >= 1)
                    rig.PlayPair(next--);
                CHECK(rig.game.Won());
                CHECK_FALSE(rig.game.CanUndo());
            } else if (step == "+" || step == "-") {
                rig.game.SetUnlimitedUndo(step == "+");
            }
        }
        if (c.moves >= 0)
            CHECK(int(rig.game.History().Moves().size()) == c.moves);
        CHECK(rig.game.CanRedo() == c.canRedo);
        // Whatever was undone and played again, the history leads to the board on the table.
        CHECK(ReplayHistory(rig.game.History())->Slots() == rig.Board().Slots());
    }
}

TEST_CASE("the restart goes back to the deal, the same game going on")
{
    struct Case {
        int level;
        bool throughAFile; // the game saved, then opened: its moves are not known
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{2, true}, Case{1, true}}) {
        CAPTURE(c.level);
        CAPTURE(c.throughAFile);
        Rig rig;
        rig.game.DealNumbered(777, c.level);
        const SlotArrays deal = rig.Board().Slots();
        for (int played = 0; played < 2; ++played) {
            const std::optional<Move> pair = SomePair(rig.Board());
            REQUIRE(pair);
            rig.game.Click(pair->first);
            rig.game.Click(pair->second);
        }
        if (c.throughAFile)
            REQUIRE(rig.game.Open("/partie.vlm", Bytes(rig.game.SaveBytes(""))).refusal.Empty());
        const CountedGame counted = rig.game.Statistics().Current();
        const LevelStatistics counts = rig.game.Statistics().Level(c.level);
        const Outcome o = rig.game.Restart();
        CHECK(o.event == GameEvent::Restarted);
        CHECK(rig.Board().Slots() == deal);
        CHECK(rig.game.DealNumber() == 777u);
        CHECK(rig.game.History().Moves().empty());
        // The same game goes on: counted once, neither new nor lost.
        CHECK(rig.game.Statistics().Level(c.level) == counts);
        CHECK(rig.game.Statistics().Current().state == counted.state);
    }
}

// Games played at random until they cannot be won: the move named is the first after
// which the solver finds no way, and the way back leads to a position it can win.
TEST_CASE("the move that lost the game, and the way back to just before it")
{
    std::mt19937 rng(99);
    int checked = 0;
    for (std::uint32_t number = 1; checked < 12 && number < 400; ++number) {
        Rig rig;
        rig.game.DealNumbered(number * 7919u, 2);
        if (Solve(PositionFromBoard(rig.Board())).verdict != Verdict::Winnable)
            continue;
        // Until the solver has answered, the way back may act; once it says the deal
        // can be won, there is nothing to go back to.
        CHECK(rig.game.Allowed(GameCommand::BackToLastWinnable));
        const AnalysisRequest atDeal = rig.game.AnalysisWanted();
        rig.game.Analysed(atDeal, *Analyse(atDeal, *rig.game.Verdicts(), DefaultPositionBudget));
        CHECK_FALSE(rig.game.Allowed(GameCommand::BackToLastWinnable));
        for (;;) {
            std::vector<Move> pairs;
            for (int a = 1; a <= SlotCount; ++a)
                for (int b = a + 1; b <= SlotCount; ++b) {
                    BoardState trial = rig.Board();
                    HeadlessTable offScreen;
                    ClickCard(trial, offScreen, a);
                    if (ClickCard(trial, offScreen, b) == ClickResult::PairRemoved)
                        pairs.push_back({a, b});
                }
            if (pairs.empty() || rig.game.Won())
                break;
            const Move m = pairs[rng() % pairs.size()];
            rig.game.Click(m.first);
            rig.game.Click(m.second);
        }
        if (rig.game.Won())
            continue;
        // Asked before the solver has answered: the way back waits for it.
        const Outcome waiting = rig.game.BackToLastWinnable();
        REQUIRE(waiting.event == GameEvent::Awaiting);
        const AnalysisRequest request = rig.game.AnalysisWanted();
        const std::optional<Analysis> analysis = Analyse(request, *rig.game.Verdicts(), DefaultPositionBudget);
        REQUIRE(analysis);
        REQUIRE(analysis->status == SolutionStatus::NoSolution);
        REQUIRE(analysis->losing);
        CHECK(rig.game.Allowed(GameCommand::BackToLastWinnable));
        const LosingMove losing = *analysis->losing;
        // Against the solver, move by move from the deal.
        MoveHistory prefix = rig.game.History();
        int firstLost = -1;
        for (int k = int(prefix.Moves().size()); k >= 0; --k) {
            if (Solve(PositionFromBoard(*ReplayHistory(prefix))).verdict == Verdict::Lost)
                firstLost = k;
            prefix.TakeBack();
        }
        CHECK(losing.number == firstLost);
        CHECK(losing.move == rig.game.History().Moves()[std::size_t(firstLost - 1)]);
        CHECK(CardRank(losing.first) == CardRank(losing.second));
        const Outcome back = rig.game.Analysed(request, *analysis);
        CHECK(back.event == GameEvent::SteppedBack);
        CHECK(int(rig.game.History().Moves().size()) == firstLost - 1);
        CHECK(Solve(PositionFromBoard(rig.Board())).verdict == Verdict::Winnable);
        CHECK(rig.game.Statistics().Current().hinted);
        // Nothing more to go back to, once the answer on the new table is known.
        const AnalysisRequest now = rig.game.AnalysisWanted();
        const std::optional<Analysis> winnable = Analyse(now, *rig.game.Verdicts(), DefaultPositionBudget);
        REQUIRE(winnable);
        CHECK_FALSE(winnable->losing);
        rig.game.Analysed(now, *winnable);
        CHECK_FALSE(rig.game.Allowed(GameCommand::BackToLastWinnable));
        CHECK(rig.game.BackToLastWinnable().event == GameEvent::None);
        ++checked;
    }
    CHECK(checked >= 5);
}

TEST_CASE("the hint: counted as help, its pair held a second, or waiting for the solver")
{
    Rig rig;
    // Before the solver has answered: nothing shown yet, but counted.
    const Outcome waiting = rig.game.Hint();
    CHECK(waiting.event == GameEvent::Awaiting);
    CHECK(waiting.effects.empty());
    CHECK(rig.game.Statistics().Current().hinted);
    const AnalysisRequest request = rig.game.AnalysisWanted();
    const std::optional<Analysis> analysis = Analyse(request, *rig.game.Verdicts(), DefaultPositionBudget);
    REQUIRE(analysis);
    REQUIRE(analysis->winningPair);
    const Outcome shown = rig.game.Analysed(request, *analysis);
    CHECK(shown.event == GameEvent::HintShown);
    const int a = analysis->winningPair->first, b = analysis->winningPair->second;
    const auto code = [&](int s) { return std::to_string(rig.Board().nCardArray[s]); };
    CHECK(CallsOf(shown.effects)
          == Calls{"inverted " + std::to_string(a) + " " + code(a), "inverted " + std::to_string(b) + " " + code(b),
                   "pause 1000", "draw " + std::to_string(a) + " " + code(a),
                   "draw " + std::to_string(b) + " " + code(b)});
    // Once known, the hint shows at once.
    CHECK(rig.game.Hint().event == GameEvent::HintShown);
    // An answer on a table left since shows nothing.
    rig.game.Hint();
    rig.game.Click(request.now.free[48] ? 48 : 6);
    CHECK(rig.game.Analysed(request, *analysis).event == GameEvent::None);
}

TEST_CASE("clean wins: an undo, a hint or a restart make a win a helped one")
{
    for (const std::string before : {"", "u", "h", "r"}) {
        CAPTURE(before);
        Rig rig;
        GameStatistics counted;
        counted.NewGame(1);
        rig.game.SetStatistics(counted);
        int next = PairCount(rig.Board());
        rig.PlayPair(next);
        if (before == "u")
            rig.game.Undo();
        else if (before == "h")
            rig.game.Hint();
        else if (before == "r")
            rig.game.Restart();
        else
            --next;
        while (next >= 1)
            rig.PlayPair(next--);
        CHECK(rig.game.Won());
        CHECK(rig.game.Statistics().Level(1).won == 1);
        CHECK(rig.game.Statistics().Level(1).unaided == (before.empty() ? 1 : 0));
    }
}

// The number travels with a saved game and with the automatic save; a file without
// one opens with none, and a game without one leaves no stale number in a file.
TEST_CASE("the deal's number is kept in the stored files")
{
    StoredGame b = StoredOf(GameInProgress(SavedGame::Level2));
    b.DealNumber = LastDealNumber;
    IniText file;
    WriteGame(file, b);
    CHECK(file.Content().find("NumeroDonne=4294967295") != std::string::npos);
    StoredGame read;
    CHECK(ReadGame(file, &read) == GameFileContent::Game);
    CHECK(read.DealNumber == LastDealNumber);
    b.DealNumber = 0;
    WriteGame(file, b);
    ReadGame(file, &read);
    CHECK(read.DealNumber == 0u);

    IniText fresh;
    WriteGame(fresh, b);
    CHECK(fresh.Content().find("NumeroDonne") == std::string::npos);

    IniText settings;
    MainWindowSettings s;
    s.sauvAuto = true;
    b.DealNumber = 1234567;
    WriteMainSettings(settings, s, b);
    StoredGame loaded;
    LoadMainSettings(settings, s, &loaded);
    CHECK(loaded.DealNumber == 1234567u);
}
