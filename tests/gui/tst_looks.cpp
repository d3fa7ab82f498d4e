// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The looks of the real table: Classique exactly as it was, whatever was chosen
// before; each look kept in the settings file; the modern marks (an outline, never
// inverted colours) with the timing of the classic ones; the motion, which follows
// the board and never holds it back; the four-colour deck; and the windows dressed
// in the look's palette. Time is the fake clock's: a motion moves on a Tick.
#include "art/CardArt.h"
#include "base/ColourContrast.h"
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include "support/Boards.h"
#include "support/SettingsFiles.h"
#include "support/TableClicks.h"
#include "support/TableWindows.h"
#include "table/CardSprite.h"
#include "table/TableFelt.h"
#include "table/TableKeyboard.h"
#include "table/TableMotion.h"
#include "windows/TForm1.h"
#include "windows/TForm3.h"
#include <QAction>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest>

// Opens the real game windows on a settings file written for each test, plays on the table by
// clicks, keys or direct calls, and reads back marks, pixels, motion state and the log. A test
// starts the game first, through Start or t_.Open, because Form() only reaches into the window set
// which that creates. Time stands still unless a test adds to t_.clock.now, and a motion notices
// the new time only at the next Tick, so the two go together. The waits of a flash are recorded by
// the same clock, whose onWait hook lets a test look at the table in the middle of an operation.
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(CardMark)

namespace {

// The whole log line of the win notice. Tests compare the filtered log with a list of just this
// line, so a second box, or another kind of box, fails them too.
const QString WonNotice = QStringLiteral("box Information|Bravo, vous avez gagné !");

// The known board with every tableau card gone but the two aces: one pair from a win.
BoardState LastPairBoard()
{
    // Only tableau slots are emptied. The reserve keeps its cards, so the win must come from
    // clearing the tableau alone.
    BoardState b = AcesPairBoard();
    for (int s = 1; s <= TableauSlotCount; ++s) {
        if (s == 6 || s == 12)
            continue;
        // The card, its free flag and its visible flag go together; a slot with no card but still
        // marked free would be a board the game never deals.
        b.nCardArray[s] = NoCard;
        b.sCarteLibre[s] = b.sCVisible[s] = 0;
    }
    // Taken after the slots are emptied, so that the undo copy matches this nearly finished board
    // and not the full one it was made from.
    SaveUndoCopy(b);
    return b;
}

// Reads the sprite's own picture and not a grab of the window, so a neighbour lying over the card
// cannot change the answer.
QColor PixelOf(const CardSprite *s, QPointF logical)
{
    const QImage &picture = s->Picture();
    // Positions are given in logical units and scaled to the picture: {10, 60} reads pixel (10,
    // 60) at a ratio of 1 and (20, 120) at a ratio of 2.
    return picture.pixelColor((logical * picture.devicePixelRatio()).toPoint());
}

// Near white, with a little more room for blue so that a slightly warm card face still counts. A
// white face inverted to black fails on all three channels.
bool Light(const QColor &c) { return c.red() > 220 && c.green() > 220 && c.blue() > 210; }
// Blue must lie more than 60 below red. For (220, 170, 60) that is 60 < 160, which holds; for
// white it is 255 < 195, which does not, so a plain card edge is never taken for gold.
bool Gold(const QColor &c) { return c.red() > 180 && c.green() > 120 && c.blue() < c.red() - 60; }

// Counts over every slot from 1 to SlotCount and dereferences each sprite, so it needs a table
// whose sprites exist.
int ConcealedSprites(TForm1 &f)
{
    int n = 0;
    for (int s = 1; s <= SlotCount; ++s)
        n += f.Sprite(s)->Concealed() ? 1 : 0;
    return n;
}

} // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each data row, so
// every row has its own game. A slot whose name ends in _data supplies the rows of the test it is
// named after.
class TestLooks : public QObject {
    Q_OBJECT
private slots:
    void init() { t_.Init(); }
    void cleanup() { t_.Cleanup(); }

    void classicAsItWas();
    void lookKeptAndReadBack_data();
    void lookKeptAndReadBack();
    void selectionMark_data();
    void selectionMark();
    void refusalKeepsItsTiming_data();
    void refusalKeepsItsTiming();
    void motionRunsOnTheClock();
    void pairRemovedDuringMotion();
    void clickDuringMotionIsTaken();
    void keyDuringMotionIsTaken_data();
    void keyDuringMotionIsTaken();
    void nothingMovesWithoutMotion_data();
    void nothingMovesWithoutMotion();
    void undoSlidesThePairBack();
    void winEndsWithABurstThenTheNotice_data();
    void winEndsWithABurstThenTheNotice();
    void fourColours_data();
    void fourColours();
    void windowsInTheLook();
    void checkMarksShow_data();
    void checkMarksShow();

private:
    void Start(const BoardState &board, Look look = Look::Classic, bool animations = true, bool four = false);
    // The reference is good only while t_.w lives: take it after Start or Open, and do not use it
    // once t_.w has been reset.
    TForm1 &Form() { return t_.w->form1; }

    TableWindows t_{23};
};

// The choices go through the settings file and not through the menus, so each test also covers the
// look being applied while the window is being made. Left at its defaults, it gives Classic with
// animations stored as on, which shows that Classic ignores them.
void TestLooks::Start(const BoardState &board, Look look, bool animations, bool four)
{
    MainWindowSettings s;
    s.sauvAuto = true;
    s.look = look;
    s.animations = animations;
    s.quatreCouleurs = four;
    QVERIFY(SaveMainSettings(t_.SettingsFile(), s, board, nullptr));
    // Opened only once the file is saved, since the look is read as the game starts.
    t_.Open();
    QCoreApplication::processEvents();
}

void TestLooks::classicAsItWas()
{
    // Taken before the game opens, because a modern look replaces the palette of the whole
    // application and the desktop's could no longer be read afterwards.
    const QPalette desktop = QApplication::palette();
    Start(AcesPairBoard());
    TForm1 &f = Form();
    QVERIFY(!f.Felt()); // nothing of the modern looks is made for a classic table
    // The reference for the pixel by pixel comparison below. Nothing between the two grabs may
    // touch the board, or they would differ for a reason that has nothing to do with the look.
    const QImage before = f.grab().toImage();
    const QFont font = f.BTnouvelle->font();

    // From one look to the next, the buttons keep the table's font.
    for (QAction *look : {f.MnuModerne, f.MnuSombre, f.MnuModerne, f.MnuClassique}) {
        look->trigger();
        QCOMPARE(f.BTnouvelle->font(), font);
    }
    // Lets the repaints and layouts left by four changes of look finish before the second grab.
    QCoreApplication::processEvents();
    QCOMPARE(f.CurrentLook(), Look::Classic);
    QVERIFY(!f.MnuAnimations->isEnabled());
    QVERIFY(!f.MnuQuatreCouleurs->isEnabled());
    QCOMPARE(QApplication::palette(), desktop);
    QCOMPARE(f.grab().toImage(), before);

    // The classic marks and no motion: a selection inverted, a pair gone at once.
    Click(f, 6);
    // Card 12 is the control: it stays light while card 6, at the same spot, turns dark. Without
    // it a wrong sampling point could pass for an inverted card.
    QVERIFY(Light(PixelOf(f.Sprite(12), {10, 60})));
    QVERIFY(!Light(PixelOf(f.Sprite(6), {10, 60})));
    Click(f, 12);
    QVERIFY(!f.SpriteVisible(6) && !f.SpriteVisible(12));
    // The modern looks visited above may have left a motion object behind, so an idle one is
    // accepted as well as none.
    QVERIFY(!f.Motion() || !f.Motion()->Busy());
}

void TestLooks::lookKeptAndReadBack_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<Look>("look");
    QTest::addColumn<QString>("written");
    // With no key stored the game starts in Classic and must not add the key on its own: the empty
    // expected string stands for a key that is still absent.
    QTest::newRow("none stored") << QByteArray() << Look::Classic << QString();
    QTest::newRow("Classique") << QByteArray("Apparence=Classique\n") << Look::Classic << "Classique";
    QTest::newRow("Moderne") << QByteArray("Apparence=Moderne\n") << Look::Modern << "Moderne";
    QTest::newRow("Sombre") << QByteArray("Apparence=Sombre\n") << Look::Dark << "Sombre";
    // An unknown name falls back to Classic, and the name of that look replaces it in the file
    // when the game ends.
    QTest::newRow("unknown") << QByteArray("Apparence=Vitrail\n") << Look::Classic << "Classique";
}

void TestLooks::lookKeptAndReadBack()
{
    QFETCH(QByteArray, stored);
    QFETCH(Look, look);
    QFETCH(QString, written);
    t_.Open("[Form1]\n" + stored);
    TForm1 &f = Form();
    QCOMPARE(f.CurrentLook(), look);
    QCOMPARE(f.TableLookNow().look, look);
    const QAction *ticked = look == Look::Modern ? f.MnuModerne : look == Look::Dark ? f.MnuSombre : f.MnuClassique;
    QVERIFY(ticked->isChecked());
    // The deck is an optional that holds a value only in the modern looks, which makes it a direct
    // sign of which drawing the sprites use.
    QCOMPARE(f.Sprite(6)->Deck().has_value(), IsModernLook(look));
    QCOMPARE(f.MnuAnimations->isEnabled(), IsModernLook(look));

    // From here on f refers to a destroyed window, so every check on it has to stand above this
    // line.
    t_.w.reset(); // the settings are written as the game ends
    const IniFile ini(t_.SettingsFile());
    // A missing key reads back as an empty string, so the value alone could not tell it from a key
    // stored empty. HasKey settles that.
    QCOMPARE(ini.HasKey(QStringLiteral("Form1"), QStringLiteral("Apparence")), !written.isEmpty());
    QCOMPARE(ini.ReadString(QStringLiteral("Form1"), QStringLiteral("Apparence")), written);
}

void TestLooks::selectionMark_data()
{
    QTest::addColumn<Look>("look");
    QTest::newRow("Classique") << Look::Classic;
    QTest::newRow("Moderne") << Look::Modern;
    QTest::newRow("Sombre") << Look::Dark;
}

void TestLooks::selectionMark()
{
    QFETCH(Look, look);
    Start(AcesPairBoard(), look);
    TForm1 &f = Form();
    Click(f, 6);
    const CardSprite *s = f.Sprite(6);
    QCOMPARE(s->Mark(), CardMark::Selected);
    // A blank part of the face, left of the pip, and the card's left edge.
    const QColor face = PixelOf(s, {10, 60});
    const QColor edge = PixelOf(s, {2.5, 50});
    // Classic stops here: the golden edge and the lift below belong to the modern looks.
    if (look == Look::Classic) {
        QVERIFY2(!Light(face), "the classic selection inverts the card");
        return;
    }
    QVERIFY2(Light(face), "a modern selection keeps the card's own pixels");
    QVERIFY2(Gold(edge), qPrintable(edge.name()));
    // Lifted: the card reaches higher than the one beside it.
    QVERIFY(PixelOf(s, {35, 1.0}).alpha() > 200);
    // The lift is read from alpha. Near the top of the picture the selected card is almost opaque,
    // while the card at rest starts lower and leaves that spot mostly clear.
    QVERIFY(PixelOf(f.Sprite(12), {35, 1.0}).alpha() < 100);
}

// Classic shows a refusal with the same mark as a selection; the modern looks have a mark of their
// own. The flash column carries that difference, so one expected sequence serves all rows.
void TestLooks::refusalKeepsItsTiming_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<CardMark>("flash");
    QTest::newRow("Classique") << Look::Classic << CardMark::Selected; // inverted
    QTest::newRow("Moderne") << Look::Modern << CardMark::Refused;
    QTest::newRow("Sombre, motion on") << Look::Dark << CardMark::Refused;
}

void TestLooks::refusalKeepsItsTiming()
{
    QFETCH(Look, look);
    QFETCH(CardMark, flash);
    Start(AcesPairBoard(), look);
    TForm1 &f = Form();
    f.MnuSon->setChecked(true);
    QList<CardMark> seen; // the card clicked second, then the first, at each wait
    // Each wait adds two marks, slot 18 then slot 6, so four waits give the eight entries compared
    // below.
    t_.clock.onWait = [&](int) { seen << f.Sprite(18)->Mark() << f.Sprite(6)->Mark(); };
    Click(f, 6);
    Click(f, 18);
    QCOMPARE(t_.clock.waits, (std::vector<int>{100, 100, 100, 100}));
    // Read in pairs, one for each wait: 18 flashes while 6 stays selected, 18 is cleared, then 6
    // flashes, then 6 is cleared. The cards flash one after the other, never together.
    const QList<CardMark> expected{flash, CardMark::Selected, CardMark::None, CardMark::Selected, CardMark::None,
                                   flash, CardMark::None,     CardMark::None};
    QCOMPARE(seen, expected);
    t_.Settle();
    QCOMPARE(Log, QStringList{QStringLiteral("sound 1")});
    if (look != Look::Classic)
        QVERIFY(Light(PixelOf(f.Sprite(18), {10, 60})));
    QCOMPARE(ConcealedSprites(f), 0);
}

void TestLooks::motionRunsOnTheClock()
{
    Start(AcesPairBoard(), Look::Modern);
    TForm1 &f = Form();
    f.DealLevel1();
    QVERIFY(f.Motion());
    // The board is dealt at once; its cards are on their way, in slot order.
    QCOMPARE(f.Motion()->CardsInFlight(), SlotCount);
    QCOMPARE(ConcealedSprites(f), SlotCount);
    QVERIFY(f.Board().nCardArray[1] != NoCard);

    // One flight plus ten launch steps: long enough for slot 1 to have landed, too short for the
    // last slot, which leaves later.
    t_.clock.now += TableMotion::DealFlightMs + 10 * TableMotion::DealStepMs;
    f.Motion()->Tick();
    QVERIFY(!f.Sprite(1)->Concealed());
    QVERIFY(f.Sprite(SlotCount)->Concealed());
    const int inFlight = f.Motion()->CardsInFlight();
    QVERIFY(inFlight > 0 && inFlight < SlotCount);

    // With the ten steps already added, the clock now stands at one flight plus SlotCount + 10
    // steps, past the landing of the last card launched.
    t_.clock.now += SlotCount * TableMotion::DealStepMs;
    f.Motion()->Tick();
    QVERIFY(!f.Motion()->Busy());
    QCOMPARE(ConcealedSprites(f), 0);
}

void TestLooks::pairRemovedDuringMotion()
{
    Start(AcesPairBoard(), Look::Modern);
    TForm1 &f = Form();
    f.DealLevel1();
    QVERIFY(f.Motion()->Busy());
    // nSolution keeps the pairs in twos counted from 1, and the highest pair is the one played
    // first. With 26 pairs left it is found at 52 and 51.
    const int pairs = PairCount(f.Board());
    const int first = f.Board().nSolution[2 * pairs], second = f.Board().nSolution[2 * pairs - 1];
    PlayPair(f, pairs);
    // Off the board at once, whatever was still moving.
    QCOMPARE(f.Board().LastMove[0], second);
    for (int s : {first, second}) {
        // The two kinds of slot are emptied differently: a tableau slot gets NoCard and its sprite
        // disappears, while a reserve slot gets SpentReserveCard and its sprite stays in view.
        QVERIFY(IsTableauSlot(s) ? f.Board().nCardArray[s] == NoCard : f.Board().nCardArray[s] == SpentReserveCard);
        QCOMPARE(f.SpriteVisible(s), !IsTableauSlot(s));
    }
    // The deal jumped to its end; only the pair is on its way to the pile.
    QCOMPARE(ConcealedSprites(f), 0);
    QCOMPARE(f.Motion()->CardsInFlight(), 2);
    QCOMPARE(f.Motion()->FlyingToPile(), 2);
    // The pile counts cards that have landed, so it stays at 0 while both are in flight and goes
    // to 2 once RemovalMs has passed.
    QCOMPARE(f.Felt()->PileCount(), 0);
    t_.clock.now += TableMotion::RemovalMs;
    f.Motion()->Tick();
    QVERIFY(!f.Motion()->Busy());
    QCOMPARE(f.Felt()->PileCount(), 2);
}

void TestLooks::clickDuringMotionIsTaken()
{
    Start(AcesPairBoard(), Look::Dark);
    TForm1 &f = Form();
    f.DealLevel1();
    const int first = f.Board().nSolution[2 * PairCount(f.Board())];
    // Makes sure the click below really falls on a card still on its way. The clock has not moved
    // since the deal, so nothing can have landed.
    QVERIFY(f.Sprite(first)->Concealed());
    Click(f, first);
    QCOMPARE(f.Board().SelectionActive, Flag(1));
    QCOMPARE(f.Board().FirstSelectedSlot, first);
    QCOMPARE(f.Sprite(first)->Mark(), CardMark::Selected);
    QVERIFY(!f.Motion()->Busy());
    QCOMPARE(ConcealedSprites(f), 0);
}

void TestLooks::keyDuringMotionIsTaken_data()
{
    QTest::addColumn<QString>("motion");
    QTest::addColumn<int>("key");
    // Key and modifiers travel as plain int and are turned back into Qt's types when the key is
    // sent.
    QTest::addColumn<int>("modifiers");
    QTest::newRow("an arrow during a deal") << "deal" << int(Qt::Key_Right) << int(Qt::NoModifier);
    QTest::newRow("Space during a deal") << "deal" << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+N during a deal") << "deal" << int(Qt::Key_N) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Z during a pair") << "pair" << int(Qt::Key_Z) << int(Qt::ControlModifier);
}

void TestLooks::keyDuringMotionIsTaken()
{
    QFETCH(QString, motion);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Start(AcesPairBoard(), Look::Modern);
    TForm1 &f = Form();
    // The key goes to whatever widget has the focus, so the table must hold it first; with no
    // focus widget there would be nothing to send the key to.
    f.TableArea()->setFocus();
    QTRY_VERIFY(f.TableArea()->hasFocus());
    if (motion == QLatin1String("deal")) {
        f.DealLevel2();
        // Five launch steps into the deal, then a check that some cards are still concealed, so
        // the key arrives in the middle of a motion.
        t_.clock.now += 5 * TableMotion::DealStepMs;
        f.Motion()->Tick();
        QVERIFY(ConcealedSprites(f) > 0);
    } else {
        Click(f, 6);
        Click(f, 12);
        QCOMPARE(f.Motion()->FlyingToPile(), 2);
    }
    // A copy, not a reference: the key changes the live board, and the checks need it as it was
    // just before.
    const BoardState before = f.Board();
    const int focus = f.Keyboard()->FocusSlot();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The key is taken at once, the motion at its end first.
    switch (key) {
    case Qt::Key_Right:
        QVERIFY(f.Keyboard()->FocusSlot() != focus);
        QCOMPARE(ConcealedSprites(f), 0);
        QVERIFY(!f.Motion()->Busy());
        break;
    case Qt::Key_Space:
        QCOMPARE(f.Board().SelectionActive, Flag(1));
        QCOMPARE(f.Board().FirstSelectedSlot, focus);
        QCOMPARE(ConcealedSprites(f), 0);
        QVERIFY(!f.Motion()->Busy());
        break;
    case Qt::Key_N:
        // A new deal on its way, the last one landed before it.
        QVERIFY(f.Board().nCardArray != before.nCardArray);
        QCOMPARE(f.Motion()->CardsInFlight(), SlotCount);
        break;
    default:
        QVERIFY(f.SpriteVisible(6) && f.SpriteVisible(12));
        // The board was copied after the pair had been played, so its undo copy still holds the
        // card that stood in slot 6. That is the card the undo must bring back.
        QCOMPARE(f.Board().nCardArray[6], before.UndoCopy.nCardArray[6]);
        QCOMPARE(f.Motion()->FlyingToPile(), 0);
        QCOMPARE(f.Felt()->PileCount(), 0);
        break;
    }
}

void TestLooks::nothingMovesWithoutMotion_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<bool>("animations");
    QTest::addColumn<CardMark>("putBack");
    QTest::newRow("Classique") << Look::Classic << true << CardMark::Selected;
    QTest::newRow("Moderne, Animations off") << Look::Modern << false << CardMark::PutBack;
    QTest::newRow("Sombre, Animations off") << Look::Dark << false << CardMark::PutBack;
}

void TestLooks::nothingMovesWithoutMotion()
{
    QFETCH(Look, look);
    QFETCH(bool, animations);
    QFETCH(CardMark, putBack);
    Start(AcesPairBoard(), look, animations);
    TForm1 &f = Form();
    // Still means no motion object at all, or one that is idle with no sprite left concealed. An
    // idle motion that had forgotten a hidden card would fail here.
    const auto still = [&f] { return !f.Motion() || (!f.Motion()->Busy() && ConcealedSprites(f) == 0); };
    f.DealLevel1();
    QVERIFY(still());
    const int pairs = PairCount(f.Board());
    const int first = f.Board().nSolution[2 * pairs];
    PlayPair(f, pairs);
    QVERIFY(still());
    // The undo flashes the pair back where it was, each card with the same two waits.
    QList<CardMark> seen;
    t_.clock.onWait = [&](int) { seen << f.Sprite(first)->Mark(); };
    // Drops the waits of everything done so far, so that only those of the undo are compared.
    t_.clock.waits.clear();
    f.UndoLastMove();
    QCOMPARE(t_.clock.waits, (std::vector<int>{100, 100, 100, 100}));
    // Only one card of the pair is watched, and it carries other marks while its partner flashes,
    // so the test asks that the mark was seen and not when.
    QVERIFY(seen.contains(putBack));
    QVERIFY(still());
    QVERIFY(f.SpriteVisible(first));
}

void TestLooks::undoSlidesThePairBack()
{
    Start(AcesPairBoard(), Look::Modern);
    TForm1 &f = Form();
    Click(f, 6);
    Click(f, 12);
    // Lets the pair land on the pile first, so that the undo has to bring it back from there.
    t_.clock.now += TableMotion::RemovalMs;
    f.Motion()->Tick();
    QCOMPARE(f.Felt()->PileCount(), 2);
    // Each card comes back from the pile during the time its flash would take.
    QList<int> flying;
    // Adds two numbers at each wait, the cards in flight and the sprites concealed. Eight ones
    // over four waits mean that a single card travels at a time, hidden on the table while it
    // does.
    t_.clock.onWait = [&](int) { flying << f.Motion()->CardsInFlight() << ConcealedSprites(f); };
    t_.clock.waits.clear();
    f.UndoLastMove();
    QCOMPARE(t_.clock.waits, (std::vector<int>{100, 100, 100, 100}));
    QCOMPARE(flying, (QList<int>{1, 1, 1, 1, 1, 1, 1, 1}));
    QVERIFY(!f.Motion()->Busy());
    QCOMPARE(ConcealedSprites(f), 0);
    QVERIFY(f.SpriteVisible(6) && f.SpriteVisible(12));
    QCOMPARE(f.Sprite(6)->Mark(), CardMark::None);
    QCOMPARE(f.Felt()->PileCount(), 0);
}

void TestLooks::winEndsWithABurstThenTheNotice_data()
{
    QTest::addColumn<bool>("animations");
    QTest::addColumn<bool>("click");
    QTest::newRow("the burst runs its time") << true << false;
    QTest::newRow("a click ends it") << true << true;
    QTest::newRow("Animations off: the notice at once") << false << false;
}

void TestLooks::winEndsWithABurstThenTheNotice()
{
    QFETCH(bool, animations);
    QFETCH(bool, click);
    Start(LastPairBoard(), Look::Modern, animations);
    TForm1 &f = Form();
    // The answer is lined up before the clicks that win, since the notice may open at any moment
    // after them and would otherwise find nobody to close it.
    t_.answerer->Expect(Accept);
    Click(f, 6);
    Click(f, 12);
    // The game counts as won at once; the burst delays only the notice.
    QCOMPARE(f.Board().Cgagne, Flag(1));
    if (!animations) {
        t_.Settle();
        QCOMPARE(Log.filter(QStringLiteral("box")), QStringList{WonNotice});
        return;
    }
    QVERIFY(f.Motion()->Celebrating());
    QVERIFY(!Log.contains(WonNotice));
    if (click) {
        QTest::mouseClick(f.Sprite(49), Qt::LeftButton);
    } else {
        // Half the time, then the whole of it again, makes one and a half: the first check falls
        // safely inside the burst and the second safely after it.
        t_.clock.now += TableMotion::CelebrationMs / 2;
        f.Motion()->Tick();
        // Gives a notice already queued the chance to appear, so that its absence on the next line
        // means something.
        QCoreApplication::processEvents();
        QVERIFY(!Log.contains(WonNotice));
        t_.clock.now += TableMotion::CelebrationMs;
        f.Motion()->Tick();
    }
    QTRY_COMPARE(Log.filter(QStringLiteral("box")), QStringList{WonNotice});
    QVERIFY(!f.Motion()->Busy());
}

void TestLooks::fourColours_data()
{
    QTest::addColumn<bool>("four");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("ink"); // the dominant channel of the ace's big pip
    QTest::newRow("clubs, two colours") << false << 6 << "dark";
    QTest::newRow("diamonds, two colours") << false << 12 << "red";
    QTest::newRow("clubs, four colours") << true << 6 << "green";
    QTest::newRow("diamonds, four colours") << true << 12 << "blue";
}

void TestLooks::fourColours()
{
    QFETCH(bool, four);
    QFETCH(int, slot);
    QFETCH(QString, ink);
    Start(AcesPairBoard(), Look::Modern, true, four);
    TForm1 &f = Form();
    QCOMPARE(f.MnuQuatreCouleurs->isChecked(), four);
    const QColor c = PixelOf(f.Sprite(slot), ModernCardBody().center());
    // The order of the cases matters: darkness is tested first, so black ink with a faint tint is
    // not named after it. For (20, 130, 60) the highest channel is 130, red does not lead and
    // green beats blue, which gives green.
    const QString dominant = std::max({c.red(), c.green(), c.blue()}) < 80 ? QStringLiteral("dark")
        : c.red() > c.green() && c.red() > c.blue()                        ? QStringLiteral("red")
        : c.green() > c.blue()                                             ? QStringLiteral("green")
                                                                           : QStringLiteral("blue");
    QCOMPARE(dominant, ink);
    // The switch applies at once, and only to the modern looks.
    f.MnuQuatreCouleurs->trigger();
    QCOMPARE(f.TableLookNow().fourColours, !four);
    // The colour must change whichever way the switch goes, on the sprite already on the table and
    // without a new deal.
    QVERIFY(PixelOf(f.Sprite(slot), ModernCardBody().center()) != c);
    f.MnuClassique->trigger();
    QVERIFY(!f.MnuQuatreCouleurs->isEnabled());
    QVERIFY(!f.Sprite(slot)->Deck());
}

void TestLooks::windowsInTheLook()
{
    const QPalette desktop = QApplication::palette();
    Start(AcesPairBoard(), Look::Dark);
    TForm1 &f = Form();
    // The solution window was made after the look was applied: its listing follows it too.
    auto *listing = t_.w->form3.findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(listing);
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 80);
    QVERIFY(listing->palette().color(QPalette::WindowText).lightness() > 100);

    // The menu bar grows with the window, as the table does.
    const int designHeight = f.menuBar()->sizeHint().height();
    f.resize(2 * DesignWindowWidth, 2 * DesignWindowHeight);
    // More than one and a half times the design height, in whole numbers: from 22 the bar must
    // pass 33. The resize may reach the menu bar late, hence the retry.
    QTRY_VERIFY(f.menuBar()->sizeHint().height() > designHeight * 3 / 2);

    f.MnuClassique->trigger();
    QCOMPARE(QApplication::palette(), desktop);
    QCOMPARE(listing->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // Classique's menu bar grows as well, and is as it was at the design size.
    QCOMPARE(f.menuBar()->font().pixelSize(), 22);
    f.resize(DesignWindowWidth, DesignWindowHeight);
    // At the design size the menu bar must hold no font of its own, so that it goes back to
    // inheriting one instead of keeping a copy of the same size.
    QTRY_VERIFY(!f.menuBar()->testAttribute(Qt::WA_SetFont));
    QVERIFY(f.menuBar()->styleSheet().isEmpty());
}

void TestLooks::checkMarksShow_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<QString>("mark");
    for (const auto &[look, name] :
         {std::pair{Look::Classic, "Classique"}, std::pair{Look::Modern, "Moderne"}, std::pair{Look::Dark, "Sombre"}})
        for (const char *mark : {"check box", "radio button", "menu's check item", "menu's choice"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(mark))))
                << look << QString::fromLatin1(mark);
}

// An unchecked box or choice shows in every look: its edge stands out from its
// ground by at least 3:1, the contrast WCAG asks of a control's outline.
void TestLooks::checkMarksShow()
{
    QFETCH(Look, look);
    QFETCH(QString, mark);
    Start(AcesPairBoard(), look);
    TForm1 &f = Form();
    QImage picture;
    QRect area;
    QWidget dialog;
    QMenu *menu = nullptr;
    if (mark == QLatin1String("check box") || mark == QLatin1String("radio button")) {
        const bool box = mark == QLatin1String("check box");
        // The cast gives both branches of the choice a common type. The dialog is the parent of
        // the button and deletes it when the test returns.
        QAbstractButton *button = box ? static_cast<QAbstractButton *>(new QCheckBox(QStringLiteral("Son"), &dialog))
                                      : new QRadioButton(QStringLiteral("Niveau 1"), &dialog);
        button->move(10, 10);
        dialog.resize(200, 60);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStyleOptionButton option;
        option.initFrom(button);
        // The style gives the indicator's place within the button; moving it by the button's
        // position gives its place in the grab of the dialog.
        area =
            button->style()
                ->subElementRect(box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button)
                .translated(button->pos());
        picture = dialog.grab().toImage();
    } else {
        const bool choice = mark == QLatin1String("menu's choice");
        menu = choice ? f.MnuApparence : f.MnuOptions;
        // The item must be unchecked, so the look that is not in use is picked: Sombre under
        // Classic, Classique under the other two.
        QAction *item = choice ? (look == Look::Classic ? f.MnuSombre : f.MnuClassique) : f.MnuSon;
        QVERIFY(!item->isChecked());
        // A popup returns at once, where exec would block the test until the menu closed.
        menu->popup(f.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QRect row = menu->actionGeometry(item);
        // The column of the marks, left of where the captions start.
        area = QRect(row.left(), row.top(), 22, row.height());
        picture = menu->grab().toImage();
    }
    // The ground: the colour most of the area has.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    // Comparing the iterators' contents compares the counts, and key() then gives the colour: with
    // 400 white pixels and 60 grey ones the ground is white.
    const QColor ground = QColor::fromRgb(std::max_element(counts.cbegin(), counts.cend()).key());
    // Starts at 1, the ratio of a colour to itself and the lowest there is. One pixel of the edge
    // that stands out enough is sufficient.
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            best = std::max(
                best, ContrastRatio({c.red(), c.green(), c.blue()}, {ground.red(), ground.green(), ground.blue()}));
        }
    // Hidden before the check, which returns from the test when it fails and would leave the menu
    // open for the rows that follow.
    if (menu)
        menu->hide();
    QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1:1").arg(best, 0, 'f', 2)));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
