/*
 * Plays scripted games against GameStatistics and checks the figures of each level, both in memory
 * and after a trip through a settings file. A game goes through NewGame, which sets its level,
 * then PairRemoved, which counts it as played at the first pair, then GameWon; a NewGame that
 * comes before the win turns a counted game into a loss. Figures() flattens a level into one
 * string, so a data row can state the whole expected result. Other tests start from sections
 * written by hand, with damaged values or counts at the largest int, or from a saved board, and
 * check what reading makes of them.
 */
#include "persistence/IniFile.h"
#include "persistence/SettingsFile.h"
#include "persistence/StatisticsFile.h"
#include "stats/GameStatistics.h"
#include <QTemporaryDir>
#include <QtTest>
#include <climits>

#include "support/Files.h"
#include "support/SettingsFiles.h"

namespace {

// One level as "played won streak best solved helped results".
QString Figures(const LevelStatistics &s)
{
    // The results come last, so a level with no finished game ends in a space; trimmed() removes
    // it and leaves "0 0 0 0 0 0".
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(s.played)
        .arg(s.won)
        .arg(s.streak)
        .arg(s.bestStreak)
        .arg(s.solved)
        .arg(s.helped)
        .arg(s.lastResults)
        .trimmed();
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before the other tests and skips them if it fails, so they can count on the
    // folder.
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void eventSequences_data();
    void eventSequences();
    void historyKeepsTheLastThirty();
    void clearStartsOver();
    void winPercent_data();
    void winPercent();
    void storedRoundTripKeepsOtherSections();
    void damagedValues_data();
    void damagedValues();
    void countsStopAtTheLargest_data();
    void countsStopAtTheLargest();
    void levelOfAGameBroughtBack_data();
    void levelOfAGameBroughtBack();

private:
    // Writes the statistics into a settings file and reads them back, as an exit
    // and the next start do.
    GameStatistics ThroughFile(const GameStatistics &statistics, const QString &name);
    QTemporaryDir dir_;
};

// Goes through the disk for real: the reading IniFile is a new object on the same path and shares
// nothing with the one that wrote.
GameStatistics TestStatistics::ThroughFile(const GameStatistics &statistics, const QString &name)
{
    const QString path = dir_.filePath(name);
    IniFile out(path);
    WriteStatistics(out, statistics);
    // QVERIFY returns without a value and so cannot be used in a function that returns one; a
    // failed save stops the whole program instead.
    if (!out.Save())
        qFatal("cannot write %s", qPrintable(path));
    return ReadStatistics(IniFile(path));
}

// Events: dN a deal of level N, oN an opened game of level N, p a pair removed,
// w the player empties the tableau, r the replay does, h a hint, s a reset to the
// deal (nothing to count), x an exit and a start that brings the game back.
void TestStatistics::eventSequences_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("level1");
    QTest::addColumn<QString>("level2");

    // Six counts and no result letters.
    const QString none = QStringLiteral("0 0 0 0 0 0");
    QTest::newRow("untouched deals are not counted") << "d2 d2 d1 d2" << none << none;
    // The pair makes the first deal count as played, and the second deal closes it as lost. That
    // second deal, still untouched, adds nothing.
    QTest::newRow("a pair then a new deal: lost") << "d2 p d2" << none << "1 0 0 0 0 0 P";
    QTest::newRow("a win") << "d2 p p w" << none << "1 1 1 1 0 0 G";
    QTest::newRow("a win then a deal is not lost") << "d2 p w d2 d2" << none << "1 1 1 1 0 0 G";
    // The streak climbs to 2 and falls to 0 with the loss, while the best stays at 2. The closing
    // deal is of level 1, yet the loss goes to level 2, where the game was played.
    QTest::newRow("two wins then a loss") << "d2 p w d2 p w d2 p d1" << none << "3 2 0 2 0 0 GGP";
    QTest::newRow("a loss then a win") << "d2 p d2 p w" << none << "2 1 1 1 0 0 PG";
    // A win by the replay adds to solved and not to won: after G the figures are 1 1 1 1 0 0, and
    // R makes them 2 1 0 1 1 0.
    QTest::newRow("the replay's win is solved, ends the streak") << "d1 p w d1 p r"
                                                                 << "2 1 0 1 1 0 GR" << none;
    // The pair is what counts the game here; the reset before it calls nothing.
    QTest::newRow("a replay from an untouched deal") << "d1 s p r"
                                                     << "1 0 0 0 1 0 R" << none;
    // A helped win still counts as won and feeds the streak; it also adds to helped, and its
    // letter is A instead of G.
    QTest::newRow("a win after a hint is helped") << "d2 h p w" << none << "1 1 1 1 0 1 A";
    QTest::newRow("a hint during the game") << "d2 p p h p w" << none << "1 1 1 1 0 1 A";
    QTest::newRow("a hint does not follow to the next game") << "d2 h d2 p w" << none << "1 1 1 1 0 0 G";
    QTest::newRow("a reset continues the game") << "d1 p s p s p w"
                                                << "1 1 1 1 0 0 G" << none;
    // Once a game is won, later pairs and wins are ignored until the next NewGame, so replaying
    // the same deal cannot inflate the figures.
    QTest::newRow("a reset after a win counts nothing more") << "d1 p w s p w"
                                                             << "1 1 1 1 0 0 G" << none;
    // The file must remember that the game is already counted: otherwise the pair after the
    // restart would make played 2.
    QTest::newRow("brought back at start: the same game") << "d2 p x p w" << none << "1 1 1 1 0 0 G";
    QTest::newRow("brought back with its hint") << "d2 h p x w" << none << "1 1 1 1 0 1 A";
    QTest::newRow("a new deal at start: the old game lost") << "d2 p x d2" << none << "1 0 0 0 0 0 P";
    QTest::newRow("an untouched game over a restart") << "d1 x p w"
                                                      << "1 1 1 1 0 0 G" << none;
    // Opening a game closes the one in play just as a deal does: level 2 gets its loss, then level
    // 1 its win.
    QTest::newRow("an opened game replaces the one in play") << "d2 p o1 p w"
                                                             << "1 1 1 1 0 0 G"
                                                             << "1 0 0 0 0 0 P";
    QTest::newRow("an opened level-2 game") << "d1 o2 p p w" << none << "1 1 1 1 0 0 G";
    // The levels alternate, yet neither touches the other's streak: level 1 reaches 2 across the
    // level-2 win, and only the level-2 loss brings the level-2 streak back to 0.
    QTest::newRow("streaks by level") << "d1 p w d2 p w d1 p w d2 p d2"
                                      << "2 2 2 2 0 0 GG"
                                      << "2 1 0 1 0 0 GP";
}

void TestStatistics::eventSequences()
{
    QFETCH(QString, events);
    QFETCH(QString, level1);
    QFETCH(QString, level2);
    GameStatistics statistics;
    // Numbers the files, so that a second restart does not write over the keys of the first.
    int restarts = 0;
    for (const QString &e : events.split(u' ')) {
        switch (e[0].toLatin1()) {
        case 'd':
        // The level is the number after the letter: "d2" gives 2.
        case 'o': statistics.NewGame(e.mid(1).toInt()); break;
        case 'p': statistics.PairRemoved(); break;
        case 'w': statistics.GameWon(false); break;
        case 'r': statistics.GameWon(true); break;
        case 'h': statistics.HintShown(); break;
        // A reset puts the cards back but stays within the same game, so the statistics are not
        // told of it.
        case 's': break;
        case 'x': statistics = ThroughFile(statistics, QStringLiteral("restart%1.ini").arg(restarts++)); break;
        default: QFAIL(qPrintable("unknown event " + e));
        }
    }
    QCOMPARE(Figures(statistics.Level(1)), level1);
    QCOMPARE(Figures(statistics.Level(2)), level2);
}

// One win followed by thirty losses makes 31 results, one more than the list holds, so the oldest
// letter, the G, must drop out.
void TestStatistics::historyKeepsTheLastThirty()
{
    GameStatistics statistics;
    statistics.NewGame(2);
    statistics.PairRemoved();
    statistics.GameWon(false);
    for (int i = 0; i < 30; ++i) {
        // Closes the game of the previous round as lost. The first round follows the win and
        // closes nothing, so the loop records 29 losses and leaves the thirtieth game in play.
        statistics.NewGame(2);
        statistics.PairRemoved();
    }
    // Records the thirtieth loss. This last deal has no pair removed, so played stays at 31.
    statistics.NewGame(2);
    const LevelStatistics &s = statistics.Level(2);
    QCOMPARE(s.played, 31);
    QCOMPARE(s.lastResults, QString(30, u'P'));
    QCOMPARE(ThroughFile(statistics, "long.ini").Level(2).lastResults, QString(30, u'P'));
}

void TestStatistics::clearStartsOver()
{
    GameStatistics statistics;
    statistics.NewGame(1);
    statistics.PairRemoved();
    statistics.GameWon(false);
    // A counted game is still in play at level 2 when the figures are cleared.
    statistics.NewGame(2);
    statistics.PairRemoved();
    statistics.Clear();
    QCOMPARE(Figures(statistics.Level(1)), QStringLiteral("0 0 0 0 0 0"));
    QCOMPARE(Figures(statistics.Level(2)), QStringLiteral("0 0 0 0 0 0"));
    // The game in play counts again from its next pair, so no figure outruns "played".
    statistics.GameWon(false);
    // A win with no pair since the clearing counts nothing, and does not close the game either:
    // the next pair still counts it.
    QCOMPARE(Figures(statistics.Level(2)), QStringLiteral("0 0 0 0 0 0"));
    statistics.PairRemoved();
    statistics.GameWon(false);
    // Clearing keeps the level of the game in play, as the win lands in level 2 without a new
    // NewGame.
    QCOMPARE(Figures(statistics.Level(2)), QStringLiteral("1 1 1 1 0 0 G"));
}

void TestStatistics::winPercent_data()
{
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("percent");
    QTest::newRow("none played") << 0 << 0 << 0;
    QTest::newRow("all") << 4 << 4 << 100;
    QTest::newRow("a third, rounded") << 3 << 1 << 33;
    // 200 / 3 is 66.67, which rounds to 67; cutting off the decimals would give 66.
    QTest::newRow("two thirds, rounded up") << 3 << 2 << 67;
    QTest::newRow("a half") << 2 << 1 << 50;
    // 5 of 2 would be 250 percent; the result is capped at 100.
    QTest::newRow("more won than played (a damaged file)") << 2 << 5 << 100;
    // The won count times 100 does not fit in an int, so the computation needs a wider type. The
    // exact share is just under 100 and rounds up to it.
    QTest::newRow("huge counts") << 2147483647 << 2147483646 << 100;
}

void TestStatistics::winPercent()
{
    QFETCH(int, played);
    QFETCH(int, won);
    QFETCH(int, percent);
    LevelStatistics s;
    s.played = played;
    s.won = won;
    QCOMPARE(s.WinPercent(), percent);
}

// The section already exists, with an old count and a key that the statistics do not know. Writing
// must replace the first where it stands and leave the second alone, along with the other section
// and the comment.
void TestStatistics::storedRoundTripKeepsOtherSections()
{
    const QString path = dir_.filePath("reglages.ini");
    QVERIFY(
        WriteBytes(path, "[Form1]\r\nSauvAuto=1\r\n; un commentaire\r\n[Statistiques]\r\nJouees1=7\r\nAutre=3\r\n"));
    GameStatistics statistics;
    statistics.NewGame(1);
    // Makes the coming win a helped one, hence Aidees1=1 and the letter A below.
    statistics.HintShown();
    statistics.PairRemoved();
    statistics.GameWon(false);
    statistics.NewGame(2);
    statistics.PairRemoved();
    IniFile ini(path);
    WriteStatistics(ini, statistics);
    QVERIFY(ini.Save());

    const QByteArray bytes = ReadBytes(path);
    // Jouees1 goes from 7 to 1 in place, because the stored figures are replaced and not added to.
    // The order of the lines, the comment and the CR LF endings stay.
    QVERIFY(
        bytes.startsWith("[Form1]\r\nSauvAuto=1\r\n; un commentaire\r\n[Statistiques]\r\nJouees1=1\r\nAutre=3\r\n"));
    QVERIFY(
        bytes.contains("Gagnees1=1\r\nSerie1=1\r\nMeilleureSerie1=1\r\nResolues1=0\r\nAidees1=1\r\nDernieres1=A\r\n"));
    QVERIFY(bytes.contains("Jouees2=1\r\n"));
    // The level-2 game is counted and unfinished, hence state 1. Its hint flag is 0: the hint
    // belonged to the level-1 game before it.
    QVERIFY(bytes.contains("PartieEnCours=1\r\nNiveauEnCours=2\r\nIndiceEnCours=0\r\n"));
    QVERIFY(ReadStatistics(IniFile(path)) == statistics);
}

void TestStatistics::damagedValues_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("level1");
    // The state of the game in play as a number: 0 when none is counted, 1 when one is.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("level");

    // Without a section, the level falls back to 2.
    QTest::newRow("no section") << QByteArray() << "0 0 0 0 0 0" << 0 << 2;
    QTest::newRow("negative counts read as 0")
        << QByteArray("Jouees1=-5\nGagnees1=-1\nSerie1=-2147483648\nMeilleureSerie1=-3\nResolues1=-1\nAidees1=-9\n")
        << "0 0 0 0 0 0" << 0 << 2;
    // The whole value must be a number: "12abc" gives 0, not 12.
    QTest::newRow("not numbers read as 0")
        << QByteArray("Jouees1=beaucoup\nGagnees1=12abc\nSerie1=\n") << "0 0 0 0 0 0" << 0 << 2;
    // Of "G?x P-R A" only the letters G, P, R and A are kept, in their order. They are not checked
    // against the counts.
    QTest::newRow("unknown letters left out")
        << QByteArray("Jouees1=4\nDernieres1=G?x P-R A\nGagnees1=2\n") << "4 2 0 0 0 0 GPRA" << 0 << 2;
    // 45 letters are cut to the last 30, the newest: 25 P and the 5 G.
    QTest::newRow("a list too long keeps its end") << QByteArray("Dernieres1=" + QByteArray(40, 'P') + "GGGGG\n")
                                                   << ("0 0 0 0 0 0 " + QString(25, u'P') + "GGGGG") << 0 << 2;
    QTest::newRow("the game in play") << QByteArray("PartieEnCours=1\nNiveauEnCours=1\n") << "0 0 0 0 0 0" << 1 << 1;
    // Values out of range fall back to the defaults, not to the nearest valid ones: 9 becomes 0
    // and -4 becomes 2.
    QTest::newRow("odd state and level") << QByteArray("PartieEnCours=9\nNiveauEnCours=-4\n") << "0 0 0 0 0 0" << 0
                                         << 2;
}

void TestStatistics::damagedValues()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, level1);
    QFETCH(int, state);
    QFETCH(int, level);
    const QString path = dir_.filePath("abime.ini");
    // An empty section stands for a file that exists but holds only other settings.
    QVERIFY(WriteBytes(path, section.isEmpty() ? QByteArray("[Form1]\nSauvAuto=0\n") : "[Statistiques]\n" + section));
    const GameStatistics statistics = ReadStatistics(IniFile(path));
    QCOMPARE(Figures(statistics.Level(1)), level1);
    QCOMPARE(int(statistics.Current().state), state);
    QCOMPARE(statistics.Current().level, level);
}

// Counts read at the largest int stay there through one more game, and are written
// back as such: a count that wrapped would be written negative and read back as 0.
void TestStatistics::countsStopAtTheLargest_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("level2");
    const QString max = QString::number(INT_MAX);
    // The six counts, each at the largest int.
    const QString all = QStringList(6, max).join(u' ');
    QTest::newRow("a win") << "p w" << (all + " G");
    QTest::newRow("a win after a hint") << "h p w" << (all + " A");
    // The streak is the one count that moves, since a win by the replay ends it; solved would go
    // past the limit and stays there.
    QTest::newRow("a win by the replay") << "p r" << (max + ' ' + max + " 0 " + max + ' ' + max + ' ' + max + " R");
    QTest::newRow("a loss") << "p d" << (max + ' ' + max + " 0 " + max + ' ' + max + ' ' + max + " P");
}

void TestStatistics::countsStopAtTheLargest()
{
    QFETCH(QString, events);
    QFETCH(QString, level2);
    const QString path = dir_.filePath("plein.ini");
    const QByteArray max = QByteArray::number(INT_MAX);
    QVERIFY(WriteBytes(path,
                       "[Statistiques]\nJouees2=" + max + "\nGagnees2=" + max + "\nSerie2=" + max
                           + "\nMeilleureSerie2=" + max + "\nResolues2=" + max + "\nAidees2=" + max + "\n"));
    GameStatistics statistics = ReadStatistics(IniFile(path));
    // No game is in play after reading, so this closes nothing and adds no loss to the row's
    // result.
    statistics.NewGame(2);
    for (const QString &e : events.split(u' ')) {
        switch (e[0].toLatin1()) {
        case 'p': statistics.PairRemoved(); break;
        case 'w': statistics.GameWon(false); break;
        case 'r': statistics.GameWon(true); break;
        case 'h': statistics.HintShown(); break;
        case 'd': statistics.NewGame(2); break;
        default: QFAIL(qPrintable("unknown event " + e));
        }
    }
    QCOMPARE(Figures(statistics.Level(2)), level2);
    // The second trip shows that the limit itself is written and read back unchanged.
    QCOMPARE(Figures(ThroughFile(statistics, QStringLiteral("plein-ecrit.ini")).Level(2)), level2);
}

void TestStatistics::levelOfAGameBroughtBack_data()
{
    QTest::addColumn<bool>("withSolution");
    QTest::addColumn<int>("storedLevel"); // 0: the section says nothing of the game
    QTest::addColumn<int>("level");
    // A game dealt and put away untouched leaves no section: its board tells its level.
    QTest::newRow("untouched level-1 deal") << true << 0 << 1;
    QTest::newRow("untouched level-2 deal") << false << 0 << 2;
    // A section kept for earlier games says which level the game on the table is.
    QTest::newRow("the stored level stands") << false << 1 << 1;
}

// The game on the table comes back with the settings; its first pair counts it at its own level.
void TestStatistics::levelOfAGameBroughtBack()
{
    QFETCH(bool, withSolution);
    QFETCH(int, storedLevel);
    QFETCH(int, level);
    const QString path = dir_.filePath("repris.ini");
    MainWindowSettings settings;
    settings.sauvAuto = true;
    if (storedLevel != 0) {
        // The level-2 game gets a pair and is closed as lost by the NewGame below, which leaves
        // the game of the stored level in play and untouched.
        settings.statistics.NewGame(2);
        settings.statistics.PairRemoved(); // an earlier game, so that the section is written
        settings.statistics.NewGame(storedLevel);
    }
    BoardState board;
    board.PartieGG = withSolution ? 1 : 0;
    QVERIFY(SaveMainSettings(path, settings, board, nullptr));
    BoardState restored;
    GameStatistics statistics = LoadMainSettings(path, restored, MainWindowSettings()).statistics;
    QCOMPARE(statistics.Current().level, level);
    // Taken before the pair, because the earlier game may already have counted: in the last row
    // level 2 starts at 1, not 0.
    const int played = statistics.Level(level).played;
    // 3 - level is the other level: 1 gives 2 and 2 gives 1.
    const int playedElsewhere = statistics.Level(3 - level).played;
    statistics.PairRemoved();
    QCOMPARE(statistics.Level(level).played, played + 1);
    QCOMPARE(statistics.Level(3 - level).played, playedElsewhere);
}

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
