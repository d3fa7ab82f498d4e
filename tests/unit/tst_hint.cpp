// The hint through the table port: the pair shown and put back, the notices, the
// refusals, and a board left exactly as it was.
#include "solver/Hint.h"
#include "support/FakeSeams.h"
#include "support/SolverBoards.h"
#include <QtTest>

// Drives ShowHint with solver results, mostly made by hand, and compares the calls recorded by the
// port and the waits recorded by the fake clock. A winning result gives two inverted cards, one
// wait, then two redraws; a lost or unknown one gives a single notice and no wait. A refused board
// gives nothing at all. The declaration here lets a Verdict be a column of test data.
Q_DECLARE_METATYPE(Verdict)

namespace {

// Builds a result without running a search, so a test can pick its verdict freely. The pairs stay
// empty unless given.
SolverResult Answer(Verdict verdict, std::vector<SolverPair> pairs = {})
{
    SolverResult r;
    r.verdict = verdict;
    r.pairs = std::move(pairs);
    return r;
}

} // namespace

class TestHint : public QObject {
    Q_OBJECT
private slots:
    void winningPairShownForASecond_data();
    void winningPairShownForASecond();
    void solvedBoardGivesItsFirstPair();
    void notices_data();
    void notices();
    void refused_data();
    void refused();
};

// A board with the aces of clubs (slot 2) and diamonds (slot 7) free; the hint pair is 2, 7.
void TestHint::winningPairShownForASecond_data()
{
    QTest::addColumn<int>("selected"); // 0: nothing selected
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("nothing selected") << 0 << QStringList{"inverted 2 1", "inverted 7 14", "draw 2 1", "draw 7 14"};
    // Slot 7 was already inverted as the selected card, so putting it back means drawing it
    // inverted again, while slot 2 returns to its plain face.
    QTest::newRow("a card of the pair selected")
        << 7 << QStringList{"inverted 2 1", "inverted 7 14", "draw 2 1", "inverted 7 14"};
    QTest::newRow("another card selected")
        << 13 << QStringList{"inverted 2 1", "inverted 7 14", "draw 2 1", "draw 7 14"};
}

void TestHint::winningPairShownForASecond()
{
    QFETCH(int, selected);
    QFETCH(QStringList, calls);
    RecordingPort port;
    BoardState board = BoardFromText(QStringLiteral("40 1 | 14 | 27"));
    if (selected) {
        board.SelectionActive = 1;
        board.FirstSelectedSlot = board.HighlightedSlot = selected;
    }
    const BoardState before = board;
    FakeClock clock;
    // Two pairs are offered but the expected calls name only slots 2 and 7: the first pair is the
    // one shown.
    ShowHint(board, port, clock, Answer(Verdict::Winnable, {{2, 7}, {1, 13}}), std::nullopt);
    QCOMPARE(port.calls, calls);
    QCOMPARE(clock.waits, std::vector<int>{HintShowMs});
    QVERIFY(SameGame(board, before));
}

void TestHint::solvedBoardGivesItsFirstPair()
{
    RecordingPort port;
    // Pairing 1 with 14 uncovers 2, which then goes with 15 and clears the tableau. Spending the
    // reserve 27 on 1 would leave 14 with no ace to match.
    const BoardState board = BoardFromText(QStringLiteral("2 1 | 14 | 15 ; 27 0 0 0"));
    const SolverResult r = Solve(PositionFromBoard(board));
    QCOMPARE(r.verdict, Verdict::Winnable);
    FakeClock clock;
    ShowHint(board, port, clock, r, std::nullopt);
    // The two aces of the tableau, not the reserve ace that would lose.
    QCOMPARE(port.Only({"inverted"}), (QStringList{"inverted 2 1", "inverted 7 14"}));
}

void TestHint::notices_data()
{
    QTest::addColumn<Verdict>("now");
    QTest::addColumn<int>("before"); // -1: nothing to undo
    QTest::addColumn<QString>("notice");
    QTest::newRow("lost, the undo wins")
        << Verdict::Lost << int(Verdict::Winnable)
        << QStringLiteral("notice Aucune paire ne permet plus de gagner.\r\nAnnulez le dernier coup.");
    QTest::newRow("lost, the undo loses too")
        << Verdict::Lost << int(Verdict::Lost)
        << QStringLiteral("notice Aucune paire ne permet plus de gagner cette partie.");
    QTest::newRow("lost, nothing to undo")
        << Verdict::Lost << -1 << QStringLiteral("notice Aucune paire ne permet plus de gagner cette partie.");
    QTest::newRow("search too long") << Verdict::Unknown << -1
                                     << QStringLiteral("notice Analyse trop longue : pas d'indice cette fois.");
}

void TestHint::notices()
{
    QFETCH(Verdict, now);
    QFETCH(int, before);
    QFETCH(QString, notice);
    RecordingPort port;
    const BoardState board = BoardFromText(QStringLiteral("1 | 2"));
    FakeClock clock;
    // A negative number becomes an empty optional, meaning no move to undo; other values are cast
    // back to a Verdict.
    ShowHint(board, port, clock, Answer(now), before < 0 ? std::nullopt : std::optional(Verdict(before)));
    QCOMPARE(port.calls, QStringList{notice});
    QVERIFY(clock.waits.empty());
}

void TestHint::refused_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("replay");
    // Codes 1 and 14 do make a pair, so the replay flag alone causes the refusal.
    QTest::newRow("during the replay") << "1 | 14" << true;
    QTest::newRow("won game") << " ; 1 0 0 0 ; !" << false;
    QTest::newRow("won flag from a damaged file") << "1 | 14 ; ; !" << false;
    QTest::newRow("tableau already clear") << " ; 1 0 0 0" << false;
}

void TestHint::refused()
{
    QFETCH(QString, board);
    QFETCH(bool, replay);
    RecordingPort port;
    BoardState b = BoardFromText(board);
    b.ReplayRunning = replay ? 1 : 0;
    QVERIFY(HintRefused(b));
    FakeClock clock;
    // Both a winning pair and a lost verdict are tried, since a refusal must hold back the drawing
    // and the notice alike.
    ShowHint(b, port, clock, Answer(Verdict::Winnable, {{1, 7}}), std::nullopt);
    ShowHint(b, port, clock, Answer(Verdict::Lost), Verdict::Winnable);
    QVERIFY(port.calls.isEmpty());
    QVERIFY(clock.waits.empty());
}

QTEST_GUILESS_MAIN(TestHint)
#include "tst_hint.moc"
