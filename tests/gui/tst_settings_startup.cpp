// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its settings file: what the first start looks like, and
// what the automatic save brings back at the next start.
#include "language/Translated.h"
#include "persistence/IniFile.h"
#include "solution/SolutionListing.h"
#include "support/TestClock.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "windows/TForm1.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/Uson.h"
#include "windows/dial.h"
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <climits>
#include <deque>
#include <functional>
#include <memory>

#include "persistence/SettingsSession.h"
#include "support/Boards.h"
#include "support/FileDialogs.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/ModalSettle.h"
#include "support/TableClicks.h"

namespace {

// Handed to ReadInteger as its default, so an absent key reads as a number that no expected value
// in these tests equals. Comparing with it is how a test asserts that a key was not written.
constexpr int Missing = INT_MIN;

// A new IniFile is built for each call, so the answer is what the disk holds at that moment. A
// test can therefore poll it while a window is still open.
int Stored(const QString &path, const QString &section, const QString &key)
{
    return IniFile(path).ReadInteger(section, key, Missing);
}

// Reads the headers from the raw text rather than through IniFile, so a section is found even if
// no key in it is known. Names keep their file order and repeats stay. A file that cannot be
// opened gives an empty list, the same as a file without headers.
QStringList Sections(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    // Static, so the pattern is compiled once. The caller trims each line first, which also drops
    // a carriage return: " [Form1]\r" gives "Form1".
    static const QRegularExpression header(QStringLiteral("^\\s*\\[(.*)\\]\\s*$"));
    for (const QByteArray &line : f.readAll().split('\n')) {
        const auto m = header.match(QString::fromLatin1(line).trimmed());
        if (m.hasMatch())
            names << m.captured(1);
    }
    return names;
}

// Two free cards of one rank that make a pair, or {0, 0}.
std::pair<int, int> FindPair(const BoardState &b)
{
    // The second index starts after the first, so each pair is looked at once and the lowest slots
    // win. Two reserve cards do not count as a pair even at equal rank. Slots start at 1, so a
    // caller need only test the first number for 0 to know that nothing was found.
    for (int s = 1; s <= SlotCount; ++s)
        for (int t = s + 1; t <= SlotCount; ++t)
            if (b.sCarteLibre[s] && b.sCarteLibre[t] && IsPlayingCard(b.nCardArray[s]) && IsPlayingCard(b.nCardArray[t])
                && CardRank(b.nCardArray[s]) == CardRank(b.nCardArray[t]) && !(IsReserveSlot(s) && IsReserveSlot(t)))
                return {s, t};
    return {0, 0};
}

// The first sprite that does not show its slot as the board holds it; empty when all do.
QString SpriteMismatch(const TForm1 &f)
{
    for (int s = 1; s <= SlotCount; ++s) {
        // A slot should show a card when its code is not 0 and its visible flag is set. Visibility
        // is compared before the picture, so a sprite that is rightly hidden may hold any picture.
        // A shown sprite must also not be inverted, so call this with no card selected.
        const CardCode code = f.Board().nCardArray[s];
        const bool shown = code != 0 && f.Board().sCVisible[s];
        if (f.SpriteVisible(s) != shown)
            return QStringLiteral("slot %1 shown %2").arg(s).arg(f.SpriteVisible(s));
        if (shown && (f.Sprite(s)->PictureId() != code || f.Sprite(s)->Inverted()))
            return QStringLiteral("slot %1 shows %2 (inverted %3), holds %4")
                .arg(s)
                .arg(f.Sprite(s)->PictureId())
                .arg(f.Sprite(s)->Inverted())
                .arg(code);
    }
    return {};
}

} // namespace

// Most tests here follow one pattern: start the main window in an inner block, change something,
// let the end of the block destroy the window, which writes the settings file, then read that file
// or start a second window on it. Checks on the file must therefore come after the block.
class TestSettingsStartup : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row, not just around each test function, so
    // every row has an empty folder and a fresh answerer.
    void init();
    void cleanup();

    void firstStartWithoutSettingsFile();
    void automaticSaveBringsTheGameBack_data();
    void automaticSaveBringsTheGameBack();
    void savedBoardIsTheBoardAtExit();
    void undoGoesOnAfterARestart_data();
    void undoGoesOnAfterARestart();
    void maximisedAtExitOpensMaximised();
    void wonGameComesBackWon();
    void winWrittenWhileItsNoticeIsOpen();
    void automaticSaveOffAfterALevel1Game();
    void automaticSaveWithoutBoardSections();
    void storedValuesAsRead_data();
    void storedValuesAsRead();
    void boundsAtExit_data();
    void boundsAtExit();
    void refusedWriteAtExit();
    void storedGeometry_data();
    void storedGeometry();
    void hugeSettingsFileLeftAlone();

private:
    // The main window on settingsPath_: a settings session of its own, or the one given.
    std::unique_ptr<TForm1> Start(SettingsSession *shared = nullptr);
    QRect AsToday(const QString &window, const QRect &bounds);
    QString SettingsFile() const { return dir_->filePath(QStringLiteral("vellomar.ini")); }

    SilentSounds sounds_;
    std::unique_ptr<QTemporaryDir> dir_;
    // Answers for message boxes are queued here before the action that opens the box. A modal box
    // holds up the code that opened it, so the answer cannot be given on the next line.
    std::unique_ptr<ModalAnswerer> answerer_;
    // Windows are given the addresses of the clock and of the random source, so both must outlive
    // them. As members they do, since the windows are local to the tests. init does not make them
    // anew.
    TestClock clock_;
    ScriptedRandom random_{{}, 11};
    // Start reads this path at each call. A test that needs another file sets it before calling
    // Start, and init puts it back for the next test.
    QString settingsPath_;
};

void TestSettingsStartup::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    settingsPath_ = SettingsFile();
    answerer_ = std::make_unique<ModalAnswerer>();
    // The log is shared by all the tests and several compare it whole, so what an earlier test
    // left in it would make them fail.
    Log.clear();
}

void TestSettingsStartup::cleanup()
{
    // An answer still queued means that an expected box did not open. Checking it here makes each
    // test that calls Expect fail in that case, even if its own checks passed.
    QCOMPARE(answerer_->Pending(), 0);
    answerer_.reset();
    // Deletes the folder with the settings file. The windows are local to the test functions and
    // already gone, so none of them writes into it afterwards.
    dir_.reset();
}

std::unique_ptr<TForm1> TestSettingsStartup::Start(SettingsSession *shared)
{
    TableSeams seams = SeamsFor(&clock_, &random_, settingsPath_);
    // Null unless the caller shares a session. A shared session must outlive the returned window.
    seams.settings = shared;
    sounds_.Into(seams);
    auto f = std::make_unique<TForm1>(seams);
    // QVERIFY leaves with a bare return, which a function that returns a value cannot use. A
    // window that is not exposed therefore gives a warning, and the caller still receives it.
    if (!QTest::qWaitForWindowExposed(f.get()))
        qWarning("main window not exposed");
    return f;
}

void TestSettingsStartup::firstStartWithoutSettingsFile()
{
    QVERIFY(!QFileInfo::exists(SettingsFile()));
    {
        // The four windows, made and destroyed in the program's order.
        auto f = Start();
        // Locals are destroyed in reverse order: the delay dialog, the solution window, the about
        // box, then the main window that the others refer to. Keep the declarations in this order.
        TForm2 about(f.get());
        TForm3 solution(f->Board(), f->SettingsPath());
        TTemporise delay(f->SettingsPath());
        f->SetOtherWindows(&about, &solution, &delay);

        QCOMPARE(f->OuterBounds(), QRect(0, 0, 800, 570));
        QVERIFY(f->MnuSon->isChecked());
        QVERIFY(!f->SauvAuto->isChecked());
        QCOMPARE(int(f->Board().PartieGG), 0);
        QVERIFY(!f->Button1->isEnabled());
        // The signal is sent by hand, so the state the menu items take when the menu opens can be
        // checked without opening a popup.
        emit f->MnuOptions->aboutToShow();
        QVERIFY(!f->Solution1->isEnabled());
        // A level-2 deal: all 52 cards on the table, no rank twice in a column.
        QList<int> codes;
        for (int s = 1; s <= SlotCount; ++s)
            codes << f->Board().nCardArray[s];
        // Once sorted, the codes must be exactly 1 to 52. This catches a missing card, a duplicate
        // and an empty slot in one comparison.
        std::sort(codes.begin(), codes.end());
        for (int i = 0; i < SlotCount; ++i)
            QCOMPARE(codes[i], i + 1);
        // Column c holds slots 6c+1 to 6c+6: column 0 is slots 1 to 6, column 7 is slots 43 to 48.
        // The four slots after that belong to no column and are not compared.
        for (int c = 0; c < 8; ++c)
            for (int r = 1; r <= 6; ++r)
                for (int q = r + 1; q <= 6; ++q)
                    QVERIFY(CardRank(f->Board().nCardArray[6 * c + r]) != CardRank(f->Board().nCardArray[6 * c + q]));
        const QString mismatch = SpriteMismatch(*f);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
    // The file was absent at the start of the test, so its presence here shows that closing the
    // windows creates it, even with the automatic save off.
    QVERIFY(QFileInfo::exists(SettingsFile()));
    const QString path = SettingsFile();
    QCOMPARE(Stored(path, "Form1", "SauvAuto"), 0);
    QCOMPARE(Stored(path, "Form1", "Gauche"), 0);
    QCOMPARE(Stored(path, "Form1", "Haut"), 0);
    QCOMPARE(Stored(path, "Form1", "Largeur"), 800);
    QCOMPARE(Stored(path, "Form1", "Hauteur"), 570);
    QCOMPARE(Stored(path, "Form1", "MnuSon"), 1);
    QCOMPARE(Stored(path, "Form1", "PartieGG"), 0);
    // With the automatic save off, the won flag is left out of the file altogether, rather than
    // written as 0.
    QCOMPARE(Stored(path, "Form1", "Cgagne"), Missing);
    // Sorted because the order in which the sections are written is not under test. The comparison
    // is with the full list, so a stray board section would fail it too.
    QStringList sections = Sections(path);
    sections.sort(Qt::CaseInsensitive);
    QCOMPARE(sections, (QStringList{"Form1", "Form3", "Temporise"}));
}

void TestSettingsStartup::automaticSaveBringsTheGameBack_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("level 1, a pair removed and a card selected") << 1;
    QTest::newRow("level 2, a pair removed when there is one") << 2;
}

// The first window plays, a copy of its board is kept, and a second window must come back with the
// same cards. Undo and the Solution button are then tried on the restored game, because both need
// more than the visible cards to have been saved.
void TestSettingsStartup::automaticSaveBringsTheGameBack()
{
    QFETCH(int, level);
    BoardState atExit;
    QString listingAtExit;
    {
        auto f = Start();
        f->SauvAuto->setChecked(true);
        if (level == 1) {
            f->BTnouvelle->click();
            // The solution is stored so that its last pair is played first, and pair k sits at
            // indices 2k-1 and 2k. After pair p is gone, index 2p-2 is a card of pair p-1. With p
            // = 24, pair 24 is at 47 and 48, and the click goes to the slot in entry 46.
            const int p = PairCount(f->Board());
            PlayPair(*f, p);
            Click(*f, f->Board().nSolution[2 * p - 2]); // selected at exit: not kept
            QCOMPARE(int(f->Board().SelectionActive), 1);
            listingAtExit = Translated(BuildSolutionListing(f->Board()));
        } else {
            f->Button2->click();
            const auto [s, t] = FindPair(f->Board());
            // A level-2 deal need not offer a pair at once. The row then goes on with the
            // untouched deal, and the undo checks below expect no change.
            if (s) {
                Click(*f, s);
                Click(*f, t);
                QVERIFY(f->Board().nCardArray[s] == 0 || f->Board().nCardArray[s] == SpentReserveCard);
            }
        }
        // Copied before the block ends, because the board goes with the window. The copy also
        // keeps the undo board and the last move for the comparisons after the restart.
        atExit = f->Board();
    }
    const QString path = SettingsFile();
    QCOMPARE(Stored(path, "Form1", "SauvAuto"), 1);
    QCOMPARE(Stored(path, "Form1", "PartieGG"), level == 1 ? 1 : 0);
    // The two solution sections belong to a level-1 game. A level-2 game must not write them, or
    // the next start would find a solution for a deal that has none.
    QCOMPARE(Sections(path).contains("vSolution"), level == 1);
    QCOMPARE(Sections(path).contains("nSolution"), level == 1);

    auto f = Start();
    TForm3 solution(f->Board(), f->SettingsPath());
    f->SetOtherWindows(nullptr, &solution, nullptr);
    // A reference to the live board, not a copy: the checks after each click below see the new
    // state through it.
    const BoardState &b = f->Board();
    QVERIFY(f->SauvAuto->isChecked());
    QCOMPARE(b.nCardArray, atExit.nCardArray);
    QCOMPARE(b.sCarteLibre, atExit.sCarteLibre);
    QCOMPARE(b.sCVisible, atExit.sCVisible);
    QCOMPARE(int(b.Cgagne), 0);
    QCOMPARE(int(b.PartieGG), level == 1 ? 1 : 0);
    QCOMPARE(f->Button1->isEnabled(), level == 1);
    QCOMPARE(f->Solution1->isEnabled(), level == 1);
    // The selection and the last move belong to the session and are not restored. In the level-1
    // row a card was selected at exit, so this checks that it comes back unselected.
    QCOMPARE(int(b.SelectionActive), 0);
    QCOMPARE(b.FirstSelectedSlot, 0);
    QCOMPARE(b.LastMove, (std::array<std::int32_t, 2>{0, 0}));
    const QString mismatch = SpriteMismatch(*f);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The undo goes on after a restart: the pair comes back, once, as it would have before.
    const bool pairRemoved = atExit.LastMove[0] != 0;
    // Whether a pair had been removed is taken from the copy made at exit, because the restored
    // board has its last move cleared. The second click further down must change nothing, as the
    // single undo level is used up.
    f->BTannul->click();
    QTRY_VERIFY(f->Settled());
    QCOMPARE(b.nCardArray, pairRemoved ? atExit.UndoCopy.nCardArray : atExit.nCardArray);
    f->BTannul->click();
    QTRY_VERIFY(f->Settled());
    QCOMPARE(b.nCardArray, pairRemoved ? atExit.UndoCopy.nCardArray : atExit.nCardArray);

    // The Solution button puts the stored deal back and lists the stored solution.
    f->Button1->click();
    // At level 1 the button restores the deal and opens the listing. At level 2 it is disabled,
    // and Qt ignores click() on a disabled button, so the board stays as the undo left it and the
    // listing stays hidden.
    if (level == 1) {
        QCOMPARE(b.vSolution, atExit.vSolution);
        QCOMPARE(b.nSolution, atExit.nSolution);
        for (int s = 1; s <= SlotCount; ++s)
            QCOMPARE(b.nCardArray[s], atExit.vSolution[s]);
        QVERIFY(solution.isVisible());
        QCOMPARE(solution.ListingText(), listingAtExit);
    } else {
        QCOMPARE(b.nCardArray, pairRemoved ? atExit.UndoCopy.nCardArray : atExit.nCardArray);
        QVERIFY(solution.isHidden());
    }
}

void TestSettingsStartup::savedBoardIsTheBoardAtExit()
{
    BoardState atExit;
    {
        auto f = Start();
        f->SauvAuto->setChecked(true);
        f->BTnouvelle->click();
        const int p = PairCount(f->Board());
        // Two pairs are played so that the undo copy is neither the deal nor the final board.
        // Writing the wrong one of the three would then show in the comparison below.
        PlayPair(*f, p);
        PlayPair(*f, p - 1);
        atExit = f->Board();
        // The undo copy still holds the board before the last pair: the file must not.
        QVERIFY(atExit.UndoCopy.nCardArray != atExit.nCardArray);
    }
    const QString path = SettingsFile();
    const IniFile ini(path);
    for (int n = 1; n <= SlotCount; ++n) {
        const QString key = QStringLiteral("carte%1").arg(n);
        QCOMPARE(ini.ReadInteger("nCardArray", key, Missing), atExit.nCardArray[n]);
        QCOMPARE(ini.ReadInteger("sCarteLibre", key, Missing), int(atExit.sCarteLibre[n]));
        QCOMPARE(ini.ReadInteger("sCVisible", key, Missing), int(atExit.sCVisible[n]));
        QCOMPARE(ini.ReadInteger("vSolution", key, Missing), atExit.vSolution[n]);
        QCOMPARE(ini.ReadInteger("nSolution", key, Missing), atExit.nSolution[n]);
    }
    // With the automatic save on, the won flag is written even when it is 0, unlike in the
    // first-start test, where the key is absent.
    QCOMPARE(ini.ReadInteger("Form1", "Cgagne", Missing), 0);
}

// With the automatic save on, two pairs played, the game quit and started again:
// the undo takes back what it would have taken back before the quit.
void TestSettingsStartup::undoGoesOnAfterARestart_data()
{
    QTest::addColumn<bool>("unlimited");
    QTest::addColumn<int>("undone"); // pairs the undo button takes back after the restart
    QTest::newRow("one level: the last pair") << false << 1;
    QTest::newRow("unlimited: both pairs") << true << 2;
}

void TestSettingsStartup::undoGoesOnAfterARestart()
{
    QFETCH(bool, unlimited);
    QFETCH(int, undone);
    std::vector<SlotArrays> boards; // the deal, then after each pair
    {
        auto f = Start();
        f->SauvAuto->setChecked(true);
        if (unlimited)
            f->MnuAnnulationsIllimitees->trigger();
        f->BTnouvelle->click();
        const int p = PairCount(f->Board());
        // After the block, boards[0] is the deal, boards[1] the board after one pair and boards[2]
        // the board after two.
        boards.push_back(f->Board().Slots());
        PlayPair(*f, p);
        boards.push_back(f->Board().Slots());
        PlayPair(*f, p - 1);
        boards.push_back(f->Board().Slots());
    }
    auto f = Start();
    QCOMPARE(f->Board().Slots(), boards.back());
    for (int k = 1; k <= undone; ++k) {
        QVERIFY(f->Played().CanUndo());
        f->BTannul->click();
        QTRY_VERIFY(f->Settled());
        // With three boards, the first undo must give boards[1] and the second boards[0]. The
        // one-level row stops at boards[1], where CanUndo must already be false.
        QCOMPARE(f->Board().Slots(), boards[boards.size() - 1 - std::size_t(k)]);
    }
    QVERIFY(!f->Played().CanUndo());
    f->BTannul->click(); // nothing more, as before the quit
    QCOMPARE(f->Board().Slots(), boards[boards.size() - 1 - std::size_t(undone)]);
}

// Quit maximised, the window opens maximised; the size kept is its normal one.
void TestSettingsStartup::maximisedAtExitOpensMaximised()
{
    // Gives the normal bounds a size that is neither the default nor the screen's, so a maximised
    // size written by mistake would be noticed.
    QVERIFY(WriteBytes(SettingsFile(), "[Form1]\nGauche=10\nHaut=20\nLargeur=700\nHauteur=500\n"));
    {
        auto f = Start();
        QVERIFY(!f->isMaximized());
        f->showMaximized();
        QTRY_VERIFY(f->isMaximized());
    }
    QCOMPARE(Stored(SettingsFile(), "Form1", "Agrandie"), 1);
    QCOMPARE(Stored(SettingsFile(), "Form1", "Largeur"), 700);
    QCOMPARE(Stored(SettingsFile(), "Form1", "Hauteur"), 500);
    QRect normal;
    {
        auto f = Start();
        QTRY_VERIFY(f->isMaximized());
        // OuterBounds gives the normal bounds even while the window is maximised. That is why the
        // size in the file above stays 700 by 500.
        QCOMPARE(f->OuterBounds(), QRect(10, 20, 700, 500));
        // Restored, it takes its normal bounds, its frame now known.
        f->showNormal();
        QTRY_VERIFY(!f->isMaximized());
        QTRY_COMPARE(f->OuterBounds(), QRect(10, 20, 700, 500));
        normal = f->OuterBounds();
    }
    // Quit in its normal state: it opens so, and the key says so.
    QCOMPARE(Stored(SettingsFile(), "Form1", "Agrandie"), 0);
    QCOMPARE(Stored(SettingsFile(), "Form1", "Largeur"), normal.width());
    auto f = Start();
    QVERIFY(!f->isMaximized());
}

void TestSettingsStartup::wonGameComesBackWon()
{
    {
        auto f = Start();
        f->SauvAuto->setChecked(true);
        f->BTnouvelle->click();
        // Must be queued before the last pair is played: the notice opens during that play and
        // waits for its answer.
        answerer_->Expect(Accept); // the won notice
        for (int k = PairCount(f->Board()); k >= 1; --k)
            PlayPair(*f, k);
        Settle(*answerer_);
        QCOMPARE(Log.filter(QStringLiteral("box ")), QStringList{"box Information|Bravo, vous avez gagné !"});
        QCOMPARE(int(f->Board().Cgagne), 1);
    }
    QCOMPARE(Stored(SettingsFile(), "Form1", "Cgagne"), 1);

    // Cleared so that the comparison below covers the second start alone: one sound and no second
    // won notice.
    Log.clear();
    auto f = Start();
    const BoardState &b = f->Board();
    QCOMPARE(int(b.Cgagne), 1);
    // The columns must be empty in a won game, but the reserve may still hold cards, so the check
    // stops at the last tableau slot.
    for (int s = 1; s <= TableauSlotCount; ++s)
        QVERIFY(!f->SpriteVisible(s));
    QCOMPARE(f->tete->PictureId(), SadFacePicture);
    QCOMPARE(Log, QStringList{"sound 7"});

    // Every card click is ignored, a leftover reserve card too, and so is the undo.
    Log.clear();
    // A real copy, since b follows the live board and would compare equal to itself after the
    // clicks.
    const BoardState before = b;
    for (int s = FirstReserveSlot; s <= SlotCount; ++s)
        if (f->SpriteVisible(s))
            Click(*f, s);
    f->BTannul->click();
    QCOMPARE(int(b.SelectionActive), 0);
    QCOMPARE(b.nCardArray, before.nCardArray);
    QCOMPARE(Log, QStringList());

    // The Solution button gives the deal back, playable again.
    QVERIFY(f->Button1->isEnabled());
    f->Button1->click();
    QCOMPARE(int(b.Cgagne), 0);
    // The last entry of the solution is the first card to play, so it is free on a fresh deal.
    // Selecting it shows that clicks work again once the won flag is cleared.
    Click(*f, b.nSolution[2 * PairCount(b)]);
    QCOMPARE(int(b.SelectionActive), 1);
}

void TestSettingsStartup::winWrittenWhileItsNoticeIsOpen()
{
    // The last pair of a level-2 game in progress: 6 and 12, free and shown; the
    // reserve holds cards already removed.
    QByteArray file = "[Form1]\nSauvAuto=1\nCgagne=0\nPartieGG=0\n[Statistiques]\nPartieEnCours=1\n"
                      "NiveauEnCours=2\nJouees2=1\nGagnees2=1\n";
    // The same 52 keys are written to all three sections. Slots 6 and 12 get codes 1 and 14, which
    // make a pair, and 1 for both flags. Other columns stay at 0. Reserve slots hold a code but
    // have both flags at 0.
    for (const char *section : {"nCardArray", "sCarteLibre", "sCVisible"}) {
        file += QByteArray("[") + section + "]\n";
        for (int n = 1; n <= SlotCount; ++n) {
            int value = 0;
            if (n == 6 || n == 12)
                value = QByteArray(section) == "nCardArray" ? (n == 6 ? 1 : 14) : 1;
            else if (n >= FirstReserveSlot && QByteArray(section) == "nCardArray")
                value = 400;
            file += "carte" + QByteArray::number(n) + "=" + QByteArray::number(value) + "\n";
        }
    }
    QVERIFY(WriteBytes(SettingsFile(), file));
    auto f = Start();
    QCOMPARE(int(f->Board().nCardArray[6]), 1);
    bool writtenWhileOpen = false;
    // The callback runs while the box is open and polls the file for up to five seconds before
    // accepting. Accepting first would prove nothing, since the window could then write the win
    // after the notice closed.
    answerer_->Expect([this, &writtenWhileOpen](QWidget *box) {
        // A crash now, the notice still open, must not lose the win: it is on disk.
        writtenWhileOpen = QTest::qWaitFor([this] { return Stored(SettingsFile(), "Form1", "Cgagne") == 1; }, 5000);
        Accept(box);
    });
    Click(*f, 6);
    Click(*f, 12);
    Settle(*answerer_);
    QVERIFY(writtenWhileOpen);
    QCOMPARE(Stored(SettingsFile(), "nCardArray", "carte6"), 0);
    // The file started with one win at level 2. A value of 2 shows that the win was counted once.
    QCOMPARE(Stored(SettingsFile(), "Statistiques", "Gagnees2"), 2);
}

void TestSettingsStartup::automaticSaveOffAfterALevel1Game()
{
    {
        auto f = Start();
        f->BTnouvelle->click();
        QCOMPARE(int(f->Board().PartieGG), 1);
    }
    const QString path = SettingsFile();
    QCOMPARE(Stored(path, "Form1", "PartieGG"), 1);
    // The level is written even with the automatic save off, but none of the board sections is.
    // The next start thus reads a level-1 flag with no game to go with it.
    QCOMPARE(Stored(path, "Form1", "SauvAuto"), 0);
    for (const char *section : {"vSolution", "nSolution", "sCarteLibre", "sCVisible", "nCardArray"})
        QVERIFY2(!Sections(path).contains(section), section);

    {
        auto f = Start();
        // PartieGG was read; the level-2 deal then cleared it, and the button and the
        // menu items follow it, before the menu opens as after.
        QCOMPARE(int(f->Board().PartieGG), 0);
        QVERIFY(!f->Solution1->isEnabled());
        QVERIFY(!f->Button1->isEnabled());
        emit f->MnuOptions->aboutToShow();
        QVERIFY(!f->Solution1->isEnabled());
        QVERIFY(!f->MnuRejouer->isEnabled());
        for (int s = 1; s <= SlotCount; ++s)
            QVERIFY(f->SpriteVisible(s));
    }
    QCOMPARE(Stored(path, "Form1", "PartieGG"), 0);
}

void TestSettingsStartup::automaticSaveWithoutBoardSections()
{
    // The automatic save is on but there is no board to read. The missing cards read as 0 and no
    // new deal replaces them, so the table opens empty, with the same sad face and sound as a
    // restored won game.
    QVERIFY(WriteBytes(SettingsFile(), "[Form1]\nSauvAuto=1\n"));
    auto f = Start();
    QVERIFY(f->SauvAuto->isChecked());
    for (int s = 1; s <= SlotCount; ++s) {
        QCOMPARE(f->Board().nCardArray[s], 0);
        QVERIFY2(!f->SpriteVisible(s), qPrintable(QString::number(s)));
    }
    QCOMPARE(f->tete->PictureId(), SadFacePicture);
    QCOMPARE(Log, QStringList{"sound 7"});
    QVERIFY(!f->Button1->isEnabled());
}

void TestSettingsStartup::storedValuesAsRead_data()
{
    QTest::addColumn<QByteArray>("form1");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("automaticSave");
    // 0x20 is 32 and 0X10 is 16; the prefix is accepted in either case.
    QTest::newRow("left in hexadecimal") << QByteArray("Gauche=0x20\nHaut=0X10\n") << QPoint(32, 16) << true << false;
    QTest::newRow("flag stored as 2 is on") << QByteArray("MnuSon=2\n") << QPoint(0, 0) << true << false;
    // 256 is off although it is not 0, while 2 is on. This fits a flag kept in one byte: the low
    // byte of 256 is 0.
    QTest::newRow("flag stored as 256 is off") << QByteArray("MnuSon=256\n") << QPoint(0, 0) << false << false;
    QTest::newRow("flag stored as 0 is off") << QByteArray("MnuSon=0\n") << QPoint(0, 0) << false << false;
    // A value with trailing text is refused as a whole: "12px" gives the default 0, not 12.
    QTest::newRow("not a number reads as the default")
        << QByteArray("MnuSon=oui\nGauche=12px\n") << QPoint(0, 0) << true << false;
    QTest::newRow("automatic save stored as 256 is off")
        << QByteArray("SauvAuto=256\n") << QPoint(0, 0) << true << false;
    QTest::newRow("names in any case, spaces ignored")
        << QByteArray("  gauche = 40 \nHAUT=30\nmnuson = 0\n") << QPoint(40, 30) << false << false;
}

void TestSettingsStartup::storedValuesAsRead()
{
    QFETCH(QByteArray, form1);
    QFETCH(QPoint, place);
    QFETCH(bool, sound);
    QFETCH(bool, automaticSave);
    QVERIFY(WriteBytes(SettingsFile(), "[Form1]\n" + form1));
    auto f = Start();
    QCOMPARE(f->OuterBounds().topLeft(), place);
    QCOMPARE(f->OuterBounds().size(), QSize(800, 570));
    QCOMPARE(f->MnuSon->isChecked(), sound);
    QCOMPARE(f->SauvAuto->isChecked(), automaticSave);
    // Destroying the window is what writes the file, so the checks below must come after this
    // line.
    f.reset();
    // Written back as read: flags as 0 or 1, the place in decimal.
    QCOMPARE(Stored(SettingsFile(), "Form1", "MnuSon"), sound ? 1 : 0);
    QCOMPARE(Stored(SettingsFile(), "Form1", "Gauche"), place.x());
    QFile file(SettingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Lower-cased first, so that a prefix written as 0X would be found as well.
    QVERIFY(!file.readAll().toLower().contains("0x"));
}

void TestSettingsStartup::boundsAtExit_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("normal") << int(Qt::WindowNoState);
    QTest::newRow("maximised: the restored bounds") << int(Qt::WindowMaximized);
    QTest::newRow("minimised: the restored bounds") << int(Qt::WindowMinimized);
}

void TestSettingsStartup::boundsAtExit()
{
    QFETCH(int, state);
    {
        auto f = Start();
        f->SetOuterBounds(QRect(50, 40, 700, 500));
        QCOMPARE(f->OuterBounds(), QRect(50, 40, 700, 500));
        f->setWindowState(Qt::WindowState(state));
        // The window system may apply the state later. Closing the window before then would test
        // the normal state under another row's name.
        QTRY_COMPARE(int(f->windowState()), state);
    }
    const QString path = SettingsFile();
    // In all three rows the file must hold the bounds set before the state changed, not those of
    // the maximised or minimised window.
    QCOMPARE(QRect(Stored(path, "Form1", "Gauche"), Stored(path, "Form1", "Haut"), Stored(path, "Form1", "Largeur"),
                   Stored(path, "Form1", "Hauteur")),
             QRect(50, 40, 700, 500));
    // And the next start opens there.
    auto f = Start();
    QCOMPARE(f->OuterBounds(), QRect(50, 40, 700, 500));
}

void TestSettingsStartup::refusedWriteAtExit()
{
    // A settings file that cannot be created: its folder is a plain file.
    QVERIFY(WriteBytes(dir_->filePath("bloc"), "pas un dossier"));
    const QString path = dir_->filePath("bloc/vellomar.ini");
    settingsPath_ = path;
    // Declared before the windows so that it is destroyed after them, even if a check fails and
    // leaves the function early.
    SettingsSession session(path); // the one main makes, shared by the three windows
    auto f = Start(&session);
    auto solution = std::make_unique<TForm3>(f->Board(), session);
    auto delay = std::make_unique<TTemporise>(session);
    QVERIFY(!f->SauvAuto->isChecked()); // nothing to read: the defaults
    f->SauvAuto->setChecked(true);
    Log.clear();
    // One answer for one error. The two dialogs close first and must say nothing, which the empty
    // log below confirms; the failed write is reported when the main window goes.
    answerer_->Expect(Accept);
    // The three windows leave in the program's order; the one write, and its one error, come with the last.
    delay.reset();
    solution.reset();
    QCOMPARE(Log, QStringList());
    f.reset(); // the error is shown, and the window goes on being destroyed
    QCOMPARE(Log, QStringList{QStringLiteral("box Vellomar|Ne peut écrire dans ") + path + "."});
    QVERIFY(!QFileInfo::exists(path));
}

// The window of that kind given those bounds as they were applied before any bounding:
// what sensible or partly off-screen bounds must still give.
QRect TestSettingsStartup::AsToday(const QString &window, const QRect &bounds)
{
    // The twin windows use a file of their own that does not exist yet, so they start from the
    // defaults and do not overwrite the settings file under test.
    const QString other = dir_->filePath(QStringLiteral("jumeau.ini"));
    TForm1 table(sounds_.SeamsFor(&clock_, &random_, other));
    TForm3 solution(table.Board(), other);
    TTemporise delay(other);
    QWidget *w = window == "Form1" ? static_cast<QWidget *>(&table)
        : window == "Form3"        ? static_cast<QWidget *>(&solution)
                                   : static_cast<QWidget *>(&delay);
    // The bounds are set while the window is hidden and it is shown afterwards, so that they apply
    // on showing, as stored bounds do at a start.
    w->hide();
    if (window == "Form1")
        table.SetOuterBounds(bounds);
    else if (window == "Form3")
        solution.SetOuterBounds(bounds);
    else
        delay.move(bounds.topLeft());
    w->show();
    // An empty rectangle reports the failure, as it cannot equal the bounds of a window that is
    // shown.
    if (!QTest::qWaitForWindowExposed(w))
        return {};
    QCoreApplication::processEvents();
    return window == "Form1" ? table.OuterBounds() : window == "Form3" ? solution.OuterBounds() : delay.OuterBounds();
}

void TestSettingsStartup::storedGeometry_data()
{
    QTest::addColumn<QString>("window");
    // As the file holds them (kept apart: a QRect of such values would itself overflow).
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("asRead"); // sensible or partly off screen: the window takes them as they are
    // The largest int makes a plain left + width overflow: 1 + 2147483647 does not fit. The
    // smallest is spelled -2147483647 - 1 below because 2147483648 by itself is not an int
    // literal.
    const int big = INT_MAX;
    struct Case {
        const char *name;
        int left, top, width, height;
        bool asRead;
    };
    const Case cases[] = {
        {"as designed", 0, 0, 800, 570, true},
        {"sensible", 50, 40, 600, 400, true},
        {"partly off screen, negative place", -200, -50, 400, 300, true},
        {"partly off screen, right and bottom", 700, 500, 400, 300, true},
        {"huge size", 0, 0, 100000, 100000, false},
        {"all four at the largest integer", big, big, big, big, false},
        {"overflowing sum: left 1, width at the largest integer", 1, 1, big, big, false},
        {"negative size", 10, 10, -500, -2147483647 - 1, false},
        {"zero size", 10, 10, 0, 0, false},
        {"off every screen, far left and up", -2147483647 - 1, -2147483647 - 1, 300, 200, false},
        {"off every screen, right", 5000, 100, 300, 200, false},
        {"off every screen, below", 100, 3000, 300, 200, false},
    };
    // Each of the twelve cases is run for each of the three windows, which makes 36 rows.
    for (const char *window : {"Form1", "Form3", "Temporise"})
        for (const Case &c : cases)
            QTest::addRow("%s, %s", window, c.name)
                << QString::fromLatin1(window) << c.left << c.top << c.width << c.height << c.asRead;
}

void TestSettingsStartup::storedGeometry()
{
    QFETCH(QString, window);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, asRead);
    // The limits come from the screen the test runs on. The rows expect one wider than the
    // sensible sizes and narrower than 5000.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(WriteBytes(SettingsFile(),
                       QStringLiteral("[%1]\nGauche=%2\nHaut=%3\nLargeur=%4\nHauteur=%5\n")
                           .arg(window)
                           .arg(left)
                           .arg(top)
                           .arg(width)
                           .arg(height)
                           .toLatin1()));
    QRect shown;
    {
        auto f = Start();
        auto solution = std::make_unique<TForm3>(f->Board(), f->SettingsPath());
        auto delay = std::make_unique<TTemporise>(f->SettingsPath());
        QWidget *w = window == "Form1" ? static_cast<QWidget *>(f.get())
            : window == "Form3"        ? static_cast<QWidget *>(solution.get())
                                       : static_cast<QWidget *>(delay.get());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        shown = window == "Form1" ? f->OuterBounds()
            : window == "Form3"   ? solution->OuterBounds()
                                  : delay->OuterBounds();
        // Its size is fixed: only the place of the delay dialog is read.
        QCOMPARE(delay->size(), QSize(317, 160));
        // Sensible bounds are compared with a twin window rather than with the numbers in the
        // file, since the window system, the frame or a minimum size may alter them. For the delay
        // dialog the twin takes just the place.
        if (asRead)
            QCOMPARE(shown, AsToday(window, QRect(left, top, width, height)));
        // On the screen, and no larger than it.
        QVERIFY2(
            shown.intersects(screen),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QVERIFY(shown.width() <= screen.width() && shown.height() <= screen.height());
        QVERIFY(shown.width() >= 1 && shown.height() >= 1);
        // A stored width of 100000 or the largest int must come out as exactly the screen's width.
        // The delay dialog is left out because its size is not read from the file.
        if (!asRead && window != "Temporise" && width >= screen.width())
            QCOMPARE(shown.width(), screen.width());
        // A window put back on the screen lies on it: whole, but for the delay dialog's frame (unknown before it shows).
        if (!asRead && width > 0 && width < screen.width() && height > 0 && height < screen.height())
            QVERIFY2(window == "Temporise" ? screen.contains(shown.topLeft()) : screen.contains(shown),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(shown.width())
                                    .arg(shown.height())));
    }
    // What is written back is the window as it was.
    const QString path = SettingsFile();
    // The file must now hold the corrected bounds, so a bad value does not survive the first
    // start. The delay dialog is checked for its place alone.
    QCOMPARE(Stored(path, window, "Gauche"), shown.x());
    QCOMPARE(Stored(path, window, "Haut"), shown.y());
    if (window != "Temporise") {
        QCOMPARE(Stored(path, window, "Largeur"), shown.width());
        QCOMPARE(Stored(path, window, "Hauteur"), shown.height());
    }
}

void TestSettingsStartup::hugeSettingsFileLeftAlone()
{
    // 50 MB: a real beginning, then nothing.
    const QByteArray head("[Form1]\nSauvAuto=1\nGauche=40\nHaut=30\nMnuSon=0\n");
    const qint64 size = qint64(50) * 1000 * 1000;
    // The head holds valid settings that differ from the defaults. If the window read even the
    // beginning of the file, the checks on the defaults below would fail.
    QVERIFY(WriteSparse(SettingsFile(), head, size));
    const QDateTime stamp = QFileInfo(SettingsFile()).lastModified();
    // One answer is queued although three windows use the same file: the notice must appear once,
    // not once for each window.
    answerer_->Expect(Accept);
    {
        auto f = Start();
        TForm3 solution(f->Board(), f->SettingsPath());
        TTemporise delay(f->SettingsPath());
        Settle(*answerer_);
        QCOMPARE(Log.filter(QStringLiteral("box ")),
                 QStringList{"box Information|Le fichier " + AsciiLower(SettingsFile())
                             + " est trop volumineux pour être lu."});
        // The defaults: a new level-2 game at the design place, sound on.
        QVERIFY(!f->SauvAuto->isChecked());
        QVERIFY(f->MnuSon->isChecked());
        QCOMPARE(f->OuterBounds(), QRect(0, 0, 800, 570));
        for (int s = 1; s <= SlotCount; ++s)
            QVERIFY(f->SpriteVisible(s));
        // Turned on so that closing the windows has a changed setting and a board to save. An
        // untouched file then shows that saving was held back, not that there was nothing to
        // write.
        f->SauvAuto->setChecked(true);
    }
    // Not written at exit, and nothing more said.
    QCOMPARE(Log.filter(QStringLiteral("box ")).size(), 1);
    // Size, modification time and first bytes are each checked, since a rewrite could keep one of
    // them unchanged.
    QCOMPARE(QFileInfo(SettingsFile()).size(), size);
    QCOMPARE(QFileInfo(SettingsFile()).lastModified(), stamp);
    QFile f(SettingsFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(head.size()), head);
}

// Supplies main. The class is declared in a .cpp file, so the moc output has to be included after
// it for its slots to be found and run.
QTEST_MAIN(TestSettingsStartup)
#include "tst_settings_startup.moc"
