// Won and stuck tests and the status face.
#include "cards/GameStatus.h"
#include "support/Boards.h"
#include <QtTest>

// Checks three answers drawn from a hand-made board: whether a playable pair is left, whether the
// tableau is empty, and which face and sound go out through the port. Each row filled in by a
// _data slot is fetched by the slot of the same base name, so the column names in the two must
// match. The RecordingPort keeps the calls as text and is handed to the board builder, so it is
// declared before the board.
class TestGameStatus : public QObject {
    Q_OBJECT
private slots:
    void hasPairAvailable_data();
    void hasPairAvailable();
    void allTableauCleared_data();
    void allTableauCleared();
    void faceAndSound();
};

namespace {
// A table where the eight free tableau cards and the four reserve cards all have different ranks.
BoardState NoPairBoard(RecordingPort &port)
{
    // Slots 6 to 48 in steps of six are the free tableau cards, 49 to 52 the reserve. Adding 13 to
    // a code keeps its rank, so 14 matches 1 while codes 1 to 12 all differ.
    return FreshBoard(
        port,
        {{6, 1}, {12, 2}, {18, 3}, {24, 4}, {30, 5}, {36, 6}, {42, 7}, {48, 8}, {49, 9}, {50, 10}, {51, 11}, {52, 12}});
}
} // namespace

void TestGameStatus::hasPairAvailable_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("available");
    QTest::newRow("no two free cards share a rank") << "" << false;
    QTest::newRow("two free tableau cards of one rank") << "12=14" << true;
    QTest::newRow("a free tableau card and a reserve card") << "49=14" << true;
    QTest::newRow("two reserve cards of one rank") << "49=13 50=26" << false;
    QTest::newRow("covered card of the rank does not count") << "5=14" << false;
    QTest::newRow("free card whose sprite is hidden") << "12=14 hide12" << false;
    QTest::newRow("visible flag off but sprite shown: the sprite decides") << "12=14 vis0-12" << true;
    QTest::newRow("spent reserve cell never counts") << "49=400 free49=1" << false;
    QTest::newRow("reserve pair needs a tableau card: one of three") << "49=13 50=26 12=39" << true;
    // Slot 12 is emptied yet marked free; the pair found is code 27 in slot 49 with code 1 in slot
    // 6.
    QTest::newRow("empty slot never counts") << "12=0 free12=1 49=27" << true;
}

void TestGameStatus::hasPairAvailable()
{
    QFETCH(QString, change);
    QFETCH(bool, available);
    RecordingPort port;
    BoardState b = NoPairBoard(port);
    for (const QString &part : change.split(' ', Qt::SkipEmptyParts)) {
        // The prefixes are tested first because free49=1 also holds an equals sign and would
        // otherwise be taken for a slot and its code.
        if (part.startsWith("hide")) {
            b.Shown[part.mid(4).toInt()] = 0;
        } else if (part.startsWith("vis0-")) {
            b.sCVisible[part.mid(5).toInt()] = 0; // the array is not what is read
        } else if (part.startsWith("free")) {
            const auto kv = part.mid(4).split('=');
            b.sCarteLibre[kv[0].toInt()] = Flag(kv[1].toInt());
        } else {
            const auto kv = part.split('=');
            b.nCardArray[kv[0].toInt()] = kv[1].toInt();
        }
    }
    QCOMPARE(HasPairAvailable(b), available);
}

void TestGameStatus::allTableauCleared_data()
{
    QTest::addColumn<int>("leftSlot");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("empty tableau, full reserve") << 0 << true;
    QTest::newRow("one card in slot 1") << 1 << false;
    QTest::newRow("one card in slot 48") << 48 << false;
    QTest::newRow("a damaged code counts as a card") << -1 << false;
}

void TestGameStatus::allTableauCleared()
{
    QFETCH(int, leftSlot);
    QFETCH(bool, cleared);
    RecordingPort port;
    BoardState b = FreshBoard(port);
    // Stops at 48 so that the reserve, from slot 49, stays in place.
    for (int s = 1; s <= 48; ++s)
        b.nCardArray[s] = 0;
    if (leftSlot > 0)
        b.nCardArray[leftSlot] = 7;
    if (leftSlot < 0)
        b.nCardArray[20] = 999;
    QCOMPARE(AllTableauCleared(b), cleared);
}

void TestGameStatus::faceAndSound()
{
    RecordingPort port;
    BoardState b = NoPairBoard(port);
    UpdateStatusFace(b, port);
    UpdateStatusFace(b, port); // sad again: the sound plays again
    QCOMPARE(port.calls, (QStringList{"face 1002", "sound 7", "face 1002", "sound 7"}));
    port.Clear();
    // Code 14 now matches code 1 in slot 6, so the face changes and no sound follows.
    b.nCardArray[12] = 14;
    UpdateStatusFace(b, port);
    QCOMPARE(port.calls, QStringList{"face 1001"});
}

QTEST_APPLESS_MAIN(TestGameStatus)
#include "tst_game_status.moc"
