// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver in the real main window: the solution line through a game, the hint,
// the two switches and their settings, the items during a replay, the worker.
#include "language/Translated.h"
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include "solver/Hint.h"
#include "support/Boards.h"
#include "support/FileDialogs.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/SettingsFiles.h"
#include "support/SolverBoards.h"
#include "support/TableClicks.h"
#include "support/TableWindows.h"
#include "support/TestClock.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "windows/SolverStatus.h"
#include "windows/TForm1.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/dial.h"
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <climits>
#include <memory>

namespace {

const QString Winnable = QStringLiteral("Cette partie peut encore être gagnée.");
const QString UndoWins = QStringLiteral("Plus de solution : annulez le dernier coup.");
const QString NoSolution = QStringLiteral("Plus aucune solution.");
const QString Won = QStringLiteral("Partie gagnée.");
const QString Analysing = QStringLiteral("Analyse…");
const QString WonNotice = QStringLiteral("box Information|Bravo, vous avez gagné !");

// Col. 1: ace of spades under the ace of clubs (slots 1, 2); the aces of diamonds
// (7) and hearts (13) alone. Pairing 7 with 13 leaves the ace of spades covered.
const QString ThreeAces = QStringLiteral("40 1 | 14 | 27");
// All four aces in column 1: lost from the start, with a pair of twos to play (7, 13).
const QString AcesInOneColumn = QStringLiteral("1 14 27 40 | 2 | 15");

// The verdict's line for the table as it stands, by the solver alone.
QString Expected(const TForm1 &f)
{
    if (f.Board().Cgagne)
        return Won;
    const AnalysisRequest request = f.Played().AnalysisWanted();
    const Verdict now = Solve(request.now).verdict;
    std::optional<Verdict> before;
    if (request.beforeLastMove)
        before = Solve(*request.beforeLastMove).verdict;
    return Translated(StatusText(StatusOf(now, before)));
}

} // namespace

class TestSolverWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void lineInTheGreenBand();
    void menuItems();
    void lineFollowsTheGame();
    void lineForDealsResetsAndOpenedGames();
    void noSolutionAtAll();
    void hintShowsAWinningPair();
    void hintWhenNothingWins_data();
    void hintWhenNothingWins();
    void hintRefusedInAWonGame();
    void itemsDuringTheReplay();
    void switchesKeptInTheSettings();
    void winnableDealsOnly();
    void workerTakesLongSearches();
    void newerPositionCancelsTheSearch();
    void hintWaitsForTheWorker();
    void wayBackWaitsForTheWorker();
    void itemsFollowWhatTheGameCanDo();

private:
    // The windows on the board of the settings file: a board as text, put there with
    // the automatic save on; none: a plain settings file (or none) and a level-2 deal.
    void Start(const QString &board = {}, const QByteArray &settings = {});
    QString SettingsFile() const { return t_.SettingsFile(); }
    QString Line() const { return w_->form1.Indicateur()->Line()->text(); }

    TableWindows t_{5};
    std::unique_ptr<QTemporaryDir> &dir_ = t_.dir;
    std::unique_ptr<ModalAnswerer> &answerer_ = t_.answerer;
    std::unique_ptr<Windows> &w_ = t_.w;
    TestClock &clock_ = t_.clock;
    ScriptedRandom &random_ = t_.random;
};

void TestSolverWindow::init() { t_.Init(); }

void TestSolverWindow::cleanup() { t_.Cleanup(); }

void TestSolverWindow::Start(const QString &board, const QByteArray &settings)
{
    if (!settings.isEmpty())
        QVERIFY(WriteBytes(SettingsFile(), settings));
    if (!board.isEmpty()) {
        RecordingPort port;
        const BoardState b = BoardFromText(board.toStdString());
        MainWindowSettings s;
        s.sauvAuto = true;
        QVERIFY(SaveMainSettings(SettingsFile(), s, b, nullptr));
    }
    t_.Open();
}

// A line of text under the buttons, readable and over no other control.
void TestSolverWindow::lineInTheGreenBand()
{
    Start();
    TForm1 &f = w_->form1;
    QLabel *line = f.Indicateur()->Line();
    QCOMPARE(line->parentWidget(), f.TableArea());
    QCOMPARE(line->objectName(), QStringLiteral("IndicateurSolution"));
    QCOMPARE(line->accessibleName(), QStringLiteral("Indicateur de solution"));
    QVERIFY(line->isVisible());
    QVERIFY(f.TableArea()->rect().contains(line->geometry()));
    QVERIFY(line->geometry().top() >= 420 + 25);
    for (QWidget *other : f.TableArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != line && other->isVisible())
            QVERIFY2(!other->geometry().intersects(line->geometry()), qPrintable(other->objectName()));
    QVERIFY(line->fontMetrics().horizontalAdvance(UndoWins) <= line->width());
    QVERIFY(line->fontMetrics().height() <= line->height());
}

void TestSolverWindow::menuItems()
{
    Start();
    TForm1 &f = w_->form1;
    QCOMPARE(f.MnuIndicateur->text(), QStringLiteral("Indi&cateur de solution"));
    QCOMPARE(f.MnuIndice->text(), QStringLiteral("&Indice"));
    QCOMPARE(f.MnuGagnables->text(), QStringLiteral("&Donnes gagnables seulement"));
    QCOMPARE(f.MnuIndice->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    QVERIFY(f.MnuIndicateur->isCheckable() && f.MnuIndicateur->isChecked());
    QVERIFY(f.MnuGagnables->isCheckable() && !f.MnuGagnables->isChecked());
    QVERIFY(!f.MnuIndice->isCheckable());
    // Each item of the Options menu keeps an access key of its own.
    QStringList keys;
    for (QAction *a : f.MnuOptions->actions()) {
        if (a->isSeparator())
            continue;
        QVERIFY(f.MnuOptions->actions().contains(a));
        const qsizetype amp = a->text().indexOf(u'&');
        QVERIFY2(amp >= 0, qPrintable(a->text()));
        const QString key = a->text().mid(amp + 1, 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(a->text()));
        keys << key;
    }
    for (QAction *a : {f.MnuIndicateur, f.MnuIndice, f.MnuGagnables})
        QVERIFY(f.MnuOptions->actions().contains(a));
}

// Restored at start, a wrong pair, the undo, the right pairs and the win.
void TestSolverWindow::lineFollowsTheGame()
{
    Start(ThreeAces);
    TForm1 &f = w_->form1;
    QCOMPARE(Line(), Winnable);
    Click(f, 7);
    QCOMPARE(Line(), Winnable); // a selection changes nothing
    Click(f, 13);
    QCOMPARE(Line(), UndoWins);
    f.BTannul->click();
    QCOMPARE(Line(), Winnable);
    Click(f, 2);
    Click(f, 7);
    QCOMPARE(Line(), Winnable);
    QString lineAtNotice;
    answerer_->Expect([&](QWidget *w) {
        lineAtNotice = Line();
        Accept(w);
    });
    Click(f, 1);
    Click(f, 13);
    t_.Settle();
    QCOMPARE(Log, QStringList{WonNotice});
    QCOMPARE(lineAtNotice, Won);
    QCOMPARE(Line(), Won);
}

void TestSolverWindow::lineForDealsResetsAndOpenedGames()
{
    Start();
    TForm1 &f = w_->form1;
    // Level-2 deals, each told at once.
    for (int i = 0; i < 8; ++i) {
        f.Button2->click();
        QCOMPARE(Line(), Expected(f));
    }
    // A level-1 deal, a pair, the reset to the deal.
    f.BTnouvelle->click();
    QCOMPARE(Line(), Winnable);
    PlayPair(f, PairCount(f.Board()));
    QCOMPARE(Line(), Winnable);
    f.Button1->click();
    QCOMPARE(Line(), Winnable);
    QVERIFY(f.Board().LastMove == (std::array<std::int32_t, 2>{0, 0}));
    // An opened game.
    RecordingPort port;
    BoardState lost = BoardFromText(AcesInOneColumn.toStdString());
    const QString path = dir_->filePath(QStringLiteral("perdue.vlm"));
    QVERIFY(WriteGameFile(path, lost, nullptr));
    answerer_->Expect(Choose(path));
    f.Ouvrir1->trigger();
    t_.Settle();
    QCOMPARE(Line(), NoSolution);
}

void TestSolverWindow::noSolutionAtAll()
{
    Start(AcesInOneColumn);
    TForm1 &f = w_->form1;
    QCOMPARE(Line(), NoSolution);
    Click(f, 7);
    Click(f, 13);
    QVERIFY(f.Board().LastMove[0] != 0);
    QCOMPARE(Line(), NoSolution); // the undo would not help
}

void TestSolverWindow::hintShowsAWinningPair()
{
    Start(QStringLiteral("2 1 | 14 | 15 ; 27 0 0 0"));
    TForm1 &f = w_->form1;
    Click(f, 13); // the two of diamonds selected: it stays so
    const BoardState before = f.Board();
    QStringList during;
    clock_.onWait = [&](int) {
        for (int s = 1; s <= SlotCount; ++s)
            if (f.Sprite(s)->Inverted())
                during << QString::number(s);
    };
    QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(clock_.waits, std::vector<int>{HintShowMs});
    QCOMPARE(during, (QStringList{"2", "7", "13"}));
    QVERIFY(SameGame(f.Board(), before));
    QVERIFY(!f.Sprite(2)->Inverted());
    QVERIFY(!f.Sprite(7)->Inverted());
    QVERIFY(f.Sprite(13)->Inverted());
    QCOMPARE(f.Sprite(2)->PictureId(), 1);
    t_.Settle();
    QCOMPARE(Log, QStringList());
}

void TestSolverWindow::hintWhenNothingWins_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("notice");
    QTest::newRow("the undo would win") << ThreeAces
                                        << "box Information|Aucune paire ne permet plus de gagner.\r\n"
                                           "Annulez le dernier coup.";
    QTest::newRow("nothing wins") << AcesInOneColumn
                                  << "box Information|Aucune paire ne permet plus de gagner cette partie.";
}

void TestSolverWindow::hintWhenNothingWins()
{
    QFETCH(QString, board);
    QFETCH(QString, notice);
    Start(board);
    TForm1 &f = w_->form1;
    Click(f, 7);
    Click(f, 13);
    const BoardState before = f.Board();
    answerer_->Expect(Accept);
    f.MnuIndice->trigger();
    t_.Settle();
    t_.Settle();
    QCOMPARE(Log, QStringList{notice});
    QVERIFY(clock_.waits.empty());
    QVERIFY(SameGame(f.Board(), before));
}

void TestSolverWindow::hintRefusedInAWonGame()
{
    Start(QStringLiteral("1 | 14"));
    TForm1 &f = w_->form1;
    answerer_->Expect(Accept);
    Click(f, 1);
    Click(f, 7);
    QCOMPARE(Line(), Won);
    t_.Settle();
    Log.clear();
    QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier);
    f.MnuIndice->trigger();
    t_.Settle();
    QVERIFY(clock_.waits.empty());
    t_.Settle();
    QCOMPARE(Log, QStringList());
}

// The replay disables the Options menu with its items and their keys, the solver's included.
void TestSolverWindow::itemsDuringTheReplay()
{
    Start();
    TForm1 &f = w_->form1;
    f.BTnouvelle->click();
    QList<bool> enabledDuring;
    int hintWaits = 0;
    clock_.onWait = [&](int ms) {
        if (ms == HintShowMs)
            ++hintWaits;
        if (clock_.waits.size() != 2)
            return;
        for (QAction *a : {f.MnuIndicateur, f.MnuIndice, f.MnuGagnables})
            enabledDuring << a->isEnabled();
        QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier);
        f.MnuIndiceClick(); // and the command itself refuses
    };
    answerer_->Expect([this](QWidget *w) {
        w_->temporise.SetPosition(2);
        w_->temporise.Button1->click();
        (void)w;
    });
    answerer_->Expect(Accept);
    f.MnuRejouer->trigger();
    t_.Settle();
    QCOMPARE(enabledDuring, (QList<bool>{false, false, false}));
    QCOMPARE(hintWaits, 0);
    QCOMPARE(Line(), Won);
    for (QAction *a : {f.MnuIndicateur, f.MnuGagnables})
        QVERIFY(a->isEnabled());
    QVERIFY(!f.MnuIndice->isEnabled()); // the game is won: no hint to give
}

void TestSolverWindow::switchesKeptInTheSettings()
{
    Start({}, QByteArray("[Form1]\nAutre=5\n[Perso]\nx=1\n"));
    TForm1 &f = w_->form1;
    f.MnuIndicateur->trigger();
    QVERIFY(!f.MnuIndicateur->isChecked());
    QVERIFY(!f.Indicateur()->Line()->isVisible());
    f.MnuGagnables->trigger();
    w_.reset();
    IniFile ini(SettingsFile());
    QCOMPARE(ini.ReadInteger("Form1", "IndicateurSolution", INT_MIN), 0);
    QCOMPARE(ini.ReadInteger("Form1", "DonnesGagnables", INT_MIN), 1);
    QCOMPARE(ini.ReadInteger("Form1", "Autre", INT_MIN), 5);
    QCOMPARE(ini.ReadInteger("Perso", "x", INT_MIN), 1);

    Start();
    QVERIFY(!w_->form1.MnuIndicateur->isChecked());
    QVERIFY(w_->form1.MnuGagnables->isChecked());
    QVERIFY(!w_->form1.Indicateur()->Line()->isVisible());
    // Shown again, the line is up to date at once.
    w_->form1.MnuIndicateur->trigger();
    QVERIFY(w_->form1.Indicateur()->Line()->isVisible());
    QCOMPARE(Line(), Expected(w_->form1));
}

// Every level-2 deal is winnable; some were dealt again on the way (more numbers drawn than deals,
// a number taking two draws).
void TestSolverWindow::winnableDealsOnly()
{
    Start({}, QByteArray("[Form1]\nDonnesGagnables=1\n"));
    TForm1 &f = w_->form1;
    QVERIFY(f.MnuGagnables->isChecked());
    const long drawsBefore = random_.draws;
    for (int i = 0; i < 12; ++i) {
        f.Button2->click();
        QCOMPARE(Solve(PositionFromBoard(f.Board())).verdict, Verdict::Winnable);
        QCOMPARE(Line(), Winnable);
        QCOMPARE(f.tete->PictureId(), HappyFacePicture);
    }
    QVERIFY((random_.draws - drawsBefore) / 2 > 12);
    // No sad face heard for a deal passed over.
    QVERIFY(!Log.contains(QStringLiteral("sound 7")));
}

void TestSolverWindow::workerTakesLongSearches()
{
    Start();
    TForm1 &f = w_->form1;
    f.Indicateur()->SetForegroundBudget(0);
    f.Button2->click();
    QCOMPARE(Line(), Analysing);
    QTRY_VERIFY(!f.Indicateur()->WorkerBusy());
    QCOMPARE(Line(), Expected(f));
}

void TestSolverWindow::newerPositionCancelsTheSearch()
{
    Start();
    TForm1 &f = w_->form1;
    f.Indicateur()->SetForegroundBudget(0);
    for (int i = 0; i < 5; ++i) {
        f.Button2->click();
        QCOMPARE(Line(), Analysing);
    }
    QTRY_VERIFY(!f.Indicateur()->WorkerBusy());
    QTest::qWait(20); // answers of older boards, if any came, change nothing
    QCOMPARE(Line(), Expected(f));
}

void TestSolverWindow::hintWaitsForTheWorker()
{
    // The three aces, with a pair of threes to play first (3 and 19).
    Start(QStringLiteral("40 1 3 | 14 | 27 | 16"));
    TForm1 &f = w_->form1;
    f.Indicateur()->SetForegroundBudget(0);
    // A new board, left to the worker; no event is handled before the hint is asked for.
    f.Image_0Click(f.Sprite(3));
    f.Image_0Click(f.Sprite(19));
    QCOMPARE(Line(), Analysing);
    const BoardState before = f.Board();
    f.MnuIndice->trigger();
    t_.Settle();
    QVERIFY(clock_.waits.empty());
    QTRY_COMPARE(clock_.waits, std::vector<int>{HintShowMs});
    QVERIFY(SameGame(f.Board(), before));
    QCOMPARE(Line(), Winnable);
}

void TestSolverWindow::wayBackWaitsForTheWorker()
{
    // Three aces free (1, 14, 27); taking 14 and 27 frees the twos and leaves the
    // first ace alone over the last: the losing move. The twos taken after it, the
    // undo alone cannot mend it.
    Start(QStringLiteral("40 1 | 2 14 | 15 27"));
    TForm1 &f = w_->form1;
    f.Indicateur()->SetForegroundBudget(0);
    const auto slotOf = [&f](int code) {
        for (int s = 1; s <= SlotCount; ++s)
            if (f.Board().nCardArray[s] == code)
                return s;
        return 0;
    };
    const int fourteen = slotOf(14), twentySeven = slotOf(27), two = slotOf(2), fifteen = slotOf(15);
    QTRY_VERIFY(!f.Indicateur()->WorkerBusy());
    const BoardState before = f.Board();
    f.Image_0Click(f.Sprite(fourteen));
    f.Image_0Click(f.Sprite(twentySeven));
    f.Image_0Click(f.Sprite(two));
    f.Image_0Click(f.Sprite(fifteen));
    QCOMPARE(int(f.Board().nCardArray[two]), 0);
    // Asked at once: the search is the worker's, so the window goes on meanwhile.
    f.MnuRevenir->trigger();
    QCOMPARE(int(f.Board().nCardArray[fourteen]), 0);
    QTRY_COMPARE(f.Board().nCardArray, before.nCardArray);
    QCOMPARE(f.Board().sCarteLibre, before.sCarteLibre);
}

// "Revenir au dernier coup gagnable" only where there is a move to go back before, and
// "Recommencer la donne" only off the deal; the undo keeps the rule it always had.
void TestSolverWindow::itemsFollowWhatTheGameCanDo()
{
    // Taking 14 and 27 loses the game (the undo would mend it); the twos after it, it cannot.
    Start(QStringLiteral("40 1 | 2 14 | 15 27"));
    TForm1 &f = w_->form1;
    const auto slotOf = [&f](int code) {
        for (int s = 1; s <= SlotCount; ++s)
            if (f.Board().nCardArray[s] == code)
                return s;
        return 0;
    };
    const int fourteen = slotOf(14), twentySeven = slotOf(27), two = slotOf(2), fifteen = slotOf(15);
    const auto items = [&f] {
        emit f.MnuOptions->aboutToShow();
        return QList<bool>{f.MnuRevenir->isEnabled(), f.MnuRecommencer->isEnabled(), f.BTannul->isEnabled(),
                           f.Annulerderniercoup1->isEnabled()};
    };
    QCOMPARE(Line(), Winnable);
    QCOMPARE(items(), (QList<bool>{false, false, true, true}));
    Click(f, fourteen);
    Click(f, twentySeven);
    QCOMPARE(Line(), UndoWins);
    QCOMPARE(items(), (QList<bool>{false, true, true, true}));
    Click(f, two);
    Click(f, fifteen);
    QCOMPARE(Line(), NoSolution);
    QCOMPARE(items(), (QList<bool>{true, true, true, true}));
    f.MnuRevenir->trigger();
    QTRY_VERIFY(f.Settled());
    QCOMPARE(Line(), Winnable);
    QCOMPARE(items(), (QList<bool>{false, false, true, true}));

    // The line hidden: opening the menu asks the solver, and the item follows its answer.
    f.MnuIndicateur->trigger();
    QVERIFY(!f.Indicateur()->Shown());
    Click(f, slotOf(1));
    Click(f, fourteen); // the way to the win
    emit f.MnuOptions->aboutToShow();
    QTRY_VERIFY(!f.MnuRevenir->isEnabled());
}

QTEST_MAIN(TestSolverWindow)
#include "tst_solver_window.moc"
