// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics as the main window counts them: from the player's clicks, the
// replay, new deals, and a game brought back at start; kept in the settings file.
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include "solver/Hint.h"
#include "windows/StatisticsWindow.h"
#include "windows/TForm1.h"
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "support/Boards.h"
#include "support/FileDialogs.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/ModalSettle.h"
#include "support/SettingsFiles.h"
#include "support/TableClicks.h"
#include "support/TestClock.h"

namespace {

const QString WonNotice = QStringLiteral("box Information|Bravo, vous avez gagné !");

QString Stored(const QString &path, const char *key)
{
    return IniFile(path).ReadString(QStringLiteral("Statistiques"), QLatin1String(key), QStringLiteral("<absent>"));
}

} // namespace

class TestStatisticsTable : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void untouchedGameLeavesTheFileAsItWas();
    void lastPairWinsTheGame_data();
    void lastPairWinsTheGame();
    void newDealAfterAPairIsALoss();
    void replayWinIsSolvedByTheReplay();
    void hintThenWinIsHelped();
    void openedGameIsANewGameOfItsLevel();
    void windowFromTheOptionsMenu();

private:
    // A settings file with automatic save on and a level-2 board holding only the
    // tableau cards given (each free, at the bottom of its column), the reserve full;
    // `inPlay` says the game already counts as played.
    void WriteBoard(std::initializer_list<std::pair<int, CardCode>> tableau, bool inPlay);
    std::unique_ptr<TForm1> Start();
    QString SettingsFile() const { return dir_->filePath(QStringLiteral("vellomar.ini")); }

    SilentSounds sounds_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ModalAnswerer> answerer_;
    TestClock clock_;
    ScriptedRandom random_{{}, 7};
};

void TestStatisticsTable::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    answerer_ = std::make_unique<ModalAnswerer>();
    Log.clear();
}

void TestStatisticsTable::cleanup()
{
    QCOMPARE(answerer_->Pending(), 0);
    answerer_.reset();
}

void TestStatisticsTable::WriteBoard(std::initializer_list<std::pair<int, CardCode>> tableau, bool inPlay)
{
    BoardState b;
    for (int s = FirstReserveSlot; s <= SlotCount; ++s) {
        b.nCardArray[s] = 40 + s - FirstReserveSlot; // the ace to the four of spades
        b.sCarteLibre[s] = 1;
        b.sCVisible[s] = 1;
    }
    for (const auto &[slot, code] : tableau) {
        b.nCardArray[slot] = code;
        b.sCarteLibre[slot] = 1;
        b.sCVisible[slot] = 1;
    }
    SaveUndoCopy(b);
    MainWindowSettings s;
    s.sauvAuto = true;
    if (inPlay) {
        s.statistics.NewGame(2);
        s.statistics.PairRemoved();
    }
    QVERIFY(SaveMainSettings(SettingsFile(), s, b, nullptr));
}

std::unique_ptr<TForm1> TestStatisticsTable::Start()
{
    TableSeams seams = SeamsFor(&clock_, &random_, SettingsFile());
    sounds_.Into(seams);
    auto f = std::make_unique<TForm1>(seams);
    if (!QTest::qWaitForWindowExposed(f.get()))
        qWarning("main window not exposed");
    return f;
}

void TestStatisticsTable::untouchedGameLeavesTheFileAsItWas()
{
    Start().reset();
    QVERIFY(QFileInfo::exists(SettingsFile()));
    QVERIFY(!ReadBytes(SettingsFile()).contains("Statistiques"));
}

void TestStatisticsTable::lastPairWinsTheGame_data()
{
    QTest::addColumn<bool>("inPlay");
    QTest::newRow("a game brought back in play") << true;
    QTest::newRow("an untouched game brought back") << false;
}

void TestStatisticsTable::lastPairWinsTheGame()
{
    QFETCH(bool, inPlay);
    // The ace of clubs and the ace of diamonds, the last two cards of the tableau.
    WriteBoard({{6, 1}, {12, 14}}, inPlay);
    {
        auto f = Start();
        answerer_->Expect(Accept);
        Click(*f, 6);
        Click(*f, 12);
        Settle(*answerer_);
        QCOMPARE(Log.filter(QStringLiteral("box")), QStringList{WonNotice});
        const LevelStatistics &two = f->Played().Statistics().Level(2);
        QCOMPARE(two.played, 1);
        QCOMPARE(two.won, 1);
        QCOMPARE(two.streak, 1);
        QCOMPARE(QString::fromStdString(two.lastResults), QStringLiteral("G"));
    }
    QCOMPARE(Stored(SettingsFile(), "Jouees2"), QStringLiteral("1"));
    QCOMPARE(Stored(SettingsFile(), "Gagnees2"), QStringLiteral("1"));
    QCOMPARE(Stored(SettingsFile(), "Serie2"), QStringLiteral("1"));
    QCOMPARE(Stored(SettingsFile(), "PartieEnCours"), QStringLiteral("2"));
}

void TestStatisticsTable::newDealAfterAPairIsALoss()
{
    WriteBoard({{6, 1}, {12, 14}, {18, 2}, {24, 28}}, false);
    {
        auto f = Start();
        Click(*f, 6);
        Click(*f, 12);
        QCOMPARE(f->Played().Statistics().Level(2).played, 1);
        f->Button2->click();
        const LevelStatistics &two = f->Played().Statistics().Level(2);
        QCOMPARE(two.played, 1);
        QCOMPARE(two.won, 0);
        QCOMPARE(QString::fromStdString(two.lastResults), QStringLiteral("P"));
        // The new deal is untouched: another deal does not count it.
        f->Button2->click();
        QCOMPARE(f->Played().Statistics().Level(2).played, 1);
    }
    QCOMPARE(Stored(SettingsFile(), "Jouees2"), QStringLiteral("1"));
    QCOMPARE(Stored(SettingsFile(), "Dernieres2"), QStringLiteral("P"));
    QCOMPARE(Stored(SettingsFile(), "PartieEnCours"), QStringLiteral("0"));
}

void TestStatisticsTable::replayWinIsSolvedByTheReplay()
{
    auto f = Start();
    f->BTnouvelle->click();
    PlayPair(*f, PairCount(f->Board())); // the player's first pair: the game is played
    answerer_->Expect(Accept);
    f->ReplaySolution();
    Settle(*answerer_);
    QCOMPARE(Log.filter(QStringLiteral("box")), QStringList{WonNotice});
    const LevelStatistics &one = f->Played().Statistics().Level(1);
    QCOMPARE(one.played, 1);
    QCOMPARE(one.won, 0);
    QCOMPARE(one.solved, 1);
    QCOMPARE(QString::fromStdString(one.lastResults), QStringLiteral("R"));
}

void TestStatisticsTable::hintThenWinIsHelped()
{
    WriteBoard({{6, 1}, {12, 14}}, false);
    auto f = Start();
    clock_.waits.clear();
    f->MnuIndice->trigger();
    // The player sees the hint's pair before playing it.
    QTRY_COMPARE(clock_.waits, std::vector<int>{HintShowMs});
    answerer_->Expect(Accept);
    Click(*f, 6);
    Click(*f, 12);
    Settle(*answerer_);
    QCOMPARE(Log.filter(QStringLiteral("box")), QStringList{WonNotice});
    const LevelStatistics &two = f->Played().Statistics().Level(2);
    QCOMPARE(two.won, 1);
    QCOMPARE(two.helped, 1);
    QCOMPARE(QString::fromStdString(two.lastResults), QStringLiteral("A"));
}

// A saved game opened over one in play: that one is lost, and the opened one is a
// new game of the level its file says (1: it carries a solution).
void TestStatisticsTable::openedGameIsANewGameOfItsLevel()
{
    WriteBoard({{6, 1}, {12, 14}, {18, 2}, {24, 28}}, false);
    auto f = Start();
    Click(*f, 18);
    Click(*f, 24);
    BoardState level1 = HandDealtLevel1Board();
    const QString saved = dir_->filePath(QStringLiteral("niveau1.vlm"));
    QVERIFY(WriteGameFile(saved, level1, nullptr));
    f->OpenGameFile(saved);
    QCOMPARE(QString::fromStdString(f->Played().Statistics().Level(2).lastResults), QStringLiteral("P"));
    QCOMPARE(f->Played().Statistics().Current().level, 1);
    PlayPair(*f, PairCount(f->Board()));
    QCOMPARE(f->Played().Statistics().Level(1).played, 1);
}

void TestStatisticsTable::windowFromTheOptionsMenu()
{
    WriteBoard({{6, 1}, {12, 14}}, true);
    {
        auto f = Start();
        QString played;
        answerer_->Expect([&played](QWidget *w) {
            auto *window = qobject_cast<StatisticsWindow *>(w);
            played = window->Figures[1][0]->text();
            window->move(120, 90);
            window->CloseButton->click();
        });
        f->MnuStatistiques->trigger();
        Settle(*answerer_);
        QCOMPARE(Log, QStringList{"dialog Statistiques"});
        QCOMPARE(played, QStringLiteral("1"));
    }
    // Its place is kept with the other windows'.
    QCOMPARE(IniFile(SettingsFile()).ReadInteger(QStringLiteral("FormStatistiques"), QStringLiteral("Gauche"), -1),
             120);
    QCOMPARE(IniFile(SettingsFile()).ReadInteger(QStringLiteral("FormStatistiques"), QStringLiteral("Haut"), -1), 90);
}

QTEST_MAIN(TestStatisticsTable)
#include "tst_statistics_table.moc"
