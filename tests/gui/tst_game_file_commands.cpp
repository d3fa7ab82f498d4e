// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Save as, save and open in the real main window: the file dialogs, the
// overwrite question, the not-found notice and the write error box.
#include "language/Translated.h"
#include "persistence/IniFile.h"
#include "persistence/LocalPath.h"
#include "persistence/SettingsFile.h"
#include "solution/SolutionListing.h"
#include "support/TestClock.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "windows/TForm1.h"
#include "windows/TForm3.h"
#include "windows/Uson.h"
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <climits>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <unistd.h>

#include "support/Boards.h"
#include "support/FileDialogs.h"
#include "support/Files.h"
#include "support/ModalAnswerer.h"
#include "support/ModalSettle.h"
#include "support/TableClicks.h"

namespace {

// Passed as the default to ReadInteger, so a key absent from the file differs from whatever a game
// stores. A default of 0 would hide a missing key, because 0 is an ordinary board value: an empty
// slot has card 0.
constexpr int Missing = INT_MIN;

// The first board key of the file that differs from the board; empty when none does.
QString BoardMismatch(const QString &path, const SlotArrays &board)
{
    // The file is read afresh here, so call this after the command has finished writing, which
    // means after Settle() where a dialog was involved.
    const IniFile ini(path);
    // Slots count from 1, in the file keys as in the arrays: carte1 goes with index 1, and index 0
    // is not compared.
    for (int n = 1; n <= SlotCount; ++n) {
        const QString key = QStringLiteral("carte%1").arg(n);
        if (ini.ReadInteger("nCardArray", key, Missing) != board.nCardArray[n]
            || ini.ReadInteger("sCarteLibre", key, Missing) != board.sCarteLibre[n]
            || ini.ReadInteger("sCVisible", key, Missing) != board.sCVisible[n])
            return QStringLiteral("slot %1").arg(n);
    }
    // Empty means a full match. Callers hand the string to QVERIFY2, so a failed test names the
    // first slot that differs.
    return {};
}

// Kept apart from BoardMismatch() because the two can disagree: after a level-2 game is saved over
// a level-1 file, the board is the new one and the solution still the old one.
QString SolutionMismatch(const QString &path, const BoardState &b)
{
    const IniFile ini(path);
    for (int n = 1; n <= SlotCount; ++n) {
        const QString key = QStringLiteral("carte%1").arg(n);
        // vSolution goes by slot, as openLevel1File() finds it back in nCardArray, while nSolution
        // goes by step. One n serves for both, so "step 5" may mean the card of slot 5 as well as
        // the slot of step 5.
        if (ini.ReadInteger("vSolution", key, Missing) != b.vSolution[n]
            || ini.ReadInteger("nSolution", key, Missing) != b.nSolution[n])
            return QStringLiteral("step %1").arg(n);
    }
    return {};
}

} // namespace

// The tests share one pattern: queue the answers with answerer_->Expect() in the order the modal
// windows will open, trigger the command, call Settle(), then compare Log, the file, the caption
// and the board. Answers are queued first because a command may open a dialog and then a question
// before the test gets control back.
class TestGameFileCommands : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function, and again around each data row,
    // so a row starts with a new folder and a new window.
    void init();
    void cleanup();

    // Qt Test pairs a slot with its table by name: the _data slot runs first, and the test then
    // runs once for each row. Renaming one without the other breaks the pair.
    void dialogsAsDesigned_data();
    void dialogsAsDesigned();
    void dialogsOfferTheCurrentFile();
    void nameWithoutExtensionGetsVlm();
    void saveAsOverALevel1File();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void overwriteQuestionCentredWhenMainIsOffScreen();
    void saveAsOntoTheSettingsFile();
    void saveWithoutCurrentFileIsSaveAs();
    void saveWritesIntoTheCurrentFile();
    void openMissingFile();
    void openLevel1File();
    void openLeavesTheSolutionWindowAsItIs();
    void openOddFiles_data();
    void openOddFiles();
    void openRefused_data();
    void openRefused();
    void openGameFileWithoutDialog();
    void fileNamedWithBytesNotUtf8();
    void refusedWrite();

private:
    // Needs dir_, so it can be called only between init() and cleanup().
    QString Path(const QString &name) const { return dir_->filePath(name); }
    // The modal windows a command opened answered, and what they led to done.
    void Settle() { ::Settle(*answerer_); }
    // Called by init() and again by tests that rebuild the window. Each window gets the same
    // clock, the same random source and the same settings path inside dir_, so a rebuilt window
    // finds the settings file its test has written.
    TableSeams Seams()
    {
        TableSeams seams = SeamsFor(&clock_, &random_, Path("vellomar.ini"));
        sounds_.Into(seams);
        return seams;
    }

    SilentSounds sounds_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ModalAnswerer> answerer_;
    // Held by pointer so that a test can drop the window and build another on the same folder, as
    // a second run of the program would.
    std::unique_ptr<TForm1> form_;
    TestClock clock_;
    // Neither init() nor cleanup() replaces this object or clock_, so compare with a snapshot of
    // the board, as the tests here do, rather than with fixed cards.
    ScriptedRandom random_{{}, 23};
};

void TestGameFileCommands::init()
{
    // The folder comes first because Seams() builds the settings path from it.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    answerer_ = std::make_unique<ModalAnswerer>();
    form_ = std::make_unique<TForm1>(Seams());
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // Entries logged while the window was being built are dropped, so a test can count from
    // Log[0].
    Log.clear();
}

void TestGameFileCommands::cleanup()
{
    // The window goes first, while the answerer, the folder and the objects handed over by Seams()
    // still exist.
    form_.reset();
    // An answer still queued means that an expected dialog or box did not open. The test fails
    // here even when its own checks passed.
    QCOMPARE(answerer_->Pending(), 0);
    answerer_.reset();
    dir_.reset();
}

void TestGameFileCommands::dialogsAsDesigned_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("mode");
    QTest::newRow("save as") << "Enregistersous1"
                             << "SaveDialog1"
                             << "Enregistrer sous" << int(QFileDialog::AcceptSave);
    // A fresh window has no current file, so the save command is expected to bring up the very
    // dialog of the row above.
    QTest::newRow("save, no current file") << "Enregistrer1"
                                           << "SaveDialog1"
                                           << "Enregistrer sous" << int(QFileDialog::AcceptSave);
    QTest::newRow("open") << "Ouvrir1"
                          << "OpenDialog1"
                          << "Ouvrir" << int(QFileDialog::AcceptOpen);
}

void TestGameFileCommands::dialogsAsDesigned()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(int, mode);
    TForm1 &f = *form_;
    // A copy, so it keeps the state from before the command.
    const BoardState before = f.Board();
    QString seenTitle, seenName, seenFolder, seenSuffix;
    QStringList seenFilters;
    int seenMode = -1;
    // This start value and the -1 of seenMode are wrong on purpose: if the answer below does not
    // run, the checks fail instead of passing on defaults.
    bool native = true;
    // The properties are read inside the answer, while the dialog is open; afterwards the test
    // holds no pointer to it.
    answerer_->Expect([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        seenTitle = d->windowTitle();
        seenName = QFileInfo(d->selectedFiles().value(0)).fileName();
        // value(0) gives an empty string when nothing is selected, so that case ends in a failed
        // comparison and not in an out-of-range access.
        seenFolder = d->directory().absolutePath();
        seenSuffix = d->defaultSuffix();
        seenFilters = d->nameFilters();
        seenMode = d->acceptMode();
        native = !d->testOption(QFileDialog::DontUseNativeDialog);
        d->reject(); // cancelled: nothing changes
    });
    // The rows name actions by object name. A name that no QAction in the window bears gives a
    // null pointer here.
    f.findChild<QAction *>(command)->trigger();
    Settle();
    QCOMPARE(Log, QStringList{"dialog " + dialog});
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenName, QStringLiteral("defaut.vlm"));
    // absolutePath() ends without a slash and GameFolder() with one, as the concatenation in the
    // last check of this test shows.
    QCOMPARE(seenFolder + u'/', GameFolder());
    QCOMPARE(seenSuffix, QStringLiteral("vlm"));
    QCOMPARE(seenFilters, QStringList{"Fichiers Vellomar[*.vlm] (*.vlm)"});
    QCOMPARE(seenMode, mode);
    QVERIFY(!native);
    QCOMPARE(f.windowTitle(), QStringLiteral("Vellomar"));
    QVERIFY(f.Played().CurrentFile().empty());
    QCOMPARE(f.Board().nCardArray, before.nCardArray);
    QVERIFY(!QFileInfo::exists(GameFolder() + "defaut.vlm"));
}

void TestGameFileCommands::dialogsOfferTheCurrentFile()
{
    TForm1 &f = *form_;
    const QString path = Path("Partie.vlm");
    // This first save makes the path the current file. The file does not exist yet, so no
    // overwrite question has to be answered.
    answerer_->Expect(Choose(path));
    f.Enregistersous1->trigger();
    Settle();
    QCOMPARE(QString::fromStdString(f.Played().CurrentFile()), path);
    // Both dialogs now offer the current file, the open one too.
    QStringList offered;
    // Used for both dialogs. It notes the offered name and cancels, so the second command starts
    // from the same current file as the first.
    auto record = [&](QWidget *w) {
        offered << qobject_cast<QFileDialog *>(w)->selectedFiles().value(0);
        Reject(w);
    };
    answerer_->Expect(record);
    f.Ouvrir1->trigger();
    Settle();
    // The offered file exists by now, yet one answer is enough: the dialog is cancelled before an
    // overwrite question can arise.
    answerer_->Expect(record);
    f.Enregistersous1->trigger();
    Settle();
    QCOMPARE(offered, (QStringList{path, path}));
    QCOMPARE(f.windowTitle(), "Vellomar " + path);
}

void TestGameFileCommands::nameWithoutExtensionGetsVlm()
{
    answerer_->Expect(Choose(Path("sans_extension")));
    form_->Enregistersous1->trigger();
    Settle();
    QVERIFY(QFileInfo::exists(Path("sans_extension.vlm")));
    // The current file must carry the added extension too, or the next plain save would go to a
    // different file than the one just written.
    QCOMPARE(QString::fromStdString(form_->Played().CurrentFile()), Path("sans_extension.vlm"));
}

void TestGameFileCommands::saveAsOverALevel1File()
{
    TForm1 &f = *form_;
    const QString path = Path("partie1.vlm");
    f.BTnouvelle->click();
    // Taken before the level-2 deal, because its solution is what the file must still hold at the
    // end.
    const BoardState level1 = f.Board();
    answerer_->Expect(Choose(path));
    f.Enregistersous1->trigger();
    Settle();
    QCOMPARE(IniFile(path).ReadInteger("Form1", "PartieGG", Missing), 1);

    // Button2 deals a level-2 game, stored with PartieGG=0, where BTnouvelle deals a level-1 game,
    // stored with PartieGG=1.
    f.Button2->click();
    const BoardState level2 = f.Board();
    Log.clear();
    answerer_->Expect(Choose(path));
    // Needed this time because the first save created the file. Answers are used up in order: the
    // dialog, then the question.
    answerer_->Expect(Press(QStringLiteral("&Oui")));
    f.Enregistersous1->trigger();
    Settle();
    // The size is checked before the entries are indexed, so a short log fails cleanly.
    QCOMPARE(Log.size(), 3);
    QCOMPARE(Log[0], QStringLiteral("dialog SaveDialog1"));
    QCOMPARE(Log[1], QStringLiteral("sound 2"));
    QVERIFY(Log[2].startsWith("box Confirmation|"));

    QCOMPARE(IniFile(path).ReadInteger("Form1", "PartieGG", Missing), 0);
    QCOMPARE(IniFile(path).ReadInteger("Form1", "Cgagne", Missing), 0);
    QString mismatch = BoardMismatch(path, level2.Slots());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    mismatch = SolutionMismatch(path, level1); // the old solution stays in the file
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(f.windowTitle(), "Vellomar " + path);
    QCOMPARE(QString::fromStdString(f.Played().CurrentFile()), path);

    // Opened again, it is the level-2 game, without the Solution button.
    f.BTnouvelle->click();
    // The level-1 deal just made replaced the cards and set PartieGG to 1, so the checks below can
    // pass only if the open really took effect.
    answerer_->Expect(Choose(path));
    f.Ouvrir1->trigger();
    Settle();
    QCOMPARE(f.Board().nCardArray, level2.nCardArray);
    QCOMPARE(int(f.Board().PartieGG), 0);
    // The file still holds the sections of the old solution. PartieGG=0 decides, not their
    // presence.
    QVERIFY(!f.Button1->isEnabled());
    QVERIFY(!f.Solution1->isEnabled());
}

void TestGameFileCommands::overwriteQuestion_data()
{
    QTest::addColumn<QString>("answer"); // a button caption, or a key
    QTest::addColumn<bool>("written");
    QTest::newRow("&Oui") << "&Oui" << true;
    QTest::newRow("&Non") << "&Non" << false;
    // The key rows go through the box's default and escape buttons, the caption rows through a
    // press of the named button.
    QTest::newRow("Enter is Oui") << "Return" << true;
    QTest::newRow("Escape is Non") << "Escape" << false;
}

void TestGameFileCommands::overwriteQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, written);
    TForm1 &f = *form_;
    f.SetOuterBounds(QRect(40, 30, 800, 570));
    // The box position checked further down depends on this one. If the window could not be
    // placed, the test stops here and not at a puzzling box position.
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(40, 30));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("JeuxÉTÉ")));
    const QString path = Path(QStringLiteral("JeuxÉTÉ/Partie.VLM"));
    // A section that is no part of a game, to show whether saving merges into the file or replaces
    // it.
    const QByteArray old = "[Form1]\nCgagne=0\nPartieGG=0\n[Autre]\nX=1\n";
    QVERIFY(WriteBytes(path, old));

    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint place;
    QStringList buttons;
    QString defaultButton, escapeButton;
    answerer_->Expect(Choose(path));
    answerer_->Expect([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        place = box->pos();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        // A box without such a button yields an empty string, which fails the comparison below
        // instead of dereferencing null.
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        if (answer == "Return")
            QTest::keyClick(box, Qt::Key_Return);
        else if (answer == "Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            Press(answer)(box);
    });
    f.Enregistersous1->trigger();
    Settle();

    QCOMPARE(title, QStringLiteral("Confirmation"));
    QCOMPARE(icon, QMessageBox::Question);
    // Only A to Z are lowered: the accented capitals stay.
    QCOMPARE(text,
             QStringLiteral("Le fichier ") + AsciiLower(dir_->path())
                 + QStringLiteral("/jeuxÉtÉ/partie.vlm existe déjà.\r\nVoulez-vous l'écraser ?"));
    // Sorted so that the check does not depend on the order in which buttons() lists them.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"&Non", "&Oui"}));
    QCOMPARE(defaultButton, QStringLiteral("&Oui"));
    QCOMPARE(escapeButton, QStringLiteral("&Non"));
    // The main window's frame is at (40, 30), so the box stands 300 to the right and 200 down: 40
    // + 300 = 340 and 30 + 200 = 230.
    QCOMPARE(place, QPoint(340, 230));
    // mid(1, 1) takes the entry after the dialog's, and gives an empty list when there is none.
    QCOMPARE(Log.mid(1, 1), QStringList{"sound 2"}); // heard before the question
    if (written) {
        QCOMPARE(IniFile(path).ReadInteger("nCardArray", "carte1", Missing), f.Board().nCardArray[1]);
        // The new game keys are in the file and the foreign section is still there, so the save
        // merged.
        QVERIFY(ReadBytes(path).contains("[Autre]\nX=1\n"));
        QCOMPARE(f.windowTitle(), "Vellomar " + path);
        QCOMPARE(QString::fromStdString(f.Played().CurrentFile()), path);
    } else {
        // Compared byte for byte: after a refusal the file may not even be rewritten with the same
        // values.
        QCOMPARE(ReadBytes(path), old);
        QCOMPARE(f.windowTitle(), QStringLiteral("Vellomar"));
        QVERIFY(f.Played().CurrentFile().empty());
    }
}

void TestGameFileCommands::overwriteQuestionCentredWhenMainIsOffScreen()
{
    TForm1 &f = *form_;
    // With the offsets seen in overwriteQuestion() the box would land at (-350 + 300, -250 + 200)
    // = (-50, -50). The test expects the centre of the screen instead.
    f.SetOuterBounds(QRect(-350, -250, 800, 570));
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(-350, -250));
    const QString path = Path("partie.vlm");
    // The file has to exist already, or no question would be asked.
    QVERIFY(WriteBytes(path, "[Form1]\n"));
    QRect frame;
    answerer_->Expect(Choose(path));
    answerer_->Expect([&](QWidget *w) {
        frame = w->frameGeometry();
        Press("&Non")(w);
    });
    f.Enregistersous1->trigger();
    Settle();
    const QRect screen = f.screen()->geometry();
    // Centred on the screen along both axes; the frame may be counted or not.
    QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 2, qPrintable(QString::number(frame.x())));
    QVERIFY2(qAbs(frame.center().y() - screen.center().y()) <= 2, qPrintable(QString::number(frame.y())));
}

void TestGameFileCommands::saveAsOntoTheSettingsFile()
{
    // A settings file of an earlier run, read by a fresh window.
    form_.reset();
    const QString settings = Path("vellomar.ini");
    // Section Form1 holds window settings such as Gauche and MnuSon next to the game key PartieGG,
    // so a game saved here writes into a section it shares. PartieGG starts at 0 so that the
    // change to 1 can be seen.
    QVERIFY(WriteBytes(settings,
                       "[Form1]\nSauvAuto=0\nGauche=40\nHaut=30\nLargeur=800\nHauteur=570\nMnuSon=0\n"
                       "PartieGG=0\n[Form3]\nGauche=5\nHaut=6\n[Temporise]\ntempo=5\n"));
    form_ = std::make_unique<TForm1>(Seams());
    TForm1 &f = *form_;
    // Shows that the new window took its place from the file written above.
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(40, 30));
    f.BTnouvelle->click();
    // The name has an extension of its own, so vlm is not added and the save lands in the settings
    // file itself.
    answerer_->Expect(Choose(settings));
    answerer_->Expect(Press("&Oui"));
    f.Enregistersous1->trigger();
    Settle();

    const IniFile ini(settings);
    // Window place, sound, autosave, the Form3 section and the tempo must come through unchanged.
    // Just the game keys below may differ: PartieGG goes from 0 to 1 and Cgagne, absent before, is
    // now 0.
    QCOMPARE(ini.ReadInteger("Form1", "Gauche", Missing), 40);
    QCOMPARE(ini.ReadInteger("Form1", "Haut", Missing), 30);
    QCOMPARE(ini.ReadInteger("Form1", "MnuSon", Missing), 0);
    QCOMPARE(ini.ReadInteger("Form1", "SauvAuto", Missing), 0);
    QCOMPARE(ini.ReadInteger("Form3", "Gauche", Missing), 5);
    QCOMPARE(ini.ReadInteger("Temporise", "tempo", Missing), 5);
    QCOMPARE(ini.ReadInteger("Form1", "PartieGG", Missing), 1);
    QCOMPARE(ini.ReadInteger("Form1", "Cgagne", Missing), 0);
    QString mismatch = BoardMismatch(settings, f.Board().Slots());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // A level-1 game stores its solution along with the board, so both comparisons apply.
    mismatch = SolutionMismatch(settings, f.Board());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestGameFileCommands::saveWithoutCurrentFileIsSaveAs()
{
    TForm1 &f = *form_;
    const QString path = Path("existe.vlm");
    QVERIFY(WriteBytes(path, "[Form1]\n"));
    answerer_->Expect(Choose(path));
    answerer_->Expect(Press("&Oui"));
    // The plain save command, yet the log below must read exactly as for save as: dialog, sound,
    // question.
    f.Enregistrer1->trigger();
    Settle();
    QCOMPARE(Log.size(), 3);
    QCOMPARE(Log[0], QStringLiteral("dialog SaveDialog1"));
    QCOMPARE(Log[1], QStringLiteral("sound 2"));
    QVERIFY(Log[2].startsWith("box Confirmation|"));
    const QString mismatch = BoardMismatch(path, f.Board().Slots());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(f.windowTitle(), "Vellomar " + path);
}

void TestGameFileCommands::saveWritesIntoTheCurrentFile()
{
    TForm1 &f = *form_;
    const QString path = Path("courante.vlm");
    answerer_->Expect(Choose(path));
    f.Enregistersous1->trigger();
    Settle();
    QCOMPARE(QString::fromStdString(f.Played().CurrentFile()), path);

    // A new deal keeps the file and the caption; save writes the new game there,
    // with no dialog, no question and no sound.
    f.BTnouvelle->click();
    // With a pair played, the board to be stored is no longer the one just dealt.
    PlayPair(f, PairCount(f.Board()));
    QCOMPARE(f.windowTitle(), "Vellomar " + path);
    // The keys go to the active window; the closed save dialog may still count as it.
    f.activateWindow();
    // The cast gives both sides the type QWidget *, as QCOMPARE requires.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&f));
    Log.clear();
    // Sent as a key press and not through the action, so the Ctrl+S shortcut is tested as well.
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Log, QStringList());
    QString mismatch = BoardMismatch(path, f.Board().Slots());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    mismatch = SolutionMismatch(path, f.Board());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(f.windowTitle(), "Vellomar " + path);

    // A file removed meanwhile is written again.
    QVERIFY(QFile::remove(path));
    // The path is still the current file although nothing is on the disk, so the save must create
    // the file without asking.
    f.Enregistrer1->trigger();
    Settle();
    QCOMPARE(Log, QStringList());
    mismatch = BoardMismatch(path, f.Board().Slots());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestGameFileCommands::openMissingFile()
{
    TForm1 &f = *form_;
    // The folder exists, so only the file itself is missing. Its capitals show that the notice
    // gives the name in lower case.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("Jeux")));
    const QString path = Path(QStringLiteral("Jeux/Perdue.VLM"));
    f.BTnouvelle->click();
    // Selects a card, to show that a failed open leaves the selection alone. The last step of the
    // solution is entry 2 * PairCount, for instance 52 with 26 pairs, and its card can be picked
    // at once.
    Click(f, f.Board().nSolution[2 * PairCount(f.Board())]);
    const BoardState before = f.Board();
    // Cleared after the click, so that the list below holds the entries of the open command alone.
    Log.clear();
    answerer_->Expect(Choose(path));
    answerer_->Expect(Accept);
    f.Ouvrir1->trigger();
    Settle();
    QCOMPARE(
        Log,
        (QStringList{"dialog OpenDialog1", "sound 2",
                     "box Information|Le fichier " + AsciiLower(dir_->path()) + "/jeux/perdue.vlm n'existe pas."}));
    QCOMPARE(f.Board().nCardArray, before.nCardArray);
    QCOMPARE(f.Board().sCarteLibre, before.sCarteLibre);
    // The cast gives QCOMPARE two ints, whatever the type of the field.
    QCOMPARE(int(f.Board().SelectionActive), 1);
    QCOMPARE(int(f.Board().PartieGG), 1);
    QVERIFY(f.Button1->isEnabled());
    QCOMPARE(f.windowTitle(), QStringLiteral("Vellomar"));
    QVERIFY(f.Played().CurrentFile().empty());
    // Trying to open a file must not create it.
    QVERIFY(!QFileInfo::exists(path));
}

void TestGameFileCommands::openLevel1File()
{
    TForm1 &f = *form_;
    const QString path = Path("niveau1.vlm");
    f.BTnouvelle->click();
    // A played pair puts something into UndoCopy, which the undo check near the end of this test
    // relies on.
    PlayPair(f, PairCount(f.Board()));
    const BoardState saved = f.Board();
    answerer_->Expect(Choose(path));
    f.Enregistersous1->trigger();
    Settle();

    f.Button2->click();
    Click(f, 6); // a selection of the level-2 game does not survive the open
    // The button has to be off before the open, or finding it enabled afterwards would prove
    // nothing.
    QVERIFY(!f.Button1->isEnabled());
    answerer_->Expect(Choose(path));
    f.Ouvrir1->trigger();
    Settle();
    // A reference and not a copy: the checks after the undo and after the Solution button read the
    // changed board through it.
    const BoardState &b = f.Board();
    QCOMPARE(b.nCardArray, saved.nCardArray);
    QCOMPARE(b.sCarteLibre, saved.sCarteLibre);
    QCOMPARE(b.sCVisible, saved.sCVisible);
    QCOMPARE(int(b.SelectionActive), 0);
    for (int s = 1; s <= SlotCount; ++s) {
        // A slot shows a sprite when it holds a card and is marked visible; either one alone is
        // not enough.
        QCOMPARE(f.SpriteVisible(s), b.nCardArray[s] != 0 && b.sCVisible[s] != 0);
        if (f.SpriteVisible(s)) {
            QCOMPARE(f.Sprite(s)->PictureId(), b.nCardArray[s]);
            QVERIFY(!f.Sprite(s)->Inverted());
        }
    }
    QVERIFY(f.Button1->isEnabled());
    QVERIFY(f.Solution1->isEnabled());
    QCOMPARE(f.windowTitle(), "Vellomar " + path);
    // The undo goes on in an opened game: the pair played before the save comes back.
    f.BTannul->click();
    Settle();
    QCOMPARE(b.nCardArray, saved.UndoCopy.nCardArray);
    // The Solution button puts the stored deal back.
    f.Button1->click();
    // After the Solution button, slot s holds vSolution[s], the card dealt there. The pair played
    // before the save is thus undone as well.
    for (int s = 1; s <= SlotCount; ++s)
        QCOMPARE(b.nCardArray[s], saved.vSolution[s]);
    QCOMPARE(b.nSolution, saved.nSolution);
}

void TestGameFileCommands::openLeavesTheSolutionWindowAsItIs()
{
    TForm1 &f = *form_;
    TForm3 solution(f.Board(), f.SettingsPath());
    // The window gets a pointer to a local object. It is taken back at the end of the test,
    // because form_ lives on until cleanup().
    f.SetOtherWindows(nullptr, &solution, nullptr);
    const QString path = Path("autre.vlm");
    f.BTnouvelle->click();
    answerer_->Expect(Choose(path));
    f.Enregistersous1->trigger();
    Settle();
    // Built from the board while it is still the saved game: this is the text the solution window
    // must show for that file.
    const QString listingOfFile = Translated(BuildSolutionListing(f.Board()));

    f.BTnouvelle->click();
    f.Button1->click();
    const QString listingOfTable = solution.ListingText();
    // Two equal deals would make the checks below pass whatever the window does, so the test
    // insists on a difference.
    QVERIFY(listingOfTable != listingOfFile);
    answerer_->Expect(Choose(path));
    f.Ouvrir1->trigger();
    Settle();
    QVERIFY(solution.isVisible());
    QCOMPARE(solution.ListingText(), listingOfTable);
    // Hidden and shown again, it follows the opened game.
    solution.Quitter1->trigger();
    f.Button1->click();
    QCOMPARE(solution.ListingText(), listingOfFile);
    f.SetOtherWindows(nullptr, nullptr, nullptr);
}

void TestGameFileCommands::openOddFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("level1");
    // Codes without a picture and steps outside 1..52, as only an edited file holds them.
    QTest::newRow("damaged values") << QByteArray("[Form1]\nPartieGG=1\nCgagne=7\n"
                                                  "[nCardArray]\ncarte1=999\ncarte6=5\ncarte49=-3\n"
                                                  "[sCVisible]\ncarte1=1\ncarte6=1\ncarte49=1\n"
                                                  "[sCarteLibre]\ncarte6=1\ncarte49=1\n"
                                                  "[vSolution]\ncarte1=999\ncarte6=5\n"
                                                  "[nSolution]\ncarte52=77\ncarte51=6\ncarte50=-1\n")
                                    << true;
    // One key of a board section is enough for the file to open as a game, and the missing ones
    // count as 0. A file with Form1 and vSolution alone is refused, see openRefused_data().
    QTest::newRow("one board key, every other one missing") << QByteArray("[sCVisible]\ncarte6=1\n") << false;
}

void TestGameFileCommands::openOddFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, level1);
    TForm1 &f = *form_;
    const QString path = Path("bizarre.vlm");
    QVERIFY(WriteBytes(path, content));
    answerer_->Expect(Choose(path));
    f.Ouvrir1->trigger();
    Settle();
    QCOMPARE(f.windowTitle(), "Vellomar " + path);
    QCOMPARE(QString::fromStdString(f.Played().CurrentFile()), path);
    // PartieGG=1 turns the button on even with a damaged solution; without that key it stays off.
    QCOMPARE(f.Button1->isEnabled(), level1);
    QCOMPARE(f.tete->PictureId(), SadFacePicture);
    for (int s = 1; s <= SlotCount; ++s) {
        // In the first row carte1=999 and carte49=-3 become 0 and carte6=5 stays 5. In the second
        // row slot 6 is marked visible but has no card, so it shows nothing.
        const bool kept = level1 && s == 6; // the one slot with a real card
        QCOMPARE(f.Board().nCardArray[s], kept ? 5 : 0);
        QCOMPARE(f.SpriteVisible(s), kept);
    }
    // Clicks, undo and the Solution button on such a board stay harmless.
    for (int s : {1, 6, 49})
        Click(f, s);
    f.BTannul->click();
    // In the second row the button is disabled and Qt ignores the click. In the first it works on
    // the damaged solution.
    f.Button1->click();
    QVERIFY(f.isVisible());
}

void TestGameFileCommands::openRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size"); // grown to it with zero bytes, or as written when 0
    QTest::addColumn<QString>("ending");
    const QString notAGame = QStringLiteral(" ne contient pas de partie Vellomar.");
    QTest::newRow("empty file") << QByteArray() << qint64(0) << notAGame;
    QTest::newRow("a text") << QByteArray("Liste des courses\npain\nlait = 2\n") << qint64(0) << notAGame;
    QTest::newRow("the flags without a board")
        << QByteArray("[Form1]\nCgagne=1\nPartieGG=1\n[vSolution]\ncarte1=5\n") << qint64(0) << notAGame;
    // The size is 2 * 1024 * 1024 = 2097152 bytes. The qint64 makes the value match the type of
    // its column, which Qt Test checks.
    QTest::newRow("a whole game, then 2 MB")
        << QByteArray() << qint64(2) * 1024 * 1024 << QStringLiteral(" est trop volumineux pour être lu.");
}

void TestGameFileCommands::openRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, ending);
    TForm1 &f = *form_;
    // A game of its own in the file, for the large one.
    const QString path = Path("Refusee.vlm");
    answerer_->Expect(Choose(path));
    f.Enregistersous1->trigger();
    Settle();
    if (size > 0) {
        QFile file(path);
        // Growing the file keeps the saved game at its start, so the size is the one reason left
        // to refuse it.
        QVERIFY(file.resize(size));
    } else {
        // Replaces the saved game completely by the content of the row.
        QVERIFY(WriteBytes(path, content));
    }
    // Another current file, and a level-1 game in progress with a card selected.
    const QString current = Path("en cours.vlm");
    f.BTnouvelle->click();
    answerer_->Expect(Choose(current));
    f.Enregistersous1->trigger();
    Settle();
    Click(f, f.Board().nSolution[2 * PairCount(f.Board())]);
    const BoardState before = f.Board();
    // Read before the open, to show that a refused file is not written to.
    const QByteArray bytes = ReadBytes(path);

    Log.clear();
    answerer_->Expect(Choose(path));
    answerer_->Expect(Accept);
    f.Ouvrir1->trigger();
    Settle();
    QCOMPARE(Log,
             (QStringList{"dialog OpenDialog1", "sound 2", "box Information|Le fichier " + AsciiLower(path) + ending}));
    // The game in progress, the caption and the current file as they were; the file untouched.
    QCOMPARE(f.Board().nCardArray, before.nCardArray);
    QCOMPARE(f.Board().sCarteLibre, before.sCarteLibre);
    QCOMPARE(f.Board().sCVisible, before.sCVisible);
    QCOMPARE(f.Board().vSolution, before.vSolution);
    QCOMPARE(f.Board().nSolution, before.nSolution);
    QCOMPARE(int(f.Board().Cgagne), int(before.Cgagne));
    QCOMPARE(int(f.Board().PartieGG), 1);
    QCOMPARE(int(f.Board().SelectionActive), 1);
    QVERIFY(f.Button1->isEnabled());
    QCOMPARE(f.windowTitle(), "Vellomar " + current);
    QCOMPARE(QString::fromStdString(f.Played().CurrentFile()), current);
    QCOMPARE(ReadBytes(path), bytes);
    // The board's record of the selection and the inverted sprite on screen must still agree.
    const int selected = f.Board().FirstSelectedSlot;
    QVERIFY(f.Sprite(selected)->Inverted());
}

// The command line's way in: the same steps as "&Ouvrir..." once its dialog is answered.
void TestGameFileCommands::openGameFileWithoutDialog()
{
    const QString path = Path("Ligne.vlm");
    form_->BTnouvelle->click();
    // The copy outlives the window, which is destroyed before the file is opened again.
    const BoardState saved = form_->Board();
    answerer_->Expect(Choose(path));
    form_->Enregistersous1->trigger();
    Settle();
    // The next start, as the command line finds the game: a new deal and no current file.
    form_.reset();
    form_ = std::make_unique<TForm1>(Seams());
    TForm1 &g = *form_;
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QVERIFY(g.Played().CurrentFile().empty());
    // The fresh deal must differ from the saved one, or the comparison after the open would prove
    // nothing.
    QVERIFY(g.Board().nCardArray != saved.nCardArray);

    const QString missing = Path("Absente.VLM");
    Log.clear();
    // One answer, for the notice: this way in opens no file dialog, so the log below has no dialog
    // entry either.
    answerer_->Expect(Accept);
    g.OpenGameFile(missing);
    Settle();
    QCOMPARE(Log, (QStringList{"sound 2", "box Information|Le fichier " + AsciiLower(missing) + " n'existe pas."}));
    QCOMPARE(g.windowTitle(), QStringLiteral("Vellomar"));
    QVERIFY(g.Played().CurrentFile().empty());

    Log.clear();
    g.OpenGameFile(path);
    // A successful open shows no box and makes no sound, so there is nothing to settle.
    QCOMPARE(Log, QStringList());
    QCOMPARE(g.Board().nCardArray, saved.nCardArray);
    QVERIFY(g.Button1->isEnabled());
    QCOMPARE(g.windowTitle(), "Vellomar " + path);
    QCOMPARE(QString::fromStdString(g.Played().CurrentFile()), path);
}

void TestGameFileCommands::fileNamedWithBytesNotUtf8()
{
    // A Latin-1 é and an escape character: the file opens and saves by its very bytes,
    // and the title shows the name readably.
    const QString plain = Path("Plain.vlm");
    form_->BTnouvelle->click();
    // Saved under a plain name first and renamed below, so the file with the odd name holds a real
    // game.
    answerer_->Expect(Choose(plain));
    form_->Enregistersous1->trigger();
    Settle();
    // Byte E9 would start a multi-byte sequence in UTF-8, and 1B cannot continue one, so the name
    // is not valid UTF-8.
    const QByteArray odd = QFile::encodeName(Path("")) + "partie-\xE9\x1B.vlm";
    // The system call takes the bytes as they are, with no conversion from a QString in between.
    QVERIFY(::rename(QFile::encodeName(plain).constData(), odd.constData()) == 0);
    const QString path = PathFromBytes(odd);

    TForm1 &f = *form_;
    // Puts another game on the table before the open.
    f.Button2->click();
    Log.clear();
    f.OpenGameFile(path);
    QCOMPARE(Log, QStringList());
    // The doubled backslashes stand for single ones: the title spells each odd byte as four
    // visible characters, such as \xE9.
    QCOMPARE(f.windowTitle(), "Vellomar " + Path("") + QStringLiteral("partie-\\xE9\\x1B.vlm"));
    // The current file keeps the raw bytes, not the readable spelling of the title; the save
    // further down needs them to reach the same file.
    QCOMPARE(QByteArray::fromStdString(f.Played().CurrentFile()), odd);

    f.Button2->click();
    const BoardState dealt = f.Board();
    // There is a current file, so no dialog opens and no answer is queued. The new deal must end
    // up in the oddly named file.
    f.Enregistrer1->trigger();
    Settle();
    QCOMPARE(IniFile(path).ReadInteger("nCardArray", "carte1", Missing), int(dealt.nCardArray[1]));
    QVERIFY(::unlink(odd.constData()) == 0); // Qt's removal of the folder would miss it
}

void TestGameFileCommands::refusedWrite()
{
    TForm1 &f = *form_;
    const QString good = Path("bonne.vlm");
    answerer_->Expect(Choose(good));
    f.Enregistersous1->trigger();
    Settle();
    QCOMPARE(f.windowTitle(), "Vellomar " + good);

    // A regular file stands where the path needs a folder, so the write fails whoever runs the
    // test. Taking away permissions would not stop root.
    QVERIFY(WriteBytes(Path("bloc"), "un fichier, pas un dossier"));
    const QString refused = Path("bloc/partie.vlm");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Log.clear();
    answerer_->Expect(Choose(refused));
    answerer_->Expect([&](QWidget *w) {
        icon = qobject_cast<QMessageBox *>(w)->icon();
        Accept(w);
    });
    f.Enregistersous1->trigger();
    Settle();
    // The error box gives the path as it was chosen, not in lower case as the notices do, and no
    // sound comes before it.
    QCOMPARE(Log, (QStringList{"dialog SaveDialog1", "box Vellomar|Ne peut écrire dans " + refused + "."}));
    QCOMPARE(icon, QMessageBox::Critical);
    // The current file changes only after a successful write, so the next plain save still goes to
    // the good file.
    QCOMPARE(f.windowTitle(), "Vellomar " + good);
    QCOMPARE(QString::fromStdString(f.Played().CurrentFile()), good);
    QCOMPARE(ReadBytes(Path("bloc")), QByteArray("un fichier, pas un dossier"));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it for the program to link.
QTEST_MAIN(TestGameFileCommands)
#include "tst_game_file_commands.moc"
