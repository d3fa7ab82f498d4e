// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows (windows/: on Qt Widgets).
// The game-file commands of the Fichier menu: "Enregister sous...", "Enregistrer"
// and "Ouvrir...", with their two file dialogs, on the game and a parent window.
// Reading and writing the files is theirs (the desktop's edge); what a file holds
// is the game's (Game::Open, Game::Stored).
#include "game/Game.h"
#include "windows/GameFileDialogs.h"
#include <QCoreApplication>
#include <QString>
#include <functional>

class GameFileCommands {
    Q_DECLARE_TR_FUNCTIONS(GameFileCommands)

public:
    struct Hooks {
        std::function<void(Outcome)> run;   // an opened game's outcome, for the window to play
        std::function<void()> fileChanged;  // the current file changed: the caption follows it
        std::function<void(SoundId)> sound; // the click before the overwrite question
    };
    GameFileCommands(Game &game, QWidget *parent, Hooks hooks);

    // Save as: the dialog, the overwrite question, the write; on success the file
    // becomes the current one.
    void SaveAs();
    // Save into the current file, or save as when there is none.
    void Save();
    // Open: the dialog, then the file opened as OpenFile does, its refusal shown.
    void Open();
    // Opens a saved game from its path: the game read onto the table, or the game in
    // progress left as it was and the refusal returned (empty when it was opened).
    QString OpenFile(const QString &path);

    // The overwrite question of Save as; `answer` gets the player's yes or no.
    static void AskOverwrite(QWidget *mainWindow, const QString &path, std::function<void(bool yes)> answer);

    // The two dialogs (SaveDialog1, OpenDialog1).
    GameFileDialogs &Dialogs() { return dialogs_; }

private:
    bool WriteGame(const QString &path);

    Game &game_;
    QWidget *parent_;
    Hooks hooks_;
    GameFileDialogs dialogs_;
};
