#include "windows/GameFileCommands.h"
#include "persistence/FileNotices.h"
#include "persistence/GameFile.h"
#include "persistence/SettingsFile.h"
#include "windows/BoitDial.h"
#include "windows/TForm1.h"
#include "windows/WriteErrorBox.h"
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

GameFileCommands::GameFileCommands(TForm1 &window) : window_(window) { }

// The two dialogs are made on first use: a file dialog builds a whole file browser,
// which the first frame of the table does not need.
QFileDialog *GameFileCommands::FileDialog(QFileDialog::AcceptMode mode)
{
    QFileDialog *&dialog = mode == QFileDialog::AcceptSave ? SaveDialog1 : OpenDialog1;
    if (dialog)
        return dialog;
    const bool save = mode == QFileDialog::AcceptSave;
    dialog = new QFileDialog(&window_);
    dialog->setObjectName(save ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The commands ask about overwriting and missing files themselves.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("vlm"));
    dialog->selectFile(QStringLiteral("defaut.vlm"));
    return dialog;
}

bool GameFileCommands::RunFileDialog(QFileDialog *dialog, QString *path)
{
    // Starts in the game's folder; the current game file, when there is one, is the name offered.
    const QString folder = GameFolder();
    const QString &current = window_.Board.CurrentGameFile;
    const QString offered = current.isEmpty()
        ? QFileInfo(dialog->selectedFiles().value(0, QStringLiteral("defaut.vlm"))).fileName()
        : current;
    // Kept from one use to the next: its words are set again, in the language of now.
    const bool save = dialog->acceptMode() == QFileDialog::AcceptSave;
    dialog->setWindowTitle(save ? tr("Enregistrer sous") : tr("Ouvrir"));
    dialog->setNameFilter(tr("Fichiers Vellomar[*.vlm] (*.vlm)"));
    dialog->setDirectory(folder);
    dialog->selectFile(offered);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    *path = dialog->selectedFiles().constFirst();
    return !path->isEmpty();
}

bool GameFileCommands::AskOverwrite(QWidget *mainWindow, const QString &path)
{
    PlacedMessageBox box(QMessageBox::Question, tr("Confirmation"),
                         tr("Le fichier %1 existe déjà.\r\nVoulez-vous l'écraser ?").arg(LowerAsciiLetters(path)),
                         mainWindow, NoticePlacement(mainWindow));
    QPushButton *yes = box.addButton(tr("&Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("&Non"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

bool GameFileCommands::WriteGame(const QString &path)
{
    QString error;
    if (WriteGameFile(path, window_.Board, &error))
        return true;
    ReportWriteError(error);
    return false;
}

void GameFileCommands::SaveAs()
{
    QString path;
    if (!RunFileDialog(FileDialog(QFileDialog::AcceptSave), &path))
        return;
    if (QFileInfo::exists(path)) {
        window_.PlaySoundIfEnabled(SoundId::Click);
        if (!AskOverwrite(&window_, path))
            return;
    }
    if (!WriteGame(path))
        return; // a refused write leaves the current file and the caption as they were
    window_.Board.CurrentGameFile = path;
    window_.ShowCurrentGameFile();
}

void GameFileCommands::Save()
{
    if (window_.Board.CurrentGameFile.isEmpty()) {
        SaveAs();
        return;
    }
    WriteGame(window_.Board.CurrentGameFile);
}

void GameFileCommands::Open()
{
    QString path;
    if (!RunFileDialog(FileDialog(QFileDialog::AcceptOpen), &path))
        return;
    window_.OpenGameFile(path);
}
