// The game layer, without a window: what each command did, the statistics counted
// from it, the winnable-deals policy, opening a file, and the history of moves.
#include "cards/GameStatus.h"
#include "cards/HeadlessTable.h"
#include "cards/PairMoves.h"
#include "deals/DealNumber.h"
#include "game/Game.h"
#include "game/StatisticsFeed.h"
#include "persistence/FileNotices.h"
#include "persistence/GameFile.h"
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include "solver/Solver.h"
#include "support/Boards.h"
#include "support/FakeSeams.h"
#include "support/Files.h"
#include "support/RecordingPort.h"
#include "support/SettingsFiles.h"
#include <QTemporaryDir>
#include <QtTest>
#include <random>

// Drives Game through its commands and checks the Outcome each one returns, together with the
// board, the statistics and the move history it leaves behind. Most tests start from a Rig, a game
// on a recording table with a known level-1 board, and play pairs from that board's recorded
// solution; others deal by number or seed and play random legal pairs. The solver and
// ReplayHistory serve as independent judges: one says whether a position can still be won, the
// other rebuilds the board from the moves. The file tests write into one temporary folder.
Q_DECLARE_METATYPE(GameEvent)

namespace {

// A game on a recording table, with the hand-dealt level-1 board on it.
struct Rig {
    // The port, the random source and the clock are declared before the game because members are
    // built in this order, and the game is built from them.
    RecordingPort port;
    ScriptedRandom random{{}, 7};
    FakeClock clock;
    Game game{port, random, clock};
    std::vector<Outcome> seen; // what the observer was told

    Rig()
    {
        // The lambda keeps the address of this Rig, so a Rig must stay where it was built and not
        // be copied or moved.
        game.observer = [this](const Outcome &o) { seen.push_back(o); };
        // The board is put in place directly and not through a command. Tests that follow the
        // history from its start therefore call ResetToDeal first, and those that read the
        // statistics call NewGame.
        game.Board = HandDealtLevel1Board();
        game.Board.SpriteCount = SlotCount;
        game.Board.Shown.fill(1);
    }
    // Pair k of the solution, as the player clicks it.
    Outcome PlayPair(int k)
    {
        // The first click selects and its outcome is dropped; the second click's outcome is the
        // one that tells of the pair. Entry 2k is clicked first, which fixes the order of the two
        // slots in the pair reported.
        game.Click(game.Board.nSolution[2 * k]);
        return game.Click(game.Board.nSolution[2 * k - 1]);
    }
};

QString Events(const std::vector<Outcome> &outcomes)
{
    QStringList out;
    for (const Outcome &o : outcomes)
        out << QString::number(static_cast<int>(o.event));
    return out.join(u' ');
}

} // namespace

class TestGame : public QObject {
    Q_OBJECT
private slots:
    // When this check fails, Qt Test runs none of the test functions, so the file tests can rely
    // on the folder.
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void clickOutcomes_data();
    void clickOutcomes();
    void winningPair();
    void stuckAfterAPair();
    void undoOutcomes();
    void dealOutcomes();
    void statisticsFromOutcomes_data();
    void statisticsFromOutcomes();
    void replayCountsAsSolved();
    void stoppedReplayCountsNothing();
    void winnableDealsOnly();
    void openRefusals_data();
    void openRefusals();
    void openAGame();
    void historyReplaysToTheBoard();
    void historyFollowsUndoAndDeals();
    void dealsHaveNumbers();
    void dealOfTheDayIsWinnable();
    void undoAndRedo_data();
    void undoAndRedo();
    void restartGoesBackToTheDeal_data();
    void restartGoesBackToTheDeal();
    void losingMove();
    void numberKeptInFiles();
    void cleanWins_data();
    void cleanWins();

private:
    // Shared by the file tests, each using its own file names. The folder and its content go away
    // with the test object.
    QTemporaryDir dir_;
};

void TestGame::clickOutcomes_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<GameEvent>("event");
    QTest::addColumn<QList<int>>("sounds");
    // Slots 42 and 48 hold the two sixes of the bottom row; 41 is covered; 49 a king.
    QTest::newRow("a slot outside the table") << QList<int>{53} << GameEvent::None << QList<int>{};
    // A covered card is answered with the click sound but selects nothing.
    QTest::newRow("a covered card") << QList<int>{41} << GameEvent::NotFree << QList<int>{int(SoundId::Click)};
    QTest::newRow("a free card") << QList<int>{48} << GameEvent::Selected << QList<int>{};
    QTest::newRow("the same card again") << QList<int>{48, 48} << GameEvent::Deselected << QList<int>{};
    QTest::newRow("two cards that differ")
        << QList<int>{48, 49} << GameEvent::PairRefused << QList<int>{int(SoundId::NoPair)};
    // Slots 48 and 42 hold the two sixes, so the second click completes a pair.
    QTest::newRow("a pair") << QList<int>{48, 42} << GameEvent::PairRemoved << QList<int>{};
}

void TestGame::clickOutcomes()
{
    QFETCH(QList<int>, clicks);
    QFETCH(GameEvent, event);
    QFETCH(QList<int>, sounds);
    Rig rig;
    Outcome last;
    // Only the last click's outcome is compared; the clicks before it just prepare the selection.
    for (int slot : clicks)
        last = rig.game.Click(slot);
    QCOMPARE(last.event, event);
    QList<int> heard;
    for (SoundId id : last.sounds)
        heard << int(id);
    QCOMPARE(heard, sounds);
    QVERIFY(!last.won);
    if (event == GameEvent::PairRemoved) {
        // The pair lists its slots in the order they were clicked, 48 before 42.
        QCOMPARE(last.pair, (Move{48, 42}));
        QVERIFY(last.BoardChanged());
        QCOMPARE(last.face, HappyFacePicture);
    } else {
        QVERIFY(!last.BoardChanged());
    }
    // The observer hears of each click once, even of the one outside the table, whose event is
    // None.
    QCOMPARE(int(rig.seen.size()), int(clicks.size()));
}

void TestGame::winningPair()
{
    Rig rig;
    // Plays down to pair 2 and checks that none of these wins, so that the win can come from pair
    // 1 alone.
    for (int k = PairCount(rig.game.Board); k > 1; --k)
        QVERIFY(!rig.PlayPair(k).won);
    const Outcome last = rig.PlayPair(1);
    QCOMPARE(last.event, GameEvent::PairRemoved);
    QVERIFY(last.won);
    QCOMPARE(last.notices, QStringList{QStringLiteral("Bravo, vous avez gagné !")});
    QCOMPARE(last.sounds, std::vector<SoundId>{SoundId::Won});
    // A won game takes no more clicks.
    QCOMPARE(rig.game.Click(49).event, GameEvent::None);
}

void TestGame::stuckAfterAPair()
{
    RecordingPort port;
    ScriptedRandom random;
    FakeClock clock;
    Game game(port, random, clock);
    // Two aces free, a king and a queen covered under them: once the aces go, nothing pairs.
    game.Board = FreshBoard(port, {{5, 13}, {6, 1}, {11, 25}, {12, 14}});
    // Empties the other tableau slots. The code, the shown flag and the free flag are cleared
    // together, since a slot left half cleared could still count as a playable card.
    for (int s = 1; s <= TableauSlotCount; ++s)
        if (s != 5 && s != 6 && s != 11 && s != 12)
            game.Board.nCardArray[s] = 0, game.Board.Shown[s] = 0, game.Board.sCarteLibre[s] = 0;
    // The reserve slots get the spent marker instead of 0 and are not free, so no reserve card can
    // pair with the king or the queen.
    for (int s = FirstReserveSlot; s <= SlotCount; ++s)
        game.Board.nCardArray[s] = SpentReserveCard, game.Board.sCarteLibre[s] = 0;
    // Slots 6 and 12 hold codes 1 and 14, both aces. Removing them uncovers codes 13 and 25, a
    // king and a queen, which do not match, so the game is stuck without being won.
    game.Click(6);
    const Outcome o = game.Click(12);
    QCOMPARE(o.event, GameEvent::PairRemoved);
    QVERIFY(o.Stuck());
    QCOMPARE(o.sounds, std::vector<SoundId>{SoundId::Stuck});
}

void TestGame::undoOutcomes()
{
    Rig rig;
    QCOMPARE(rig.game.Undo().event, GameEvent::None); // nothing to put back
    const int k = PairCount(rig.game.Board);
    rig.PlayPair(k);
    const Outcome back = rig.game.Undo();
    QCOMPARE(back.event, GameEvent::PairPutBack);
    // Undo reports the same two slots in the same order as when the pair was played, entry 2k
    // first.
    QCOMPARE(back.pair, (Move{rig.game.Board.nSolution[2 * k], rig.game.Board.nSolution[2 * k - 1]}));
    QCOMPARE(back.sounds, std::vector<SoundId>{SoundId::Click});
    QCOMPARE(rig.game.Undo().event, GameEvent::None); // one level only

    // Refused once the game is won.
    for (int p = PairCount(rig.game.Board); p >= 1; --p)
        rig.PlayPair(p);
    QVERIFY(rig.game.Board.Cgagne);
    QCOMPARE(rig.game.Undo().event, GameEvent::None);
}

void TestGame::dealOutcomes()
{
    Rig rig;
    const Outcome one = rig.game.DealLevel1();
    QCOMPARE(one.event, GameEvent::Dealt);
    QCOMPARE(one.level, 1);
    QCOMPARE(one.face, HappyFacePicture);
    const Outcome two = rig.game.DealLevel2(false);
    QCOMPARE(two.event, GameEvent::Dealt);
    QCOMPARE(two.level, 2);
    QCOMPARE(int(rig.game.Board.PartieGG), 0);
    // No sprites, no deal.
    rig.game.Board.SpriteCount = 0;
    // Without sprites the deal is refused and the outcome's event stays None, so a caller can tell
    // that nothing was dealt.
    QCOMPARE(rig.game.DealLevel1().event, GameEvent::None);
}

void TestGame::statisticsFromOutcomes_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("level2"); // played won solved, and the last results
    // d: dealt, p: pair, w: winning pair, r: the replay's pair, R: the replay's winning
    // pair, x: a winning click during the replay, u: pair put back, s: selected.
    QTest::newRow("a deal alone is not a game") << "d"
                                                << "0 0 0 ";
    QTest::newRow("a pair starts it") << "d p"
                                      << "1 0 0 ";
    QTest::newRow("a win ends it") << "d p w"
                                   << "1 1 0 G";
    QTest::newRow("a new deal loses it") << "d p d"
                                         << "1 0 0 P";
    QTest::newRow("the replay's pairs are not play") << "d r r"
                                                     << "0 0 0 ";
    QTest::newRow("the replay's win is solved") << "d r R"
                                                << "1 0 1 R";
    QTest::newRow("a win clicked during the replay is solved") << "d p x"
                                                               << "1 0 1 R";
    QTest::newRow("selections and undo count nothing") << "d s u"
                                                       << "0 0 0 ";
}

void TestGame::statisticsFromOutcomes()
{
    QFETCH(QString, events);
    QFETCH(QString, level2);
    GameStatistics statistics;
    for (const QString &e : events.split(u' ')) {
        Outcome o;
        // All outcomes are given level 2, so reading the statistics of level 2 alone is enough
        // afterwards.
        o.level = 2;
        // Letters other than d, s and u all become a removed pair; the three flags set below tell
        // p, w, r, R and x apart.
        if (e == u"d")
            o.event = GameEvent::Dealt;
        else if (e == u"s")
            o.event = GameEvent::Selected;
        else if (e == u"u")
            o.event = GameEvent::PairPutBack;
        else
            o.event = GameEvent::PairRemoved;
        o.won = e == u"w" || e == u"R" || e == u"x";
        o.byReplay = e == u"r" || e == u"R";
        // An x is the player's own click while the replay runs: duringReplay is set and byReplay
        // is not. That is enough for the win to count as solved and not as won.
        o.duringReplay = o.byReplay || e == u"x";
        CountOutcome(statistics, o);
    }
    const LevelStatistics &s = statistics.Level(2);
    // The last results come after a space even when they are empty, which is why rows without a
    // finished game expect a trailing space. For "d p x", the pair makes played 1 and the win
    // makes solved 1 with an R: "1 0 1 R".
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(s.played).arg(s.won).arg(s.solved).arg(s.lastResults), level2);
}

void TestGame::replayCountsAsSolved()
{
    Rig rig;
    // The Rig's board came without a Dealt outcome, so the statistics have to be told that a
    // level-1 game has begun.
    rig.game.Statistics.NewGame(1);
    // Replay returns once it is over, so the board and the statistics can be read straight after
    // it.
    const Outcome o = rig.game.Replay([] { return 1; });
    QCOMPARE(o.event, GameEvent::ReplayEnded);
    QVERIFY(rig.game.Board.Cgagne);
    // Every step was told to the observer as the replay's own.
    int pairs = 0;
    for (const Outcome &step : rig.seen)
        if (step.event == GameEvent::PairRemoved) {
            QVERIFY(step.byReplay);
            ++pairs;
        }
    // The board is won by now, yet PairCount still gives the full number: it counts the pairs of
    // the solution, not the cards left on the table.
    QCOMPARE(pairs, PairCount(rig.game.Board));
    QCOMPARE(rig.game.Statistics.Level(1).solved, 1);
    // The replay's win counts the game as played and solved at once, though its earlier pairs did
    // not start one.
    QCOMPARE(rig.game.Statistics.Level(1).played, 1);
    QCOMPARE(rig.game.Statistics.Level(1).won, 0);
    // The history holds the replayed game from its deal.
    QCOMPARE(int(rig.game.History().Moves().size()), pairs);
    QCOMPARE(rig.game.Replay([] { return 1; }).event, GameEvent::ReplayEnded); // again from the deal
}

void TestGame::stoppedReplayCountsNothing()
{
    Rig rig;
    rig.game.Statistics.NewGame(1);
    int pumps = 0;
    // Replay does not return before its end, so the stop has to come from inside it. The port
    // calls this hook while the replay runs, and the tenth call asks for the stop.
    rig.port.onPump = [&] {
        if (++pumps == 10)
            rig.game.StopReplay();
    };
    rig.game.Replay([] { return 1; });
    QCOMPARE(rig.game.Board.Slots(), HandDealtLevel1Board().Slots()); // back at the deal
    QVERIFY(rig.game.History().Moves().empty());
    // The pairs shown before the stop are not the player's, so the game is still untouched and
    // nothing is added to the counts.
    QCOMPARE(rig.game.Statistics.Level(1).played, 0);
    QCOMPARE(rig.game.Statistics.Current().state, CountedGame::State::Untouched);
}

// "Donnes gagnables seulement": the deal kept is one the solver can win; without it,
// some deals cannot be won.
void TestGame::winnableDealsOnly()
{
    int lostWithout = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // Both policies start from the same seed, each with a game of its own, so the only
        // difference between the two runs is the policy.
        for (const bool winnableOnly : {false, true}) {
            RecordingPort port;
            ScriptedRandom random({}, seed);
            FakeClock clock;
            Game game(port, random, clock);
            game.Board.SpriteCount = SlotCount;
            QCOMPARE(game.DealLevel2(winnableOnly).event, GameEvent::Dealt);
            const Verdict v = Solve(PositionFromBoard(game.Board)).verdict;
            if (winnableOnly)
                QCOMPARE(v, Verdict::Winnable);
            else if (v == Verdict::Lost)
                ++lostWithout;
            // One face, one deal seen, whatever was tried.
            QCOMPARE(port.Only({"face"}).size(), 1);
        }
    }
    // Keeps the test meaningful: if the plain deals of these seeds could all be won, the
    // winnable-only runs would prove nothing.
    QVERIFY(lostWithout > 0);
}

void TestGame::openRefusals_data()
{
    // "missing" and "large" are orders to openRefusals, not file contents; the other rows are
    // written as they stand.
    QTest::addColumn<QByteArray>("content"); // "missing": no file at all
    QTest::addColumn<QString>("notice");
    QTest::newRow("missing") << QByteArray("missing") << "missing";
    QTest::newRow("a text") << QByteArray("bonjour\n") << "no game";
    QTest::newRow("settings without a board") << QByteArray("[Form1]\nSauvAuto=0\n") << "no game";
    QTest::newRow("too large") << QByteArray("large") << "too large";
}

void TestGame::openRefusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, notice);
    // The row's name is part of the file name, so the rows do not share a file.
    const QString path = dir_.filePath(QStringLiteral("Refus_%1.vlm").arg(QTest::currentDataTag()));
    QFile::remove(path);
    // One byte past the limit, and it starts like a real game, so its size is what has to get it
    // refused.
    if (content == "large")
        QVERIFY(WriteSparse(path, "[nCardArray]\ncarte1=1\n", MaxIniFileSize + 1));
    else if (content != "missing")
        QVERIFY(WriteBytes(path, content));
    Rig rig;
    // A made-up current file, there to show that a refused opening leaves the name alone.
    rig.game.Board.CurrentGameFile = QStringLiteral("/avant.vlm");
    const BoardState before = rig.game.Board;
    const Game::OpenResult r = rig.game.Open(path);
    const QString expected = notice == u"missing" ? NotFoundNotice(path)
        : notice == u"no game"                    ? NotAGameNotice(path)
                                                  : TooLargeNotice(path);
    QCOMPARE(r.refusal, expected);
    QCOMPARE(r.outcome.event, GameEvent::None);
    // Even a refusal makes the click sound, though its event is None.
    QCOMPARE(r.outcome.sounds, std::vector<SoundId>{SoundId::Click});
    QCOMPARE(rig.game.Board.Slots(), before.Slots());
    QCOMPARE(rig.game.Board.CurrentGameFile, before.CurrentGameFile);
    QVERIFY(rig.seen.empty() || rig.seen.back().event == GameEvent::None);
}

void TestGame::openAGame()
{
    const QString path = dir_.filePath(QStringLiteral("Partie.vlm"));
    BoardState saved = GameInProgress(SavedGame::Level2);
    QVERIFY(WriteGameFile(path, saved, nullptr));
    Rig rig;
    rig.game.Statistics.NewGame(1);
    // One pair is enough to make the level-1 game count as started; opening another game then ends
    // it as lost, which is the "P" checked below.
    rig.PlayPair(PairCount(rig.game.Board)); // a game under way, lost to the one opened
    const Game::OpenResult r = rig.game.Open(path);
    QVERIFY(r.refusal.isEmpty());
    QCOMPARE(r.outcome.event, GameEvent::Opened);
    QCOMPARE(r.outcome.level, 2);
    QCOMPARE(rig.game.Board.CurrentGameFile, path);
    QVERIFY(SameSlots(rig.game.Board.Slots(), saved.Slots()));
    QCOMPARE(rig.game.Statistics.Level(1).lastResults, QStringLiteral("P"));
    QCOMPARE(rig.game.Statistics.Current().level, 2);
    // The moves made before the save are not replayed: the history starts afresh at the opened
    // position.
    QVERIFY(rig.game.History().Moves().empty());
    // Only the cards on the table are shown.
    for (int s = 1; s <= SlotCount; ++s)
        QCOMPARE(bool(rig.game.Board.Shown[s]), saved.nCardArray[s] != 0 && saved.sCVisible[s] != 0);
}

// A game played at random from its deal: its history, replayed off screen from the
// start, gives the same board at every move.
void TestGame::historyReplaysToTheBoard()
{
    // The sequence of std::mt19937 for a given seed is fixed by the standard. Choosing with %
    // instead of a standard distribution, whose results differ between libraries, keeps the same
    // games everywhere.
    std::mt19937 rng(4242);
    for (int round = 0; round < 20; ++round) {
        RecordingPort port;
        ScriptedRandom random({}, unsigned(round + 1));
        FakeClock clock;
        Game game(port, random, clock);
        game.Board.SpriteCount = SlotCount;
        // Odd rounds deal level 1 and even rounds level 2, so both kinds of deal go through the
        // history.
        round % 2 ? game.DealLevel1() : game.DealLevel2(false);
        // 52 cards make at most 26 pairs, so the bound of 30 does not cut a game short.
        for (int move = 0; move < 30 && !game.Board.Cgagne; ++move) {
            std::vector<std::pair<int, int>> pairs;
            // Lists the legal pairs from the board's own arrays: both cards shown and free, not
            // both from the reserve, real cards and of one rank. Starting b after a gives each
            // pair once.
            for (int a = 1; a <= SlotCount; ++a)
                for (int b = a + 1; b <= SlotCount; ++b)
                    if (SlotShown(game.Board, a) && SlotShown(game.Board, b) && game.Board.sCarteLibre[a]
                        && game.Board.sCarteLibre[b] && !(IsReserveSlot(a) && IsReserveSlot(b))
                        && IsPlayingCard(game.Board.nCardArray[a]) && IsPlayingCard(game.Board.nCardArray[b])
                        && CardRank(game.Board.nCardArray[a]) == CardRank(game.Board.nCardArray[b]))
                        pairs.emplace_back(a, b);
            if (pairs.empty())
                break;
            const auto [a, b] = pairs[rng() % pairs.size()];
            game.Click(a);
            // Also checks the list above against the game: a pair judged legal there must be
            // removed by the click.
            QCOMPARE(game.Click(b).event, GameEvent::PairRemoved);
            // Replayed after every move and not just at the end, so a failure points to the first
            // move where the history and the table part.
            const std::optional<BoardState> replayed = ReplayHistory(game.History());
            QVERIFY(replayed);
            QCOMPARE(replayed->Slots(), game.Board.Slots());
            QCOMPARE(replayed->Shown, game.Board.Shown);
        }
    }
}

void TestGame::historyFollowsUndoAndDeals()
{
    Rig rig;
    // Makes the hand-placed board the start of the history, which ReplayHistory needs in order to
    // reach the same table.
    rig.game.ResetToDeal();
    const int k = PairCount(rig.game.Board);
    rig.PlayPair(k);
    rig.PlayPair(k - 1);
    QCOMPARE(int(rig.game.History().Moves().size()), 2);
    rig.game.Undo();
    QCOMPARE(int(rig.game.History().Moves().size()), 1);
    // After an undo the history must lead to the board with the pair back, so the undone move has
    // to be gone and not merely marked.
    QCOMPARE(ReplayHistory(rig.game.History())->Slots(), rig.game.Board.Slots());
    rig.game.ResetToDeal();
    QVERIFY(rig.game.History().Moves().empty());
    // A reset moves the start of the history as well as clearing its moves.
    QCOMPARE(rig.game.History().Start().Slots(), rig.game.Board.Slots());
    rig.PlayPair(k);
    rig.game.DealLevel2(false);
    QVERIFY(rig.game.History().Moves().empty());
    QCOMPARE(rig.game.History().Start().Slots(), rig.game.Board.Slots());
    QCOMPARE(Events(rig.seen).split(u' ').last(), QString::number(int(GameEvent::Dealt)));
}

void TestGame::dealsHaveNumbers()
{
    Rig rig;
    QCOMPARE(rig.game.DealLevel2(false).event, GameEvent::Dealt);
    const std::uint32_t drawn = rig.game.Board.DealNumber;
    QVERIFY(drawn >= FirstDealNumber);
    const SlotArrays table = rig.game.Board.Slots();
    // Another deal in between replaces the table, so finding the first one again can come only
    // from its number.
    rig.game.DealLevel1();
    QVERIFY(rig.game.Board.DealNumber >= FirstDealNumber);
    // The number shown is the one dealt: dealt again, it gives the same table.
    QCOMPARE(rig.game.DealNumbered(drawn, 2).level, 2);
    QCOMPARE(rig.game.Board.Slots(), table);
    QCOMPARE(rig.game.Board.DealNumber, drawn);
    QCOMPARE(rig.game.DealNumbered(0, 2).event, GameEvent::None); // 0 is no number
}

void TestGame::dealOfTheDayIsWinnable()
{
    for (const QDate &day : {QDate(2026, 12, 17), QDate(2027, 1, 1), QDate(2030, 6, 30)}) {
        Rig a, b;
        QCOMPARE(a.game.DealOfTheDay(day).level, 2);
        b.game.DealOfTheDay(day);
        // Two separate games asked for the same day must hold the same table under the same
        // number.
        QCOMPARE(a.game.Board.Slots(), b.game.Board.Slots());
        QCOMPARE(a.game.Board.DealNumber, b.game.Board.DealNumber);
        QCOMPARE(Solve(PositionFromBoard(a.game.Board)).verdict, Verdict::Winnable);
    }
}

void TestGame::undoAndRedo_data()
{
    QTest::addColumn<bool>("unlimited");
    QTest::addColumn<QString>("script"); // p: play the next pair, u: undo, r: redo, n: a new deal, w: win
    QTest::addColumn<int>("moves");      // moves in the history at the end
    QTest::addColumn<bool>("canRedo");
    // With one level, the second u is refused, so one of the two moves stays.
    QTest::newRow("off: one level") << false << "p p u u" << 1 << false;
    QTest::newRow("off: no redo") << false << "p u r" << 0 << false;
    // The fourth u finds nothing left and is refused, while the three moves taken back can still
    // be redone.
    QTest::newRow("on: back to the deal") << true << "p p p u u u u" << 0 << true;
    QTest::newRow("on: redo plays them again") << true << "p p p u u u r r r" << 3 << false;
    // Two moves are taken back and one is played: the history holds that one, and the undone moves
    // can no longer be redone.
    QTest::newRow("on: a new move clears the redo") << true << "p p u u p" << 1 << false;
    QTest::newRow("on: a new deal clears it") << true << "p u n" << 0 << false;
    // -1 means that the number of moves is not compared, because a win takes as many moves as the
    // board has pairs.
    QTest::newRow("on: nothing once won") << true << "w u r" << -1 << false;
}

void TestGame::undoAndRedo()
{
    QFETCH(bool, unlimited);
    QFETCH(QString, script);
    QFETCH(int, moves);
    QFETCH(bool, canRedo);
    Rig rig;
    rig.game.unlimitedUndo = unlimited;
    rig.game.ResetToDeal();
    const SlotArrays deal = rig.game.Board.Slots();
    // Number of the next solution pair to play. It counts down as pairs go, and an undo counts it
    // up again.
    int next = PairCount(rig.game.Board);
    // Works as a stack whose first entry is the deal: p and r push the table, u pops it, and the
    // top must equal the board after an undo.
    std::vector<SlotArrays> after{deal}; // the board after each move played
    for (const QString &step : script.split(u' ')) {
        if (step == u"p") {
            QCOMPARE(rig.PlayPair(next--).event, GameEvent::PairRemoved);
            after.push_back(rig.game.Board.Slots());
        } else if (step == u"u") {
            // Asked before the call, so that CanUndo and Undo are checked against each other even
            // in the steps where the undo is refused.
            const bool could = rig.game.CanUndo();
            const Outcome o = rig.game.Undo();
            QCOMPARE(o.event == GameEvent::PairPutBack, could);
            if (could) {
                ++next;
                after.pop_back();
                QCOMPARE(rig.game.Board.Slots(), after.back());
                QCOMPARE(o.face, HappyFacePicture);
            }
        } else if (step == u"r") {
            const bool could = rig.game.CanRedo();
            QCOMPARE(rig.game.Redo().event == GameEvent::PairRemoved, could);
            if (could) {
                --next;
                after.push_back(rig.game.Board.Slots());
            }
        } else if (step == u"n") {
            // From here next and after no longer describe the table, so n has to be the last step
            // of a script.
            rig.game.DealLevel2(false);
        } else if (step == u"w") {
            // Plays the remaining pairs without pushing them on after. The steps that follow a win
            // are refused, so the stack is not read again.
            while (next >= 1)
                rig.PlayPair(next--);
            QVERIFY(rig.game.Board.Cgagne);
            QVERIFY(!rig.game.CanUndo());
        }
    }
    if (moves >= 0)
        QCOMPARE(int(rig.game.History().Moves().size()), moves);
    QCOMPARE(rig.game.CanRedo(), canRedo);
    // Whatever was undone and played again, the history leads to the board on the table.
    QCOMPARE(ReplayHistory(rig.game.History())->Slots(), rig.game.Board.Slots());
}

void TestGame::restartGoesBackToTheDeal_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("throughAFile"); // the game saved, then opened: its moves are not known
    QTest::newRow("level 1") << 1 << false;
    QTest::newRow("level 2") << 2 << false;
    QTest::newRow("level 2 opened") << 2 << true;
    QTest::newRow("level 1 opened") << 1 << true;
}

void TestGame::restartGoesBackToTheDeal()
{
    QFETCH(int, level);
    QFETCH(bool, throughAFile);
    Rig rig;
    // A fixed number, so that the deal is the same on each run and can be checked again after the
    // restart.
    rig.game.DealNumbered(777, level);
    const SlotArrays deal = rig.game.Board.Slots();
    // Two pairs, whatever the deal offers.
    for (int played = 0; played < 2;) {
        std::optional<Move> pair;
        for (int a = 1; a <= SlotCount && !pair; ++a)
            for (int b = a + 1; b <= SlotCount && !pair; ++b) {
                // Each pair is tried on a copy with a table off screen, so the game, its history
                // and its observer see nothing of the search.
                BoardState trial = rig.game.Board;
                HeadlessTable offScreen;
                ClickCard(trial, offScreen, a);
                if (ClickCard(trial, offScreen, b) == ClickResult::PairRemoved)
                    pair = Move{a, b};
            }
        // Fails here if the deal offers no pair, instead of reading an empty optional below.
        QVERIFY(pair);
        rig.game.Click(pair->first);
        rig.game.Click(pair->second);
        ++played;
    }
    if (throughAFile) {
        const QString path = dir_.filePath(QStringLiteral("Recommencer.vlm"));
        QVERIFY(WriteGameFile(path, rig.game.Board, nullptr));
        QVERIFY(rig.game.Open(path).refusal.isEmpty());
    }
    // Taken after the file was opened and before the restart, so that what the two comparisons
    // measure is the restart alone.
    const CountedGame counted = rig.game.Statistics.Current();
    const LevelStatistics counts = rig.game.Statistics.Level(level);
    const Outcome o = rig.game.Restart();
    QCOMPARE(o.event, GameEvent::Restarted);
    QCOMPARE(rig.game.Board.Slots(), deal);
    QCOMPARE(rig.game.Board.DealNumber, 777u);
    QVERIFY(rig.game.History().Moves().empty());
    // The same game goes on: counted once, neither new nor lost.
    QCOMPARE(rig.game.Statistics.Level(level), counts);
    QCOMPARE(rig.game.Statistics.Current().state, counted.state);
    // Set by hand to stand for a replay under way, during which a restart must be refused.
    rig.game.Board.ReplayRunning = 1;
    QCOMPARE(rig.game.Restart().event, GameEvent::None);
}

// Games played at random until they cannot be won: the move named is the first after
// which the solver finds no way, and the way back leads to a position it can win.
void TestGame::losingMove()
{
    std::mt19937 rng(99);
    int checked = 0;
    // Not every deal qualifies, so the loop goes on until 12 were checked or the numbers run out.
    for (std::uint32_t number = 1; checked < 12 && number < 400; ++number) {
        Rig rig;
        rig.game.DealNumbered(number * 7919u, 2);
        // A deal lost from the start has no losing move to name, so it is skipped.
        if (Solve(PositionFromBoard(rig.game.Board)).verdict != Verdict::Winnable)
            continue;
        for (;;) {
            std::vector<Move> pairs;
            for (int a = 1; a <= SlotCount; ++a)
                for (int b = a + 1; b <= SlotCount; ++b) {
                    BoardState trial = rig.game.Board;
                    HeadlessTable offScreen;
                    ClickCard(trial, offScreen, a);
                    if (ClickCard(trial, offScreen, b) == ClickResult::PairRemoved)
                        pairs.push_back({a, b});
                }
            // The random game stops when no pair is left or when it is won; a won game is then
            // skipped, as it has no losing move either.
            if (pairs.empty() || rig.game.Board.Cgagne)
                break;
            const Move m = pairs[rng() % pairs.size()];
            rig.game.Click(m.first);
            rig.game.Click(m.second);
        }
        if (rig.game.Board.Cgagne)
            continue;
        const std::optional<LosingMove> losing = rig.game.FindLosingMove();
        QVERIFY(losing);
        // Against the solver, move by move from the deal.
        MoveHistory prefix = rig.game.History();
        int firstLost = -1;
        // Walks back from the last move to the deal and overwrites firstLost each time, so the
        // smallest losing count remains. If the positions after 10, 9, 8 and 7 moves are lost and
        // the one after 6 is not, firstLost is 7.
        for (int k = int(prefix.Moves().size()); k >= 0; --k) {
            if (Solve(PositionFromBoard(*ReplayHistory(prefix))).verdict == Verdict::Lost)
                firstLost = k;
            prefix.TakeBack();
        }
        QCOMPARE(losing->number, firstLost);
        // The number counts from 1 and the list from 0, so move 7 is entry 6. The deal itself can
        // be won, so firstLost is at least 1 and the index is valid.
        QCOMPARE(losing->move, rig.game.History().Moves()[std::size_t(firstLost - 1)]);
        QCOMPARE(CardRank(losing->first), CardRank(losing->second));
        const Outcome back = rig.game.BackToLastWinnable();
        QCOMPARE(back.event, GameEvent::SteppedBack);
        // The losing move itself is taken back too: with move 7 losing, 6 moves stay.
        QCOMPARE(int(rig.game.History().Moves().size()), firstLost - 1);
        QCOMPARE(Solve(PositionFromBoard(rig.game.Board)).verdict, Verdict::Winnable);
        // Stepping back counts as help, just as a hint does.
        QVERIFY(rig.game.Statistics.Current().hinted);
        // Nothing more to go back to.
        QVERIFY(!rig.game.FindLosingMove());
        QCOMPARE(rig.game.BackToLastWinnable().event, GameEvent::None);
        ++checked;
    }
    // Keeps the test from passing on too few games, should most of the deals be skipped.
    QVERIFY(checked >= 5);
}

// The number travels with a saved game and with the automatic save; a file without
// one opens with none, and a game without one leaves no stale number in a file.
void TestGame::numberKeptInFiles()
{
    const QString path = dir_.filePath(QStringLiteral("Numero.vlm"));
    BoardState b = GameInProgress(SavedGame::Level2);
    // The largest number, which a signed 32-bit reader or writer would spoil.
    b.DealNumber = LastDealNumber;
    QVERIFY(WriteGameFile(path, b, nullptr));
    QVERIFY(ReadBytes(path).contains("NumeroDonne=4294967295"));
    BoardState read;
    QCOMPARE(ReadGameFile(path, read), GameFileContent::Game);
    QCOMPARE(read.DealNumber, LastDealNumber);
    b.DealNumber = 0;
    // Written over the file that still holds the old number, so the writer has to get rid of the
    // stale value.
    QVERIFY(WriteGameFile(path, b, nullptr));
    // A value that is neither the old number nor 0: reading must set it back to 0, not leave it as
    // it was.
    read.DealNumber = 5;
    ReadGameFile(path, read);
    QCOMPARE(read.DealNumber, 0u);

    const QString fresh = dir_.filePath(QStringLiteral("SansNumero.vlm"));
    QVERIFY(WriteGameFile(fresh, b, nullptr));
    QVERIFY(!ReadBytes(fresh).contains("NumeroDonne"));
    // Puts a value that is not a number right under the section's heading; such a file must open
    // as one without a number.
    QVERIFY(WriteBytes(fresh, ReadBytes(fresh).replace("[Form1]", "[Form1]\nNumeroDonne=abc")));
    read.DealNumber = 5;
    ReadGameFile(fresh, read);
    QCOMPARE(read.DealNumber, 0u);

    const QString settings = dir_.filePath(QStringLiteral("vellomar.ini"));
    MainWindowSettings s;
    // The board is saved along with the settings when the automatic save is on, so the number can
    // be looked for there.
    s.sauvAuto = true;
    b.DealNumber = 1234567;
    QVERIFY(SaveMainSettings(settings, s, b, nullptr));
    BoardState loaded;
    LoadMainSettings(settings, loaded, s);
    QCOMPARE(loaded.DealNumber, 1234567u);
}

void TestGame::cleanWins_data()
{
    QTest::addColumn<QString>("before"); // what happens before the winning pairs
    QTest::addColumn<int>("unaided");
    QTest::newRow("nothing") << "" << 1;
    QTest::newRow("an undo") << "u" << 0;
    QTest::newRow("a hint") << "h" << 0;
    QTest::newRow("a restart") << "r" << 0;
}

void TestGame::cleanWins()
{
    QFETCH(QString, before);
    QFETCH(int, unaided);
    Rig rig;
    rig.game.Statistics.NewGame(1);
    int next = PairCount(rig.game.Board);
    // One pair is played first, so that the undo and the restart have something to take back.
    rig.PlayPair(next);
    if (before == u"u") {
        rig.game.Undo();
    } else if (before == u"h") {
        rig.game.HintAsked();
    } else if (before == u"r") {
        rig.game.Restart();
    } else {
        // The pair already played stays off the table, so the loop goes on with the one after it.
        // After an undo or a restart that pair is back, so next is left alone and the loop plays
        // it again.
        --next;
    }
    while (next >= 1)
        rig.PlayPair(next--);
    QVERIFY(rig.game.Board.Cgagne);
    // The win itself counts in all four rows; what help takes away is its place among the unaided
    // wins.
    QCOMPARE(rig.game.Statistics.Level(1).won, 1);
    QCOMPARE(rig.game.Statistics.Level(1).unaided, unaided);
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
