// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/GameFileDialogs.h"
#include "persistence/SettingsFile.h"
#include "windows/BoitDial.h"
#include <QFileInfo>

QFileDialog *GameFileDialogs::Dialog(QFileDialog::AcceptMode mode)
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

void GameFileDialogs::Choose(QFileDialog::AcceptMode mode, const QString &currentFile,
                             std::function<void(const QString &)> chosen)
{
    QFileDialog *dialog = Dialog(mode);
    // Starts in the game's folder; the current game file, when there is one, is the name offered.
    const QString offered = currentFile.isEmpty()
        ? QFileInfo(dialog->selectedFiles().value(0, QStringLiteral("defaut.vlm"))).fileName()
        : currentFile;
    // Kept from one use to the next: its words are set again, in the language of now.
    dialog->setWindowTitle(mode == QFileDialog::AcceptSave ? tr("Enregistrer sous") : tr("Ouvrir"));
    dialog->setNameFilter(tr("Fichiers Vellomar[*.vlm] (*.vlm)"));
    dialog->setDirectory(GameFolder());
    dialog->selectFile(offered);
    OpenModal(dialog, [dialog, chosen = std::move(chosen)](int result) {
        if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return;
        const QString path = dialog->selectedFiles().constFirst();
        if (!path.isEmpty())
            chosen(path);
    });
}
