// The game-file commands of the Fichier menu: save as, save, open.
#include "art/PictureSet.h"
#include "cards/UndoRestore.h"
#include "persistence/GameFile.h"
#include "persistence/SettingsFile.h"
#include "table/CardSprite.h"
#include "windows/BoitDial.h"
#include "windows/TForm1.h"
#include "windows/WriteErrorBox.h"
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

// The two dialogs are made on first use: a file dialog builds a whole file browser,
// which the first frame of the table does not need.
QFileDialog *TForm1::FileDialog(QFileDialog::AcceptMode mode)
{
    QFileDialog *&dialog = mode == QFileDialog::AcceptSave ? SaveDialog1 : OpenDialog1;
    if (dialog)
        return dialog;
    const bool save = mode == QFileDialog::AcceptSave;
    dialog = new QFileDialog(this, save ? QStringLiteral("Enregistrer sous") : QStringLiteral("Ouvrir"));
    dialog->setObjectName(save ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The commands ask about overwriting and missing files themselves.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Fichiers Vellomar[*.vlm] (*.vlm)"));
    dialog->setDefaultSuffix(QStringLiteral("vlm"));
    dialog->selectFile(QStringLiteral("defaut.vlm"));
    return dialog;
}

bool TForm1::RunFileDialog(QFileDialog *dialog, QString *path)
{
    // Starts in the game's folder; the current game file, when there is one, is the name offered.
    const QString folder = GameFolder();
    const QString offered = Board.CurrentGameFile.isEmpty()
        ? QFileInfo(dialog->selectedFiles().value(0, QStringLiteral("defaut.vlm"))).fileName()
        : Board.CurrentGameFile;
    dialog->setDirectory(folder);
    dialog->selectFile(offered);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    *path = dialog->selectedFiles().constFirst();
    return !path->isEmpty();
}

bool TForm1::AskOverwrite(QWidget *mainWindow, const QString &path)
{
    PlacedMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"),
                         QStringLiteral("Le fichier ") + LowerAsciiLetters(path)
                             + QStringLiteral(" existe déjà.\r\nVoulez-vous l'écraser ?"),
                         mainWindow, NoticePlacement(mainWindow));
    QPushButton *yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

bool TForm1::WriteGame(const QString &path)
{
    QString error;
    if (WriteGameFile(path, Board, &error))
        return true;
    ReportWriteError(error);
    return false;
}

void TForm1::Enregistersous1Click()
{
    QString path;
    if (!RunFileDialog(FileDialog(QFileDialog::AcceptSave), &path))
        return;
    if (QFileInfo::exists(path)) {
        PlaySoundIfEnabled(SoundId::Click);
        if (!AskOverwrite(this, path))
            return;
    }
    if (!WriteGame(path))
        return; // a refused write leaves the current file and the caption as they were
    Board.CurrentGameFile = path;
    setWindowTitle(QStringLiteral("Vellomar ") + Board.CurrentGameFile);
}

void TForm1::Enregistrer1Click()
{
    if (Board.CurrentGameFile.isEmpty()) {
        Enregistersous1Click();
        return;
    }
    WriteGame(Board.CurrentGameFile);
}

void TForm1::Ouvrir1Click()
{
    QString path;
    if (!RunFileDialog(FileDialog(QFileDialog::AcceptOpen), &path))
        return;
    OpenGameFile(path);
}

void TForm1::OpenGameFile(const QString &path)
{
    if (const QString refusal = TryOpenGameFile(path); !refusal.isEmpty())
        ShowNotice(refusal);
}

QString TForm1::TryOpenGameFile(const QString &path)
{
    // Read once, without waiting on what lies there: a file swapped for a FIFO after
    // a look at it would hold the table in open() for good.
    const GameFileContent content = ReadGameFile(path, Board);
    if (content != GameFileContent::Game) {
        // As an empty table, a damaged save would pass for a finished game, and the game in progress would be lost.
        PlaySoundIfEnabled(SoundId::Click);
        return GameFileRefusal(path, content);
    }
    Statistics.NewGame(Board.PartieGG ? 1 : 2);
    Button1->setEnabled(Board.PartieGG != 0);
    Solution1->setEnabled(Board.PartieGG != 0);
    Board.CurrentGameFile = path;
    setWindowTitle(QStringLiteral("Vellomar ") + Board.CurrentGameFile);
    for (int n = 1; n <= SlotCount; ++n) {
        BringToFront(n);
        ShowSprite(n, false);
    }
    RestoreBoard();
    return {};
}
