// The automatic replay of a level-1 solution, driven by a fake clock and a recording table.
#include "cards/GameStatus.h"
#include "solution/Replay.h"
#include "support/Boards.h"
#include "support/FakeSeams.h"
#include "support/RecordingPort.h"
#include <QTest>

namespace {
const QString WonNotice = QStringLiteral("notice Bravo, vous avez gagné !");

// A table and a clock whose waits appear in the table's record, so their place
// among the other calls can be checked.
struct Rig {
    BoardState board;
    RecordingPort port;
    FakeClock clock;
    int delay = 2;
    explicit Rig(bool reservePartners = false) : board(HandDealtLevel1Board(reservePartners))
    {
        for (int s = 1; s <= SlotCount; ++s)
            board.Shown[s] = 1;
        clock.onWait = [this](int ms) { port.calls << QStringLiteral("wait %1").arg(ms); };
    }
    void Replay()
    {
        ReplaySolution(board, port, clock, [this] { return delay; });
    }
    int CallsOf(const QString &call) const { return int(port.calls.count(call)); }
};

void VerifyBackAtTheDeal(const Rig &rig)
{
    const BoardState dealt = HandDealtLevel1Board(rig.board.nSolution[50] != 0);
    QCOMPARE(rig.board.Slots(), dealt.Slots());
    QCOMPARE(rig.board.UndoCopy, dealt.Slots());
    QCOMPARE(rig.board.Cgagne, Flag(0));
    QCOMPARE(rig.board.SelectionActive, Flag(0));
    QCOMPARE(rig.board.FirstSelectedSlot, 0);
    QCOMPARE(rig.board.HighlightedSlot, 0);
    QCOMPARE(rig.board.ReplayRunning, Flag(0));
    for (int s = 1; s <= SlotCount; ++s) {
        QVERIFY(rig.board.Shown[s]);
        QVERIFY(!rig.port.inverted[s]);
    }
    // The window is enabled again before the reset shows it.
    const int enabled = int(rig.port.calls.lastIndexOf(QStringLiteral("solution-enabled 1")));
    QVERIFY(enabled >= 0);
    QCOMPARE(rig.port.calls.last(), QStringLiteral("solution"));
    QVERIFY(rig.port.calls.lastIndexOf(QStringLiteral("end")) < enabled);
}
} // namespace

class TestReplay : public QObject {
    Q_OBJECT
private slots:
    void CompleteReplay_data()
    {
        QTest::addColumn<bool>("reservePartners");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("24 pairs, default delay") << false << 2 << 2000;
        QTest::newRow("24 pairs, 9 s") << false << 9 << 9000;
        QTest::newRow("25 pairs, 1 s") << true << 1 << 1000;
        QTest::newRow("delay 0 read as 1") << false << 0 << 1000;
        QTest::newRow("delay 15 read as 9") << true << 15 << 9000;
        QTest::newRow("negative delay read as 1") << false << -3 << 1000;
    }

    void CompleteReplay()
    {
        QFETCH(bool, reservePartners);
        QFETCH(int, delay);
        QFETCH(int, waitMs);
        Rig rig(reservePartners);
        rig.delay = delay;
        const int pairs = PairCount(rig.board);
        QCOMPARE(pairs, reservePartners ? 25 : 24);

        rig.Replay();

        // 2P clicks, each with three pumps; a wait before every click but the first.
        QCOMPARE(rig.CallsOf(QStringLiteral("pump")), 3 * 2 * pairs);
        QCOMPARE(rig.clock.waits, std::vector<int>(2 * pairs - 1, waitMs));
        QCOMPARE(rig.CallsOf(WonNotice), 1);
        QCOMPARE(rig.CallsOf(QStringLiteral("sound 2")), pairs); // one per second card, no refused click
        QVERIFY(rig.port.Only({"flash", "sound 1"}).isEmpty());
        QVERIFY(AllTableauCleared(rig.board));
        QCOMPARE(rig.board.Cgagne, Flag(1));
        QCOMPARE(rig.board.ReplayRunning, Flag(0));
        // No reset at the end: the reset's window call is made once, at the start.
        QCOMPARE(rig.CallsOf(QStringLiteral("solution")), 1);
        QCOMPARE(rig.port.calls.mid(rig.port.calls.size() - 2), (QStringList{"end", "solution-enabled 1"}));
        if (reservePartners) {
            QCOMPARE(rig.board.nCardArray[49], SpentReserveCard);
            QCOMPARE(rig.board.nCardArray[50], SpentReserveCard);
            QCOMPARE(rig.board.nCardArray[51], CardCode(39)); // leftovers are never clicked
            QCOMPARE(rig.board.nCardArray[52], CardCode(52));
        }
    }

    void StartsAtTheDealAndBracketsTheWork()
    {
        Rig rig;
        rig.board.Cgagne = 1; // a won game is replayed from its deal
        rig.board.nCardArray.fill(0);
        rig.Replay();
        const int solution = int(rig.port.calls.indexOf(QStringLiteral("solution")));
        QVERIFY(solution > 0);
        QCOMPARE(rig.port.calls.mid(solution, 4), (QStringList{"solution", "focus", "begin", "solution-enabled 0"}));
        QCOMPARE(rig.CallsOf(WonNotice), 1);
    }

    void FirstPairsInOrder()
    {
        // The first click comes at once (steps 49..52 are unused); the second card of
        // each pair is shown selected with sound 2 before the delay; a delay also
        // separates each pair from the next one.
        Rig rig;
        rig.Replay();
        const QStringList seen = rig.port.Only({"pump", "inverted", "sound", "wait", "show", "face"});
        const int begin = int(seen.indexOf(QStringLiteral("pump")));
        const QStringList expected{
            "pump",      "inverted 48 51", "pump",      "pump",      "inverted 42 38", "sound 2", "pump",
            "wait 2000", "show 48 0",      "show 42 0", "face 1001", "pump",           "pump",    "pump",
            "wait 2000", "inverted 36 45", "pump",      "pump",      "inverted 30 32", "sound 2", "pump",
            "wait 2000", "show 36 0",      "show 30 0", "face 1001", "pump",           "pump"};
        QCOMPARE(seen.mid(begin, expected.size()), expected);
    }

    void ReservePartnerIsClickedFirst()
    {
        Rig rig(true);
        rig.Replay();
        const QStringList seen = rig.port.Only({"inverted", "draw", "wait"});
        const int begin = int(seen.indexOf(QStringLiteral("inverted 50 26")));
        QVERIFY(begin >= 0);
        QCOMPARE(seen.mid(begin, 7),
                 (QStringList{"inverted 50 26", "inverted 48 13", "wait 2000", "draw 50 400", "wait 2000",
                              "inverted 49 51", "inverted 42 38"}));
    }

    void DelayIsReadBeforeEachWait()
    {
        // The dialog's position is read at each wait, not once for the whole replay.
        Rig rig;
        int reads = 0;
        ReplaySolution(rig.board, rig.port, rig.clock, [&] { return ++reads <= 3 ? 5 : 1; });
        QCOMPARE(reads, 47);
        QCOMPARE(rig.clock.waits[0], 5000);
        QCOMPARE(rig.clock.waits[2], 5000);
        QCOMPARE(rig.clock.waits[3], 1000);
        QCOMPARE(rig.clock.waits.back(), 1000);
    }

    void StopDuringAWait_data()
    {
        QTest::addColumn<int>("waitIndex");
        QTest::newRow("first wait") << 1;
        QTest::newRow("between two pairs") << 2;
        QTest::newRow("halfway") << 24;
        QTest::newRow("last wait") << 47;
    }

    void StopDuringAWait()
    {
        // A stop given during a wait is seen after the click that ends it.
        QFETCH(int, waitIndex);
        Rig rig;
        qsizetype stopAt = -1;
        rig.clock.onWait = [&](int ms) {
            rig.port.calls << QStringLiteral("wait %1").arg(ms);
            if (int(rig.clock.waits.size()) == waitIndex) {
                StopReplay(rig.board);
                stopAt = rig.port.calls.size();
            }
        };
        rig.Replay();
        QVERIFY(stopAt > 0);
        const QStringList after = rig.port.calls.mid(stopAt);
        const qsizetype end = after.indexOf(QStringLiteral("end"));
        QVERIFY(end > 0);
        // One more click, its pump, and the loop is left: no further wait or pump.
        QCOMPARE(after.mid(0, end).count(QStringLiteral("pump")), 1);
        QCOMPARE(int(rig.clock.waits.size()), waitIndex);
        QVERIFY(!after.contains(WonNotice) || waitIndex == 47);
        VerifyBackAtTheDeal(rig);
    }

    void StopInAPump_data()
    {
        QTest::addColumn<int>("pumpIndex");
        QTest::addColumn<int>("morePumps");
        QTest::addColumn<int>("moreWaits");
        // Pumps come three to a step: before the wait, after the click, before the next
        // step. Only the one after the click is followed by the stop test.
        QTest::newRow("before the first click") << 1 << 1 << 0;
        QTest::newRow("right after the first click") << 2 << 0 << 0;
        QTest::newRow("end of the first step") << 3 << 2 << 1;
        QTest::newRow("before a wait") << 10 << 1 << 1;
        QTest::newRow("after a pair") << 11 << 0 << 0;
    }

    void StopInAPump()
    {
        QFETCH(int, pumpIndex);
        QFETCH(int, morePumps);
        QFETCH(int, moreWaits);
        Rig rig;
        int pumps = 0;
        int waitsAtStop = -1;
        rig.port.onPump = [&] {
            if (++pumps == pumpIndex) {
                StopReplay(rig.board);
                waitsAtStop = int(rig.clock.waits.size());
            }
        };
        rig.Replay();
        // A stop seen before a click still lets that click, and its wait, happen.
        QCOMPARE(pumps, pumpIndex + morePumps);
        QCOMPARE(int(rig.clock.waits.size()), waitsAtStop + moreWaits);
        VerifyBackAtTheDeal(rig);
    }

    void StopAtTheVeryEnd_data()
    {
        QTest::addColumn<int>("pumpAfterNotice");
        QTest::addColumn<bool>("reset");
        // The pump after the last click is still followed by the stop test; the last
        // pump of all is not, so the replay then ends as a complete one.
        QTest::newRow("after the last click") << 1 << true;
        QTest::newRow("last pump") << 2 << false;
    }

    void StopAtTheVeryEnd()
    {
        QFETCH(int, pumpAfterNotice);
        QFETCH(bool, reset);
        Rig rig;
        bool won = false;
        int pumps = 0;
        rig.port.onNotice = [&](const QString &) { won = true; };
        rig.port.onPump = [&] {
            if (won && ++pumps == pumpAfterNotice)
                StopReplay(rig.board);
        };
        rig.Replay();
        QCOMPARE(rig.CallsOf(WonNotice), 1);
        QCOMPARE(rig.board.ReplayRunning, Flag(0));
        if (reset) {
            VerifyBackAtTheDeal(rig);
        } else {
            QCOMPARE(rig.board.Cgagne, Flag(1));
            QVERIFY(AllTableauCleared(rig.board));
            QCOMPARE(rig.CallsOf(QStringLiteral("solution")), 1);
        }
    }

    void NothingWithoutReason_data()
    {
        QTest::addColumn<int>("replayRunning");
        QTest::addColumn<int>("partieGG");
        QTest::newRow("replay running") << 1 << 1;
        QTest::newRow("level-2 game") << 0 << 0;
    }

    void NothingWithoutReason()
    {
        QFETCH(int, replayRunning);
        QFETCH(int, partieGG);
        Rig rig;
        rig.board.ReplayRunning = Flag(replayRunning);
        rig.board.PartieGG = Flag(partieGG);
        rig.board.nCardArray[6] = 0; // a board that differs from its deal
        const SlotArrays before = rig.board.Slots();
        bool asked = false;
        ReplaySolution(rig.board, rig.port, rig.clock, [&] {
            asked = true;
            return 2;
        });
        QVERIFY(rig.port.calls.isEmpty());
        QVERIFY(rig.clock.waits.empty());
        QVERIFY(!asked);
        QCOMPARE(rig.board.Slots(), before);
        QCOMPARE(rig.board.ReplayRunning, Flag(replayRunning));
    }

    void StopWithoutReplayDoesNothing()
    {
        BoardState b = HandDealtLevel1Board();
        StopReplay(b);
        QCOMPARE(b.ReplayRunning, Flag(0));
        b.ReplayRunning = 1;
        StopReplay(b);
        QCOMPARE(b.ReplayRunning, Flag(0));
    }

    void DamagedStepsAreSkipped_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("badSlot");
        QTest::newRow("53 in an unused step") << 52 << 53;
        QTest::newRow("-1 in an unused step") << 50 << -1;
        QTest::newRow("1000 in an unused step") << 49 << 1000;
        QTest::newRow("minimum integer") << 51 << INT32_MIN;
    }

    void DamagedStepsAreSkipped()
    {
        QFETCH(int, step);
        QFETCH(int, badSlot);
        Rig rig;
        rig.board.nSolution[step] = badSlot;
        rig.Replay();
        // Skipped like an unused step: no wait, no pump, no drawing for it.
        QCOMPARE(int(rig.clock.waits.size()), 47);
        QCOMPARE(rig.CallsOf(QStringLiteral("pump")), 3 * 48);
        QCOMPARE(rig.CallsOf(WonNotice), 1);
    }

    void DamagedCodeIsNotDrawn()
    {
        // The slot's dealt code names no card: nothing is drawn for it, and the click
        // on it is refused like any click on an empty slot. The replay goes on.
        Rig rig;
        rig.board.vSolution[42] = 77;
        rig.Replay();
        QVERIFY(rig.port.Only({"inverted 42"}).isEmpty());
        QCOMPARE(int(rig.clock.waits.size()), 47);
        QCOMPARE(rig.board.ReplayRunning, Flag(0));
        QCOMPARE(rig.CallsOf(WonNotice), 0);
    }
};

QTEST_APPLESS_MAIN(TestReplay)
#include "tst_replay.moc"
