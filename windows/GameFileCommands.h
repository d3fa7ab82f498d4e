#pragma once
// The game-file commands of the Fichier menu: "Enregister sous...", "Enregistrer"
// and "Ouvrir...", with their two file dialogs. The main window owns them; the
// opening itself is the game's (Game::Open), through the window.
#include <QCoreApplication>
#include <QFileDialog>
#include <QString>

class TForm1;

class GameFileCommands {
    Q_DECLARE_TR_FUNCTIONS(GameFileCommands)

public:
    explicit GameFileCommands(TForm1 &window);

    // Save as: the dialog, the overwrite question, the write; on success the file
    // becomes the current one and the caption shows it.
    void SaveAs();
    // Save into the current file, or save as when there is none.
    void Save();
    // Open: the dialog, then the game file opened as OpenGameFile does.
    void Open();

    // The overwrite question of Save as; tests may answer it.
    static bool AskOverwrite(QWidget *mainWindow, const QString &path);

    // The dialogs, made on first use; each keeps its own file name from one use to the next.
    QFileDialog *SaveDialog1 = nullptr;
    QFileDialog *OpenDialog1 = nullptr;

private:
    QFileDialog *FileDialog(QFileDialog::AcceptMode mode);
    bool RunFileDialog(QFileDialog *dialog, QString *path);
    bool WriteGame(const QString &path);

    TForm1 &window_;
};
