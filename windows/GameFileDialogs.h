// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows (windows/: on Qt Widgets).
// The two file dialogs of the game files, "Enregistrer sous" (SaveDialog1) and
// "Ouvrir" (OpenDialog1): made on first use (a file dialog builds a whole file
// browser, which the table's first frame does not need), each keeping its own file
// name from one use to the next, in the game's folder, offering the current file.
#include <QCoreApplication>
#include <QFileDialog>
#include <QString>
#include <functional>

class GameFileDialogs {
    Q_DECLARE_TR_FUNCTIONS(GameFileCommands)

public:
    explicit GameFileDialogs(QWidget *parent) : parent_(parent) { }

    // The dialog opens, modal; `chosen` gets the path once the player has chosen one.
    void Choose(QFileDialog::AcceptMode mode, const QString &currentFile, std::function<void(const QString &)> chosen);

    QFileDialog *SaveDialog1 = nullptr;
    QFileDialog *OpenDialog1 = nullptr;

private:
    QFileDialog *Dialog(QFileDialog::AcceptMode mode);

    QWidget *parent_;
};
