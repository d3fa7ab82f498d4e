// The solver against the real pair rules: known positions, every level-1 deal of a
// table of seeds, a plain brute-force search on thousands of small boards, odd
// boards from damaged files, the budget and the cancel request.
#include "cards/PairMoves.h"
#include "deals/DealLevel1.h"
#include "deals/DealLevel2.h"
#include "solver/Solver.h"
#include "solver/StatusLine.h"
#include "support/Boards.h"
#include "support/FakeSeams.h"
#include "support/SolverBoards.h"
#include <QtTest>
#include <limits>
#include <random>

Q_DECLARE_METATYPE(Verdict)

namespace {

SolverResult SolveBoard(const BoardState &board, SolverLimits limits = {})
{
    return Solve(PositionFromBoard(board), limits);
}

int TableauCards(const BoardState &board)
{
    return int(std::count_if(board.nCardArray.begin() + 1, board.nCardArray.begin() + FirstReserveSlot,
                             [](CardCode c) { return c != NoCard; }));
}

// A level-2 deal of a fixed seed, laid out through the real deal.
BoardState Level2Deal(unsigned seed, RecordingPort &port)
{
    BoardState board;
    board.SpriteCount = SlotCount;
    ScriptedRandom random({}, seed);
    FakeClock clock;
    DealLevel2(board, port, random, clock);
    return board;
}

} // namespace

class TestSolver : public QObject {
    Q_OBJECT
private slots:
    void knownPositions_data();
    void knownPositions();
    void level1Deals_data();
    void level1Deals();
    void handDealtLevel1Boards();
    void agreesWithBruteForce();
    void positionBeforeLastMove_data();
    void positionBeforeLastMove();
    void budgetGivesUnknown();
    void cancelGivesUnknown();
    void damagedBoardsNeverHang();
    void statusOf_data();
    void statusOf();
};

// Each row: a board as text (see BoardFromText), the verdict, and for a winnable
// board the number of pairs its sequence takes.
void TestSolver::knownPositions_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("pairs");

    // One pair from the end. Aces: 1 clubs, 14 diamonds, 27 hearts, 40 spades.
    QTest::newRow("last pair: two columns") << "1 | 14" << Verdict::Winnable << 1;
    QTest::newRow("last pair: a column and the reserve") << "1 ; 0 14 0 0" << Verdict::Winnable << 1;
    QTest::newRow("last card: its reserve partner spent") << "1 ; 400 0 0 0" << Verdict::Lost << 0;
    QTest::newRow("last two cards of different ranks") << "1 | 2" << Verdict::Lost << 0;
    QTest::newRow("last pair in one column") << "1 14" << Verdict::Lost << 0;
    QTest::newRow("two reserve aces never pair") << "2 ; 1 14 0 0" << Verdict::Lost << 0;
    QTest::newRow("nothing left in the tableau") << " ; 1 14 400 0" << Verdict::Winnable << 0;
    QTest::newRow("empty board") << "" << Verdict::Winnable << 0;

    // Lost positions built by hand.
    QTest::newRow("a rank all in one column") << "1 14 27 40 | 2 | 15 ; 3 16 0 0" << Verdict::Lost << 0;
    QTest::newRow("a rank all in one column, full board")
        << "1 14 27 40 2 15 | 3 4 5 6 7 8 | 9 10 11 12 13 16 | 17 18 19 20 21 22 | 23 24 25 26 28 29 "
           "| 30 31 32 33 34 35 | 36 37 38 39 41 42 | 43 44 45 46 47 48 ; 49 50 51 52"
        << Verdict::Lost << 0;
    // Kings: 13 clubs, 26 diamonds, 39 hearts, 52 spades. The king of clubs covers
    // the king of diamonds: only the two reserve kings can free the column.
    QTest::newRow("a column freed by two reserve cards") << "26 13 ; 52 39 0 0" << Verdict::Winnable << 2;
    QTest::newRow("a column freed only by a spent reserve card") << "26 13 ; 52 400 0 0" << Verdict::Lost << 0;
    // Pairing the two free aces together leaves the ace of spades under the ace of clubs.
    QTest::newRow("the right pair among three") << "40 1 | 14 | 27" << Verdict::Winnable << 2;
    QTest::newRow("a reserve card saved for later") << "2 1 | 14 | 15 ; 27 0 0 0" << Verdict::Winnable << 2;

    // What only a damaged file holds; the rules of the table still decide.
    QTest::newRow("spent picture in the tableau") << "400 | 1 | 14" << Verdict::Lost << 0;
    QTest::newRow("joker in the tableau") << "53 | 1 | 14" << Verdict::Lost << 0;
    QTest::newRow("code beyond 52 in the tableau") << "1 99 | 14" << Verdict::Lost << 0;
    QTest::newRow("negative code in the reserve") << "1 | 14 ; -5 0 0 0" << Verdict::Winnable << 1;
    QTest::newRow("free flag on a covered card") << "14 1 ; ; +1" << Verdict::Winnable << 1;
    QTest::newRow("bottom card not free") << "2 3 4 5 6 1 | 14 ; ; ~6" << Verdict::Lost << 0;
    QTest::newRow("hidden sprite of a free card") << "1 | 14 ; ; -7" << Verdict::Lost << 0;
    QTest::newRow("card above an empty slot, not free") << "1 | 14 ; ; ~1" << Verdict::Lost << 0;
    QTest::newRow("reserve card not free") << "1 ; 14 0 0 0 ; ~49" << Verdict::Lost << 0;
    QTest::newRow("duplicate cards") << "1 | 1 | 1 | 1" << Verdict::Winnable << 2;
    QTest::newRow("won flag, tableau clear") << " ; 1 0 0 0 ; !" << Verdict::Winnable << 0;
    QTest::newRow("won flag, cards left: no click is taken") << "1 | 14 ; ; !" << Verdict::Lost << 0;
}

void TestSolver::knownPositions()
{
    QFETCH(QString, board);
    QFETCH(Verdict, verdict);
    QFETCH(int, pairs);
    RecordingPort port;
    const BoardState b = BoardFromText(board);
    const SolverResult r = SolveBoard(b);
    QCOMPARE(r.verdict, verdict);
    QCOMPARE(int(r.pairs.size()), pairs);
    if (TableauCards(b) <= 12) // the plain search takes too long on a full board
        QCOMPARE(BruteForceWins(b), verdict == Verdict::Winnable);
    if (verdict == Verdict::Winnable)
        QCOMPARE(PlayPairs(b, port, r.pairs), QString());
}

void TestSolver::level1Deals_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 40; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Every level-1 deal is built to be won: the solver finds a way, and its way wins.
void TestSolver::level1Deals()
{
    QFETCH(unsigned, seed);
    BoardState board;
    board.SpriteCount = SlotCount;
    RecordingPort port;
    ScriptedRandom random({}, seed);
    FakeClock clock;
    DealLevel1(board, port, random, clock);
    const SolverResult r = SolveBoard(board);
    QCOMPARE(r.verdict, Verdict::Winnable);
    QCOMPARE(PlayPairs(board, port, r.pairs), QString());
}

void TestSolver::handDealtLevel1Boards()
{
    for (const bool reservePartners : {false, true}) {
        BoardState board = HandDealtLevel1Board(reservePartners);
        RecordingPort port;
        for (int s = 1; s <= SlotCount; ++s)
            board.Shown[s] = 1;
        const SolverResult r = SolveBoard(board);
        QCOMPARE(r.verdict, Verdict::Winnable);
        QCOMPARE(PlayPairs(board, port, r.pairs), QString());
    }
}

// Small boards cut out of real deals, some with the flags of a damaged file: the
// solver and the plain search through the click handler always agree. Cards are
// folded onto a few ranks, so a board holds several cards of one code.
void TestSolver::agreesWithBruteForce()
{
    std::mt19937 rng(20240611);
    int winnable = 0, lost = 0;
    for (int n = 0; n < 3000; ++n) {
        RecordingPort port;
        BoardState board = Level2Deal(rng(), port);
        // Two or three columns kept, each cut from the bottom to a random height, and
        // the ranks folded onto two to four, so that pairs abound as at the end of a game.
        const int kept = 2 + int(rng() % 2);
        const int first = 1 + int(rng() % (ColumnCount - kept + 1));
        const int ranks = 2 + int(rng() % 3);
        for (CardCode &code : board.nCardArray)
            if (IsPlayingCard(code))
                code = code - CardRank(code) + 1 + (CardRank(code) - 1) % ranks;
        for (int c = 1; c <= ColumnCount; ++c) {
            const int height = (c >= first && c < first + kept) ? int(rng() % 5) : 0;
            for (int row = 1; row <= ColumnHeight; ++row) {
                const int s = ColumnSlot(c, row);
                const bool stays = row <= height;
                board.nCardArray[s] = stays ? board.nCardArray[s] : NoCard;
                board.sCarteLibre[s] = stays && row == height;
                board.sCVisible[s] = stays;
                board.Shown[s] = stays;
            }
        }
        for (int s = FirstReserveSlot; s <= SlotCount; ++s)
            if (rng() % 3 == 0) {
                board.nCardArray[s] = SpentReserveCard;
                board.sCarteLibre[s] = 0;
            }
        // One board in four gets what only a damaged file gives.
        if (rng() % 4 == 0) {
            const int s = 1 + int(rng() % SlotCount);
            switch (rng() % 4) {
            case 0: board.sCarteLibre[s] = 1; break;
            case 1: board.Shown[s] = 0; break;
            case 2: board.nCardArray[s] = board.nCardArray[1 + rng() % SlotCount]; break;
            default: board.nCardArray[s] = 400; break;
            }
        }
        const SolverResult r = SolveBoard(board);
        const bool brute = BruteForceWins(board);
        if (r.verdict != (brute ? Verdict::Winnable : Verdict::Lost))
            QFAIL(qPrintable(QStringLiteral("board %1: the solver and the plain search differ").arg(n)));
        if (brute) {
            ++winnable;
            const QString played = PlayPairs(board, port, r.pairs);
            if (!played.isEmpty())
                QFAIL(qPrintable(QStringLiteral("board %1: %2").arg(n).arg(played)));
        } else {
            ++lost;
        }
    }
    // Both answers were put to the test.
    QVERIFY(winnable > 300);
    QVERIFY(lost > 300);
}

// The board the undo brings back is the board before the pair, sprites included.
void TestSolver::positionBeforeLastMove_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("two bottom cards, uncovering two") << "2 1 | 3 14" << 2 << 8;
    QTest::newRow("the last card of a column") << "1 | 14 | 2 | 15" << 7 << 1;
    QTest::newRow("a reserve card") << "2 1 | 3 ; 14 0 0 0" << 49 << 2;
}

void TestSolver::positionBeforeLastMove()
{
    QFETCH(QString, board);
    QFETCH(int, first);
    QFETCH(int, second);
    RecordingPort port;
    BoardState b = BoardFromText(board);
    const SolverPosition before = PositionFromBoard(b);
    QVERIFY(!CanUndoLastMove(b));
    ClickCard(b, port, first);
    ClickCard(b, port, second);
    QVERIFY(CanUndoLastMove(b));
    QVERIFY(PositionFromBoard(b) != before);
    QVERIFY(PositionBeforeLastMove(b) == before);
}

namespace {
// A real deal the search needs many positions for: the first lost one past a thousand.
BoardState HardDeal(RecordingPort &port, long *positions)
{
    for (unsigned seed = 1;; ++seed) {
        BoardState b = Level2Deal(seed, port);
        const SolverResult r = SolveBoard(b);
        if (r.verdict == Verdict::Lost && r.positions > 1000) {
            *positions = r.positions;
            return b;
        }
    }
}
} // namespace

void TestSolver::budgetGivesUnknown()
{
    RecordingPort port;
    long needed = 0;
    const BoardState b = HardDeal(port, &needed);
    const SolverResult cut = SolveBoard(b, SolverLimits{100, nullptr});
    QCOMPARE(cut.verdict, Verdict::Unknown);
    QVERIFY(!cut.cancelled);
    QVERIFY(cut.positions <= 101);
    QVERIFY(cut.pairs.empty());
    // Enough budget gives the answer back.
    QCOMPARE(SolveBoard(b, SolverLimits{needed, nullptr}).verdict, Verdict::Lost);
}

void TestSolver::cancelGivesUnknown()
{
    RecordingPort port;
    long needed = 0;
    const BoardState b = HardDeal(port, &needed);
    std::atomic<bool> cancel{true};
    const SolverResult r = SolveBoard(b, SolverLimits{DefaultPositionBudget, &cancel});
    QCOMPARE(r.verdict, Verdict::Unknown);
    QVERIFY(r.cancelled);
    QVERIFY(r.positions < needed);
}

// Boards no play makes, with every slot's values drawn at random: an answer, within the budget.
void TestSolver::damagedBoardsNeverHang()
{
    std::mt19937 rng(7);
    const CardCode odd[] = {0, 400, 53, 54, -1, 99, std::numeric_limits<CardCode>::min()};
    for (int n = 0; n < 300; ++n) {
        SolverPosition p;
        for (int s = 1; s <= SlotCount; ++s) {
            p.codes[s] = rng() % 5 == 0 ? odd[rng() % std::size(odd)] : CardCode(1 + rng() % 52);
            p.free[s] = rng() % 2;
            p.shown[s] = rng() % 8 != 0;
        }
        p.won = rng() % 10 == 0;
        const SolverResult r = Solve(p, SolverLimits{20000, nullptr});
        QVERIFY(r.positions <= 20001);
        for (const SolverPair &pair : r.pairs) {
            QVERIFY(IsSlot(pair.first) && IsSlot(pair.second));
            QVERIFY(!(IsReserveSlot(pair.first) && IsReserveSlot(pair.second)));
        }
    }
}

void TestSolver::statusOf_data()
{
    QTest::addColumn<Verdict>("now");
    QTest::addColumn<int>("before"); // -1: nothing to undo
    QTest::addColumn<QString>("text");
    const int none = -1;
    QTest::newRow("winnable") << Verdict::Winnable << none << "Cette partie peut encore être gagnée.";
    QTest::newRow("winnable, undo lost") << Verdict::Winnable << int(Verdict::Lost)
                                         << "Cette partie peut encore être gagnée.";
    QTest::newRow("lost, undo winnable") << Verdict::Lost << int(Verdict::Winnable)
                                         << "Plus de solution : annulez le dernier coup.";
    QTest::newRow("lost, undo lost") << Verdict::Lost << int(Verdict::Lost) << "Plus aucune solution.";
    QTest::newRow("lost, nothing to undo") << Verdict::Lost << none << "Plus aucune solution.";
    QTest::newRow("lost, undo unknown") << Verdict::Lost << int(Verdict::Unknown) << "Plus aucune solution.";
    QTest::newRow("unknown") << Verdict::Unknown << none << "Analyse trop longue : issue inconnue.";
}

void TestSolver::statusOf()
{
    QFETCH(Verdict, now);
    QFETCH(int, before);
    QFETCH(QString, text);
    const std::optional<Verdict> undo = before < 0 ? std::nullopt : std::optional(Verdict(before));
    QCOMPARE(StatusText(StatusOf(now, undo)), text);
}

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
