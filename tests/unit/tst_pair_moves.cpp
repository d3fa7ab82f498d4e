// The play: selection, the second-click table, refusals, removals, the win.
#include "cards/PairMoves.h"
#include "support/Boards.h"
#include <QtTest>

// Plays clicks through ClickCard on boards built by FreshBoard and checks the outcome twice: in
// the call strings kept by RecordingPort and in the fields of BoardState. A move takes two clicks,
// the first selecting a card and the second deselecting it, refusing the pair or removing it. Many
// tests therefore empty the record between clicks, so that the compared list holds only the calls
// of the click under test. Expected lists are compared whole where silence matters, which makes an
// extra sound or face change fail too.
class TestPairMoves : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one named like it plus _data: the table is filled first, then
    // the test runs once per row.
    void secondClick_data();
    void secondClick();
    void firstClickSelectsWithoutSoundOrFace();
    void ignoredClicks_data();
    void ignoredClicks();
    void coveredCardKeepsSelection();
    void removalTakesUndoCopyFirst();
    void tableauPairFreesCoveredCards();
    void topRowCardFreesNothing();
    void winningPair();
    void clicksAfterWinDoNothing();
    void stuckAfterPairShowsSadFace();
    void slotsOutsideTheTableAreIgnored();
};

// Each row: the slot clicked now (t) and the one selected before (f), their cards,
// the calls expected after the selection, and what the row does to the board.
void TestPairMoves::secondClick_data()
{
    // Values in the rows follow the order of these columns, and each must have its column's exact
    // type. secondClick() fetches them by these names.
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("codeT");
    QTest::addColumn<int>("codeF");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("removed");

    // 6 and 12 are free bottom cards, 49..52 the reserve. 5 of clubs = 5, 5 of diamonds = 18,
    // 5 of hearts = 31, 5 of spades = 44, 9 of clubs = 9.
    QTest::newRow("5a reserve twice: deselect") << 49 << 49 << 5 << 5 << QStringList{"draw 49 5"} << false;
    // Both cards have rank 5, since 18 - 13 = 5, so the refusal comes from both lying in the
    // reserve. The clicked card flashes before the selected one.
    QTest::newRow("5b two reserve cards of one rank: refused")
        << 50 << 49 << 18 << 5 << QStringList{"flash 50 18", "flash 49 5", "sound 1"} << false;
    QTest::newRow("6a tableau card twice: deselect") << 6 << 6 << 5 << 5 << QStringList{"draw 6 5"} << false;
    QTest::newRow("6b tableau ranks differ: refused")
        << 12 << 6 << 9 << 5 << QStringList{"flash 12 9", "flash 6 5", "sound 1"} << false;
    // The selected slot 6 is hidden before the clicked slot 12. The same order in LastMove is
    // reversed: clicked slot first.
    QTest::newRow("6c tableau pair: selected card removed first")
        << 12 << 6 << 18 << 5 << QStringList{"show 6 0", "show 12 0", "face 1001"} << true;
    QTest::newRow("7a reserve then tableau, ranks differ: refused")
        << 49 << 6 << 9 << 5 << QStringList{"flash 49 9", "flash 6 5", "sound 1"} << false;
    // Codes 31 and 5 share a rank because 31 - 2 * 13 = 5. The tableau slot is hidden, while the
    // reserve cell stays in view and is drawn again with 400.
    QTest::newRow("7b reserve completes a tableau pair")
        << 49 << 6 << 31 << 5 << QStringList{"show 6 0", "draw 49 400", "face 1001"} << true;
    QTest::newRow("8a tableau then reserve, ranks differ: refused")
        << 6 << 49 << 9 << 5 << QStringList{"flash 6 9", "flash 49 5", "sound 1"} << false;
    // The calls match row 7b although the reserve card was selected first here: the tableau card
    // goes first whichever was clicked first.
    QTest::newRow("8b tableau completes a reserve pair")
        << 6 << 49 << 44 << 5 << QStringList{"show 6 0", "draw 49 400", "face 1001"} << true;
}

void TestPairMoves::secondClick()
{
    QFETCH(int, t);
    QFETCH(int, f);
    QFETCH(int, codeT);
    QFETCH(int, codeF);
    QFETCH(QStringList, calls);
    QFETCH(bool, removed);

    RecordingPort port;
    // Another pair (4 and 4 of spades) stays free at 24 and 30, so no row wins or sticks.
    BoardState b = FreshBoard(port, {{t, codeT}, {f, codeF}, {24, 4}, {30, 43}});
    // Copied before both clicks, so the later comparison with UndoCopy also shows that selecting a
    // card leaves the slot arrays alone.
    const BoardState before = b;
    ClickCard(b, port, f);
    QCOMPARE(port.calls, QStringList{QStringLiteral("inverted %1 %2").arg(f).arg(codeF)});
    // Drops the selection's own call, so that the row's list describes the second click alone.
    port.Clear();
    ClickCard(b, port, t);

    QCOMPARE(port.calls, calls);
    // Deselecting, refusing and removing all end with no card selected, so these checks hold for
    // each row.
    QCOMPARE(b.SelectionActive, Flag(0));
    QCOMPARE(b.FirstSelectedSlot, 0);
    QCOMPARE(b.HighlightedSlot, 0);
    if (removed) {
        // LastMove keeps the clicked slot first and the selected one second: row 6c gives 12, then
        // 6.
        QCOMPARE(b.LastMove[0], t);
        QCOMPARE(b.LastMove[1], f);
        QCOMPARE(b.UndoCopy, before.Slots());
        for (int s : {t, f}) {
            QVERIFY(!b.sCarteLibre[s]);
            // An emptied tableau slot gets code 0 and turns invisible. A used reserve cell keeps a
            // code of its own and stays visible.
            if (IsTableauSlot(s)) {
                QCOMPARE(b.nCardArray[s], 0);
                QCOMPARE(b.sCVisible[s], Flag(0));
                QVERIFY(b.sCarteLibre[s - 1]); // the card above is free now
            } else {
                QCOMPARE(b.nCardArray[s], SpentReserveCard);
                QCOMPARE(b.sCVisible[s], Flag(1));
            }
        }
    } else {
        // A deselected or refused pair must leave no trace: same slot arrays, and no move noted
        // for undo.
        QCOMPARE(b.Slots(), before.Slots());
        QCOMPARE(b.LastMove[0], 0);
    }
}

// The record is compared whole, so any sound or face call beside the inverted drawing would fail.
// In "inverted 52 52" the slot comes first, then the card code.
void TestPairMoves::firstClickSelectsWithoutSoundOrFace()
{
    RecordingPort port;
    BoardState b = FreshBoard(port);
    ClickCard(b, port, 52);
    QCOMPARE(port.calls, QStringList{"inverted 52 52"});
    QCOMPARE(b.SelectionActive, Flag(1));
    QCOMPARE(b.FirstSelectedSlot, 52);
    QCOMPARE(b.HighlightedSlot, 52);
}

// The clicks are ignored for two reasons: the slot is not free, or it is free but its code, such
// as 0, 53 or 999, names no card in 1..52.
void TestPairMoves::ignoredClicks_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("free");
    QTest::newRow("covered tableau card") << 5 << 5 << false;
    // The cast gives the value the column's int type, which Qt Test checks.
    QTest::newRow("spent reserve cell") << 50 << int(SpentReserveCard) << false;
    QTest::newRow("free slot holding no card") << 12 << 0 << true;
    QTest::newRow("free slot holding a joker") << 18 << 53 << true;
    QTest::newRow("free slot holding a damaged code") << 51 << 999 << true;
}

void TestPairMoves::ignoredClicks()
{
    QFETCH(int, slot);
    QFETCH(int, code);
    QFETCH(bool, free);
    RecordingPort port;
    BoardState b = FreshBoard(port, {{slot, code}});
    // Set by hand after the deal, since the rows need flags and codes that do not belong together,
    // such as a free slot with code 0.
    b.sCarteLibre[slot] = free;
    const BoardState before = b;
    ClickCard(b, port, slot);
    QCOMPARE(port.calls, QStringList{"sound 2"});
    QCOMPARE(b.Slots(), before.Slots());
    QCOMPARE(b.SelectionActive, Flag(0));
}

// A click on covered card 11 is refused with sound 2 but does not drop the selection of 6, so the
// next click on 12 still completes the pair.
void TestPairMoves::coveredCardKeepsSelection()
{
    RecordingPort port;
    BoardState b = FreshBoard(port, {{6, 5}, {12, 18}});
    ClickCard(b, port, 6);
    port.Clear();
    ClickCard(b, port, 11); // covered
    QCOMPARE(port.calls, QStringList{"sound 2"});
    QCOMPARE(b.SelectionActive, Flag(1));
    // The inverted flags are the port's picture of the table, not part of the call list, so they
    // outlive Clear().
    QVERIFY(port.inverted[6]);
    ClickCard(b, port, 12);
    QCOMPARE(b.nCardArray[6], 0);
    QCOMPARE(b.nCardArray[12], 0);
}

void TestPairMoves::removalTakesUndoCopyFirst()
{
    RecordingPort port;
    // All four cards have rank 5, which allows two removals in a row: 6 with 12, then 18 with 24.
    BoardState b = FreshBoard(port, {{6, 5}, {12, 18}, {18, 31}, {24, 44}});
    ClickCard(b, port, 6);
    ClickCard(b, port, 12);
    const SlotArrays afterFirst = b.Slots();
    ClickCard(b, port, 18);
    ClickCard(b, port, 24);
    // A second removal replaces the copy: undo goes back one pair only.
    QCOMPARE(b.UndoCopy, afterFirst);
    QCOMPARE(b.LastMove[0], 24);
    QCOMPARE(b.LastMove[1], 18);
}

void TestPairMoves::tableauPairFreesCoveredCards()
{
    RecordingPort port;
    BoardState b = FreshBoard(port, {{6, 5}, {12, 18}});
    // Selects 12 first, the reverse of row 6c, so LastMove must read 6, then 12.
    ClickCard(b, port, 12);
    ClickCard(b, port, 6);
    QVERIFY(!b.Shown[6]);
    QVERIFY(!b.Shown[12]);
    QVERIFY(b.sCarteLibre[5]);
    QVERIFY(b.sCarteLibre[11]);
    QCOMPARE(b.LastMove[0], 6);
    QCOMPARE(b.LastMove[1], 12);
    // The uncovered cards are not redrawn: they already show normally.
    QVERIFY(port.Only({"draw", "inverted"}).filter(QRegularExpression("^(draw|inverted) (5|11) ")).isEmpty());
}

// Columns hold six slots, so 1 and 7 are the tops of the first two. Taking "the slot above" as s -
// 1 without a check would give 0 for slot 1, outside the table, and 6 for slot 7, the bottom of
// another column.
void TestPairMoves::topRowCardFreesNothing()
{
    RecordingPort port;
    BoardState b = FreshBoard(port, {{1, 5}, {7, 18}});
    // Column 1 and column 2 down to their top cards.
    for (int s = 2; s <= 6; ++s) {
        // Code, free flag, visibility and shown state are cleared together, as for a card already
        // played.
        b.nCardArray[s] = 0;
        b.sCarteLibre[s] = 0;
        b.sCVisible[s] = 0;
        b.Shown[s] = 0;
    }
    for (int s = 8; s <= 12; ++s) {
        b.nCardArray[s] = 0;
        b.sCarteLibre[s] = 0;
        b.sCVisible[s] = 0;
        b.Shown[s] = 0;
    }
    // These cards were never uncovered by a removal, so their free flags have to be set here.
    b.sCarteLibre[1] = b.sCarteLibre[7] = 1;
    const auto freeBefore = b.sCarteLibre;
    ClickCard(b, port, 1);
    ClickCard(b, port, 7);
    // Comparing the whole array catches a wrongly freed slot anywhere, not just next to the two
    // played.
    auto expected = freeBefore;
    expected[1] = expected[7] = 0;
    QCOMPARE(b.sCarteLibre, expected);
}

void TestPairMoves::winningPair()
{
    RecordingPort port;
    BoardState b = FreshBoard(port);
    // Empties the tableau only. The reserve keeps its cards, which shows that a win does not
    // depend on them.
    for (int s = 1; s <= 48; ++s) {
        b.nCardArray[s] = 0;
        b.sCarteLibre[s] = 0;
        b.sCVisible[s] = 0;
        b.Shown[s] = 0;
    }
    b.nCardArray[6] = 5;
    b.sCarteLibre[6] = 1;
    b.sCVisible[6] = 1;
    b.Shown[6] = 1;
    b.nCardArray[49] = 18;
    // Preset so that the final check can tell that winning leaves the face alone.
    port.face = HappyFacePicture;
    ClickCard(b, port, 6);
    port.Clear();
    ClickCard(b, port, 49);
    QCOMPARE(b.Cgagne, Flag(1));
    // The win replaces the usual "face 1001" with sound 6 and then the notice. The outer
    // parentheses keep the list's commas from splitting the macro's arguments.
    QCOMPARE(port.calls, (QStringList{"show 6 0", "draw 49 400", "sound 6", "notice Bravo, vous avez gagné !"}));
    QCOMPARE(port.face, int(HappyFacePicture)); // the face keeps its picture
}

void TestPairMoves::clicksAfterWinDoNothing()
{
    RecordingPort port;
    BoardState b = FreshBoard(port);
    b.Cgagne = 1;
    const BoardState before = b;
    // Covers a free card, a covered one and the reserve. Slot 5 would normally give sound 2, so
    // even refusals are silent after a win.
    for (int s : {6, 5, 49, 52})
        ClickCard(b, port, s);
    QVERIFY(port.calls.isEmpty());
    QCOMPARE(b.Slots(), before.Slots());
}

// The first pair, codes 1 and 14, uncovers 13 and 26, both of rank 13. Removing those uncovers 5
// and 27, of ranks 5 and 1. The twelve free cards then have the ranks 1 to 12, once each, and no
// pair is left.
void TestPairMoves::stuckAfterPairShowsSadFace()
{
    RecordingPort port;
    // Only one pair on the table: ranks of the other free cards all differ.
    BoardState b = FreshBoard(port,
                              {{6, 1},
                               {12, 14},
                               {18, 2},
                               {24, 3},
                               {30, 4},
                               {36, 6},
                               {42, 7},
                               {48, 8},
                               {49, 9},
                               {50, 10},
                               {51, 11},
                               {52, 12},
                               {5, 13},
                               {11, 26},
                               {4, 5},
                               {10, 27}});
    ClickCard(b, port, 6);
    ClickCard(b, port, 12);
    // Now 5 (king) and 11 (king) are free: a pair remains, the face smiles.
    QCOMPARE(port.Only({"face", "sound"}), (QStringList{"face 1001"}));
    // Without this the smile after the first pair would still be in the list checked below.
    port.Clear();
    ClickCard(b, port, 5);
    ClickCard(b, port, 11);
    QCOMPARE(port.Only({"face", "sound"}), (QStringList{"face 1002", "sound 7"}));
}

// The values lie just outside 1..52 and far beyond it. Unlike a click on a covered card, these
// give no sound at all.
void TestPairMoves::slotsOutsideTheTableAreIgnored()
{
    RecordingPort port;
    BoardState b = FreshBoard(port);
    for (int s : {0, -1, 53, 400, 1 << 30})
        ClickCard(b, port, s);
    QVERIFY(port.calls.isEmpty());
}

QTEST_APPLESS_MAIN(TestPairMoves)
#include "tst_pair_moves.moc"
