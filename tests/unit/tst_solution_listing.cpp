// The listing of the solution window, byte for byte, and what it makes of damaged solutions.
#include "solution/SolutionListing.h"
#include <QTest>

namespace {
// A board whose solution is given as (step, slot, code) triples; every other entry is 0.
struct Step {
    int n;
    int slot;
    CardCode code;
};

BoardState BoardWith(std::initializer_list<Step> steps)
{
    BoardState b;
    b.PartieGG = 1;
    for (const Step &st : steps) {
        b.nSolution[st.n] = st.slot;
        if (st.slot >= 1 && st.slot <= SlotCount)
            b.vSolution[st.slot] = st.code;
    }
    // The listing tests vSolution at the step's own index too: a real deal fills all of it.
    for (int s = 1; s <= SlotCount; ++s)
        if (b.vSolution[s] == 0)
            b.vSolution[s] = 1;
    return b;
}

const QString QueenSpades = QStringLiteral("Dame de Pique");
const QString QueenHearts = QStringLiteral("Dame de Coeur");
} // namespace

class TestSolutionListing : public QObject {
    Q_OBJECT
private slots:
    void EmptySolutionGivesEmptyText()
    {
        BoardState b;
        QCOMPARE(BuildSolutionListing(b), QString());
    }

    void TwoPairsByteForByte()
    {
        // Pair 1: steps 1 (slot 42, queen of hearts) and 2 (slot 48, queen of spades).
        // Pair 2: steps 3 (slot 6, ace of clubs) and 4 (slot 49, ace of diamonds).
        // The pair put down last is played first.
        const BoardState b = BoardWith({{1, 42, 38}, {2, 48, 51}, {3, 6, 1}, {4, 49, 14}});
        const QString expected = QString::fromUtf8("1)\tAs de Carreau\t et\tAs de Trèfle\r\n\r\n"
                                                   "2)\tDame de Pique\t et\tDame de Coeur\r\n\r\n");
        QCOMPARE(BuildSolutionListing(b), expected);
    }

    void FullTwentyFourPairDeal()
    {
        // 24 pairs: steps 49..52 unused. Pair p is the p-th put down; line 1 is pair 24.
        BoardState b;
        b.PartieGG = 1;
        for (int p = 1; p <= 24; ++p) {
            const int first = p;        // tableau slots 1..24 hold the first cards
            const int partner = 24 + p; // slots 25..48 their partners
            b.nSolution[2 * p - 1] = first;
            b.nSolution[2 * p] = partner;
            const int rank = (p - 1) % 12 + 1;
            b.vSolution[first] = p <= 12 ? rank : rank + 26;
            b.vSolution[partner] = b.vSolution[first] + 13;
        }
        for (int s = 49; s <= 52; ++s)
            b.vSolution[s] = 13 * (s - 48); // the kings, leftovers
        const QString text = BuildSolutionListing(b);
        const QStringList lines = text.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(lines.size(), 25); // 24 lines and the empty rest after the last CR LF pair
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines.first(), QStringLiteral("1)\t") + QueenSpades + QStringLiteral("\t et\t") + QueenHearts);
        QCOMPARE(lines[23], QStringLiteral("24)\tAs de Carreau\t et\tAs de Trèfle"));
        QVERIFY(!text.contains(QStringLiteral("Roi"))); // the leftovers are never listed
    }

    void ReserveStepsAreListedLikeAnyOther()
    {
        // A 26-pair shape: step 52 is used.
        BoardState b = BoardWith({{51, 42, 38}, {52, 50, 51}});
        QCOMPARE(BuildSolutionListing(b),
                 QStringLiteral("1)\t") + QueenSpades + QStringLiteral("\t et\t") + QueenHearts
                     + QStringLiteral("\r\n\r\n"));
    }

    void StepSkippedWhenVSolutionAtItsOwnIndexIsZero()
    {
        // The second test reads vSolution[n], not vSolution[nSolution[n]].
        BoardState b = BoardWith({{1, 42, 38}, {2, 48, 51}, {3, 6, 1}, {4, 49, 14}});
        b.vSolution[4] = 0; // step 4 is skipped, its partner step 3 stands alone
        QCOMPARE(BuildSolutionListing(b),
                 QString::fromUtf8("1)\tAs de Trèfle\r\n\r\n2)\tDame de Pique\t et\tDame de Coeur\r\n\r\n"));
    }

    void DamagedSlotNumbersAreSkipped_data()
    {
        QTest::addColumn<int>("badSlot");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("expected");
        const QString pair2 = QStringLiteral("\t et\tDame de Coeur\r\n\r\n");
        // Even step damaged: the odd partner gets a line of its own, the next pair stays aligned.
        for (int bad : {53, -1, 1000, INT32_MIN, INT32_MAX})
            QTest::addRow("even %d", bad)
                << bad << 4 << QString::fromUtf8("1)\tAs de Trèfle\r\n\r\n2)\tDame de Pique") + pair2;
        // Odd step damaged: the even step's half line is closed before the next pair.
        for (int bad : {53, -1, 1000})
            QTest::addRow("odd %d", bad) << bad << 3
                                         << QString::fromUtf8("1)\tAs de Carreau\r\n\r\n2)\tDame de Pique") + pair2;
    }

    void DamagedSlotNumbersAreSkipped()
    {
        QFETCH(int, badSlot);
        QFETCH(int, step);
        QFETCH(QString, expected);
        BoardState b = BoardWith({{1, 42, 38}, {2, 48, 51}, {3, 6, 1}, {4, 49, 14}});
        b.nSolution[step] = badSlot;
        QCOMPARE(BuildSolutionListing(b), expected);
    }

    void LastStepAloneEndsItsLine()
    {
        // The odd step 1 damaged: the text still ends with CR LF CR LF.
        BoardState b = BoardWith({{1, 42, 38}, {2, 48, 51}});
        b.nSolution[1] = 77;
        QCOMPARE(BuildSolutionListing(b), QStringLiteral("1)\t") + QueenSpades + QStringLiteral("\r\n\r\n"));
    }

    void CodesThatAreNotCardsKeepTheirPlace_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << QStringLiteral("??? Inconnu");
        QTest::newRow("55") << 55 << QStringLiteral("??? Inconnu");
        QTest::newRow("400") << 400 << QStringLiteral("??? Inconnu");
        QTest::newRow("-7") << -7 << QStringLiteral("??? Inconnu");
        QTest::newRow("joker") << 53 << QStringLiteral("??? Joker");
    }

    void CodesThatAreNotCardsKeepTheirPlace()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        // The slot's code is damaged, but the step itself is still listed under
        // CardName's text, so the numbering follows the replay.
        BoardState b = BoardWith({{1, 42, 38}, {2, 48, 51}, {3, 6, 1}, {4, 49, 14}});
        b.vSolution[49] = code;
        b.vSolution[4] = 9; // the step's own index stays non-zero
        QCOMPARE(BuildSolutionListing(b),
                 QStringLiteral("1)\t") + name + QString::fromUtf8("\t et\tAs de Trèfle\r\n\r\n2)\tDame de Pique")
                     + QStringLiteral("\t et\tDame de Coeur\r\n\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestSolutionListing)
#include "tst_solution_listing.moc"
