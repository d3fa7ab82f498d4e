// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/GameFileCommands.h"
#include "base/ReadablePath.h"
#include "base/TextTools.h"
#include "formats/GameFile.h"
#include "language/Translated.h"
#include "persistence/IniFile.h"
#include "persistence/LocalPath.h"
#include "persistence/RegularFile.h"
#include "windows/BoitDial.h"
#include "windows/WriteErrorBox.h"
#include <QMessageBox>
#include <QPushButton>

// Joins the file dialogs, the game and the files on disk, and reports back through the hooks.
// Saving under a new name runs as a chain of callbacks, since neither the file dialog nor the
// overwrite question blocks: choose, ask if something is there, write, then make the path current.
// The hooks are optional and tested before use.
GameFileCommands::GameFileCommands(Game &game, QWidget *parent, Hooks hooks)
    : game_(game), parent_(parent), hooks_(std::move(hooks)), dialogs_(parent)
{
}

void GameFileCommands::AskOverwrite(QWidget *mainWindow, const QString &path, std::function<void(bool yes)> answer)
{
    auto *box =
        new PlacedMessageBox(QMessageBox::Question, tr("Confirmation"),
                             tr("Le fichier %1 existe déjà.\r\nVoulez-vous l'écraser ?")
                                 .arg(QString::fromStdString(ReadablePath(LowerAsciiLetters(PathString(path))))),
                             mainWindow, NoticePlacement(mainWindow));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = box->addButton(tr("&Oui"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(tr("&Non"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    // Escape counts as "Non", and the answer is yes only when that very button was clicked.
    box->setEscapeButton(no);
    OpenModal(box, [box, yes, answer = std::move(answer)](int) { answer(box->clickedButton() == yes); });
}

bool GameFileCommands::WriteGame(const QString &path)
{
    // The error is reported here, so callers need only the result to know whether to go on.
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
    dialogs_.Choose(QFileDialog::AcceptSave, PathFromString(game_.CurrentFile()), [this](const QString &path) {
        // Holds its own copy of the path, because the question may be answered after this callback
        // has returned.
        const auto write = [this, path] {
            if (!WriteGame(path))
                return; // a refused write leaves the current file and the caption as they were
            game_.Saved(PathString(path));
            if (hooks_.fileChanged)
                hooks_.fileChanged();
        };
        // When no status can be had for the path, the write goes ahead without a question; if it
        // fails, WriteGame reports it.
        struct stat status { };
        if (!PathStatus(path, &status)) {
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
    // The result can be dropped: the current file stays the same either way, so the caption has
    // nothing to follow.
    WriteGame(PathFromString(game_.CurrentFile()));
}

QString GameFileCommands::OpenFile(const QString &path)
{
    // Read once, without waiting on what lies there: a file swapped for a FIFO after
    // a look at it would hold the table in open() for good.
    Game::OpenResult opened = game_.Open(PathString(path), LoadGameFile(path));
    // Noted before the outcome is moved out and played. The outcome runs on a refusal too; only
    // the file change is held back.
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
    dialogs_.Choose(QFileDialog::AcceptOpen, PathFromString(game_.CurrentFile()), [this](const QString &path) {
        const QString refusal = OpenFile(path);
        if (!refusal.isEmpty())
            ShowNotice(refusal);
    });
}
