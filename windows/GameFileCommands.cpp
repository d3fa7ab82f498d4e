#include "windows/GameFileCommands.h"
#include "base/TextTools.h"
#include "formats/GameFile.h"
#include "language/Translated.h"
#include "persistence/IniFile.h"
#include "persistence/RegularFile.h"
#include "persistence/SettingsFile.h"
#include "windows/BoitDial.h"
#include "windows/WriteErrorBox.h"
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

GameFileCommands::GameFileCommands(Game &game, QWidget *parent, Hooks hooks)
    : game_(game), parent_(parent), hooks_(std::move(hooks))
{
}

// The two dialogs are made on first use: a file dialog builds a whole file browser,
// which the first frame of the table does not need.
QFileDialog *GameFileCommands::FileDialog(QFileDialog::AcceptMode mode)
{
    QFileDialog *&dialog = mode == QFileDialog::AcceptSave ? SaveDialog1 : OpenDialog1;
    if (dialog)
        return dialog;
    const bool save = mode == QFileDialog::AcceptSave;
    dialog = new QFileDialog(parent_);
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

void GameFileCommands::RunFileDialog(QFileDialog *dialog, std::function<void(const QString &path)> chosen)
{
    // Starts in the game's folder; the current game file, when there is one, is the name offered.
    const QString folder = GameFolder();
    const QString current = QString::fromStdString(game_.CurrentFile());
    const QString offered = current.isEmpty()
        ? QFileInfo(dialog->selectedFiles().value(0, QStringLiteral("defaut.vlm"))).fileName()
        : current;
    // Kept from one use to the next: its words are set again, in the language of now.
    const bool save = dialog->acceptMode() == QFileDialog::AcceptSave;
    dialog->setWindowTitle(save ? tr("Enregistrer sous") : tr("Ouvrir"));
    dialog->setNameFilter(tr("Fichiers Vellomar[*.vlm] (*.vlm)"));
    dialog->setDirectory(folder);
    dialog->selectFile(offered);
    OpenModal(dialog, [dialog, chosen = std::move(chosen)](int result) {
        if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return;
        const QString path = dialog->selectedFiles().constFirst();
        if (!path.isEmpty())
            chosen(path);
    });
}

void GameFileCommands::AskOverwrite(QWidget *mainWindow, const QString &path, std::function<void(bool yes)> answer)
{
    auto *box = new PlacedMessageBox(QMessageBox::Question, tr("Confirmation"),
                                     tr("Le fichier %1 existe déjà.\r\nVoulez-vous l'écraser ?")
                                         .arg(QString::fromStdString(LowerAsciiLetters(path.toStdString()))),
                                     mainWindow, NoticePlacement(mainWindow));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = box->addButton(tr("&Oui"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(tr("&Non"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    OpenModal(box, [box, yes, answer = std::move(answer)](int) { answer(box->clickedButton() == yes); });
}

bool GameFileCommands::WriteGame(const QString &path)
{
    IniFile ini(path);
    ::WriteGame(ini, game_.Stored());
    QString error;
    if (ini.Save(&error))
        return true;
    ReportWriteError(error);
    return false;
}

void GameFileCommands::SaveAs()
{
    RunFileDialog(FileDialog(QFileDialog::AcceptSave), [this](const QString &path) {
        const auto write = [this, path] {
            if (!WriteGame(path))
                return; // a refused write leaves the current file and the caption as they were
            game_.Saved(path.toStdString());
            if (hooks_.fileChanged)
                hooks_.fileChanged();
        };
        if (!QFileInfo::exists(path)) {
            write();
            return;
        }
        if (hooks_.sound)
            hooks_.sound(SoundId::Click);
        AskOverwrite(parent_, path, [write](bool yes) {
            if (yes)
                write();
        });
    });
}

void GameFileCommands::Save()
{
    if (game_.CurrentFile().empty()) {
        SaveAs();
        return;
    }
    WriteGame(QString::fromStdString(game_.CurrentFile()));
}

QString GameFileCommands::OpenFile(const QString &path)
{
    // Read once, without waiting on what lies there: a file swapped for a FIFO after
    // a look at it would hold the table in open() for good.
    Game::OpenResult opened = game_.Open(path.toStdString(), LoadGameFile(path));
    const bool refused = !opened.refusal.Empty();
    if (hooks_.run)
        hooks_.run(std::move(opened.outcome));
    if (refused)
        return Translated(opened.refusal);
    if (hooks_.fileChanged)
        hooks_.fileChanged();
    return {};
}

void GameFileCommands::Open()
{
    RunFileDialog(FileDialog(QFileDialog::AcceptOpen), [this](const QString &path) {
        const QString refusal = OpenFile(path);
        if (!refusal.isEmpty())
            ShowNotice(refusal);
    });
}
