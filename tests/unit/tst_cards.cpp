/*
 * Checks the basic rules of cards and slots: the rank and name of a code, the limits of the
 * tableau and reserve, the flags of a fresh deal and what the undo copy takes. The first three
 * tests are driven by tables: Qt Test calls the function ending in _data, then runs the test once
 * per row, where QFETCH takes the values by column name. The other two fill a board by hand, call
 * one function and look at its fields. Each test builds its own values, so none depends on another
 * having run.
 */
#include "cards/BoardState.h"
#include "cards/Ucartes.h"
#include "support/RecordingPort.h"
#include "view/TableLayout.h"
#include <QtTest>

class TestCards : public QObject {
    Q_OBJECT
private slots:
    void cardRank_data();
    void cardRank();
    void cardName_data();
    void cardName();
    void slotTests_data();
    void slotTests();
    void freshDealPattern();
    void saveUndoCopyCopiesAllEntriesAndNothingElse();
};

// Within 1 to 52 the expected ranks follow (code - 1) % 13 + 1: for 37, 36 % 13 is 10, which gives
// 11. The jokers 53 and 54, the spent cell 400, zero and negative codes have rank 0.
void TestCards::cardRank_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rank");
    const QList<QPair<int, int>> cases = {{1, 1}, {13, 13}, {14, 1}, {26, 13}, {27, 1}, {40, 1},  {52, 13},
                                          {0, 0}, {53, 0},  {54, 0}, {400, 0}, {-1, 0}, {12, 12}, {37, 11}};
    for (const auto &c : cases)
        QTest::addRow("code %d", c.first) << c.first << c.second;
}

void TestCards::cardRank()
{
    QFETCH(int, code);
    QFETCH(int, rank);
    QCOMPARE(CardRank(code), rank);
}

// Each suit takes thirteen codes in a row, in the order clubs, diamonds, hearts, spades: 36 is 26
// + 10, the ten of hearts. Codes that are no card still get a text.
void TestCards::cardName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("ace of clubs") << 1 << QStringLiteral("As de Trèfle");
    QTest::newRow("king of diamonds") << 26 << QStringLiteral("Roi de Carreau");
    QTest::newRow("jack of hearts") << 37 << QStringLiteral("Valet de Coeur");
    QTest::newRow("queen of spades") << 51 << QStringLiteral("Dame de Pique");
    QTest::newRow("ten of hearts") << 36 << QStringLiteral("10 de Coeur");
    QTest::newRow("red joker") << 53 << QStringLiteral("??? Joker");
    QTest::newRow("black joker") << 54 << QStringLiteral("??? Joker");
    QTest::newRow("spent cell") << 400 << QStringLiteral("??? Inconnu");
    QTest::newRow("no card") << 0 << QStringLiteral("??? Inconnu");
    QTest::newRow("negative") << -7 << QStringLiteral("??? Inconnu");
    QTest::newRow("55") << 55 << QStringLiteral("??? Inconnu");
}

void TestCards::cardName()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(CardName(code), name);
}

// The rows stand on both sides of each limit: 48 and 49 between tableau and reserve, 52 and 53 at
// the end. A column has six slots, so 43 = 7 * 6 + 1 starts one and 42 ends the one before. Slot
// 49 counts as a top although it is in the reserve.
void TestCards::slotTests_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("tableau");
    QTest::addColumn<bool>("reserve");
    QTest::addColumn<bool>("columnTop");
    QTest::newRow("0") << 0 << false << false << false;
    QTest::newRow("-5") << -5 << false << false << false;
    QTest::newRow("1") << 1 << true << false << true;
    QTest::newRow("42") << 42 << true << false << false;
    QTest::newRow("43") << 43 << true << false << true;
    QTest::newRow("44") << 44 << true << false << false;
    QTest::newRow("48") << 48 << true << false << false;
    QTest::newRow("49") << 49 << false << true << true;
    QTest::newRow("52") << 52 << false << true << false;
    QTest::newRow("53") << 53 << false << false << false;
}

void TestCards::slotTests()
{
    QFETCH(int, slot);
    QFETCH(bool, tableau);
    QFETCH(bool, reserve);
    QFETCH(bool, columnTop);
    QCOMPARE(IsTableauSlot(slot), tableau);
    QCOMPARE(IsReserveSlot(slot), reserve);
    QCOMPARE(IsColumnTop(slot), columnTop);
}

// The fields start with values a fresh deal must not have, so the checks fail if the pattern
// leaves one of them alone.
void TestCards::freshDealPattern()
{
    BoardState b;
    b.Cgagne = 1;
    b.SelectionActive = 1;
    b.FirstSelectedSlot = b.HighlightedSlot = 6;
    b.LastMove = {3, 4};
    b.PartieGG = 1;
    ApplyFreshDealPattern(b);
    for (int s = 1; s <= 52; ++s) {
        // Multiples of 6 are the lowest cards of the columns, and 49 to 52 are the reserve cells,
        // all free from the start.
        const bool free = (s % 6 == 0) || s >= 49;
        QCOMPARE(b.sCarteLibre[s], Flag(free ? 1 : 0));
        QCOMPARE(b.sCVisible[s], Flag(1));
    }
    QCOMPARE(b.Cgagne, Flag(0));
    QCOMPARE(b.SelectionActive, Flag(0));
    QCOMPARE(b.FirstSelectedSlot, 0);
    QCOMPARE(b.HighlightedSlot, 0);
    QCOMPARE(b.LastMove[0], 0);
    QCOMPARE(b.LastMove[1], 0);
    QCOMPARE(b.PartieGG, Flag(1)); // not the pattern's business
}

// The values depend on the slot, and the two flags are opposite in each one, so entries shifted by
// one or flag arrays exchanged would not compare equal.
void TestCards::saveUndoCopyCopiesAllEntriesAndNothingElse()
{
    BoardState b;
    for (int s = 0; s <= 52; ++s) {
        b.nCardArray[s] = s * 3;
        b.sCarteLibre[s] = s % 2;
        b.sCVisible[s] = (s + 1) % 2;
    }
    b.SelectionActive = 1;
    b.LastMove = {5, 6};
    SaveUndoCopy(b);
    QCOMPARE(b.UndoCopy, b.Slots());
    // The two ends are checked by value, 52 * 3 being 156; entry 0 is copied too, although the
    // cards are in slots 1 to 52.
    QCOMPARE(b.UndoCopy.nCardArray[0], 0);
    QCOMPARE(b.UndoCopy.nCardArray[52], 156);
    QCOMPARE(b.SelectionActive, Flag(1));
    QCOMPARE(b.LastMove[0], 5);
}

// This main makes no application object, so a test added here must not need one.
QTEST_APPLESS_MAIN(TestCards)
#include "tst_cards.moc"
