// What a screen reader says of each slot and of the face.
#include "view/SlotDescription.h"
#include <QtTest>

namespace {
// A fresh deal of codes 1..52 in slot order, as the deals leave it.
BoardState FreshBoard()
{
    BoardState b;
    // Code and slot number are equal here, so a test row only has to change the one slot it
    // describes.
    for (int s = 1; s <= SlotCount; ++s)
        b.nCardArray[s] = s;
    ApplyFreshDealPattern(b);
    return b;
}
} // namespace

class TestSlotDescription : public QObject {
    Q_OBJECT
private slots:
    void places_data();
    void places();
    void slotsSpoken_data();
    void slotsSpoken();
    void face();
};

// Columns hold six slots each, numbered from the top. Slot 18 gives column 17 / 6 + 1 = 3 and card
// 17 % 6 + 1 = 6; slot 43 opens column 8. Slots 49 to 52 are the reserve, counted from 1.
void TestSlotDescription::places_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("place");
    QTest::newRow("1") << 1 << "colonne 1, carte 1";
    QTest::newRow("6") << 6 << "colonne 1, carte 6";
    QTest::newRow("18") << 18 << "colonne 3, carte 6";
    QTest::newRow("43") << 43 << "colonne 8, carte 1";
    QTest::newRow("49") << 49 << QStringLiteral("réserve 1");
    QTest::newRow("50") << 50 << QStringLiteral("réserve 2");
    QTest::newRow("52") << 52 << QStringLiteral("réserve 4");
    // Numbers on either side of 1..52 give an empty text instead of a made-up place.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("53") << 53 << "";
    QTest::newRow("-6") << -6 << "";
}

void TestSlotDescription::places()
{
    QFETCH(int, slot);
    QFETCH(QString, place);
    QCOMPARE(SlotPlaceText(slot), place);
}

void TestSlotDescription::slotsSpoken_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("free");
    QTest::addColumn<int>("selected"); // the slot selected first, 0 for none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Codes run through the suits in blocks of 13: 52 is the thirteenth card of the fourth block,
    // the king of spades, and 37 is the eleventh of the third, the jack of hearts.
    QTest::newRow("a free bottom card") << 18 << 52 << true << 0 << "Roi de Pique"
                                        << "colonne 3, carte 6, libre";
    QTest::newRow("a covered card") << 13 << 1 << false << 0 << QStringLiteral("As de Trèfle")
                                    << "colonne 3, carte 1, couverte";
    QTest::newRow("the selected card") << 50 << 37 << true << 50 << "Valet de Coeur"
                                       << QStringLiteral("réserve 2, libre, sélectionnée");
    // The selection lies on slot 50, so slot 6 must not be announced as selected.
    QTest::newRow("another card than the selected one") << 6 << 14 << true << 50 << "As de Carreau"
                                                        << "colonne 1, carte 6, libre";
    // A spent cell has its own wording, distinct from a slot whose card was removed.
    QTest::newRow("a spent reserve cell")
        << 51 << 400 << false << 0 << "Case vide" << QStringLiteral("réserve 3, déjà jouée");
    QTest::newRow("a removed card") << 12 << 0 << false << 0 << "Aucune carte"
                                    << "colonne 2, carte 6, vide";
    // The slot is flagged free and selected, yet neither word is spoken, because without a playing
    // card the slot counts as empty.
    QTest::newRow("a code from a damaged file") << 7 << 999 << true << 7 << "Aucune carte"
                                                << "colonne 2, carte 1, vide";
    QTest::newRow("a joker") << 8 << 53 << true << 0 << "Aucune carte"
                             << "colonne 2, carte 2, vide";
    // The code and free values are not applied in this row or the next, since neither number is a
    // slot.
    QTest::newRow("no slot") << 0 << 5 << true << 0 << "Aucune carte"
                             << "";
    QTest::newRow("past the last slot") << 53 << 5 << true << 0 << "Aucune carte"
                                        << "";
}

void TestSlotDescription::slotsSpoken()
{
    QFETCH(int, slot);
    QFETCH(int, code);
    QFETCH(bool, free);
    QFETCH(int, selected);
    QFETCH(QString, name);
    QFETCH(QString, description);
    BoardState b = FreshBoard();
    // Guards the board arrays: the row for slot 53 would otherwise write past the last slot.
    if (IsSlot(slot)) {
        b.nCardArray[slot] = code;
        b.sCarteLibre[slot] = free;
    }
    if (selected) {
        b.SelectionActive = 1;
        b.FirstSelectedSlot = b.HighlightedSlot = selected;
    }
    QCOMPARE(SlotName(b, slot), name);
    QCOMPARE(SlotDescription(b, slot), description);
    // Selection needs a real slot, the matching number and a playing card together. The row with
    // code 999 meets the first two and must still give false.
    QCOMPARE(SlotSelected(b, slot), IsSlot(slot) && selected == slot && IsPlayingCard(code));
}

void TestSlotDescription::face()
{
    QCOMPARE(FaceDescription(HappyFacePicture), QStringLiteral("Une paire peut être retirée."));
    QCOMPARE(FaceDescription(SadFacePicture), QStringLiteral("Plus aucune paire ne peut être retirée."));
    // A picture number that is neither face yields an empty text.
    QCOMPARE(FaceDescription(0), QString());
}

QTEST_APPLESS_MAIN(TestSlotDescription)
#include "tst_slot_description.moc"
