#pragma once
// Windows (windows/: on Qt Widgets).
// The main window: the green card table with its buttons, menus, status face
// and the 52 card sprites. It owns the one BoardState of the program and is the
// table the game logic draws on.
#include "cards/BoardState.h"
#include "cards/TablePort.h"
#include "deals/Random.h"
#include "game/SystemClock.h"
#include "stats/GameStatistics.h"
#include "table/ScaledTable.h"
#include "windows/Uson.h"
#include "windows/WindowPlacement.h"
#include <QCursor>
#include <QFileDialog>
#include <QMainWindow>
#include <QPoint>
#include <optional>

class CardSprite;
class SettingsSession;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class FaceImage;
class TForm3;
class TTemporise;
class TForm2;
class HelpWindow;
class SolverStatus;
class TableKeyboard;
class StatisticsWindow;

// What the main window takes from outside. Every field left empty gives the
// real thing; tests give their own.
struct TableSeams {
    Clock *clock = nullptr;               // the system clock
    Random *random = nullptr;             // the system generator
    QString settingsPath;                 // SettingsFilePath()
    SoundBackend *soundBackend = nullptr; // Qt Multimedia
    QString soundFolder;                  // DataFolder(): beside the program, or ../share/vellomar
};

class TForm1 : public QMainWindow, public TablePort {
    Q_OBJECT
public:
    explicit TForm1(const TableSeams &seams = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    BoardState Board;

    // The other windows, created after this one (see main).
    void SetOtherWindows(TForm2 *about, TForm3 *solution, TTemporise *delay);

    // Controls, by the names the game knows them.
    CardSprite *Image_0 = nullptr;
    FaceImage *tete = nullptr;
    QPushButton *Button1 = nullptr;    // "&Solution"
    QPushButton *BTnouvelle = nullptr; // level 1
    QPushButton *Button2 = nullptr;    // level 2
    QPushButton *BTannul = nullptr;
    QPushButton *BTQuitter = nullptr;
    QMenu *MnuFichier = nullptr;
    QMenu *MnuOptions = nullptr;
    QMenu *MnuAide = nullptr;
    QAction *Nouvellepartieniveau11 = nullptr, *Nouvellepartie1 = nullptr, *Ouvrir1 = nullptr, *Enregistrer1 = nullptr,
            *Enregistersous1 = nullptr, *Quitter1 = nullptr;
    QAction *MnuSon = nullptr, *SauvAuto = nullptr, *Solution1 = nullptr, *MnuRejouer = nullptr,
            *Annulerderniercoup1 = nullptr, *MnuStatistiques = nullptr;
    // The solver's items: the solution line, the hint, winnable deals only.
    QAction *MnuIndicateur = nullptr, *MnuIndice = nullptr, *MnuGagnables = nullptr;
    QAction *Rubriqued1 = nullptr, *Apropos1 = nullptr;

    // The file dialogs of the game files, made on first use; each keeps its own
    // file name from one use to the next.
    QFileDialog *SaveDialog1 = nullptr;
    QFileDialog *OpenDialog1 = nullptr;
    // The overwrite question of Save as; tests may answer it.
    static bool AskOverwrite(QWidget *mainWindow, const QString &path);

    // The sprite of a slot, found by its name "Image_" + slot; nullptr outside 1..52.
    CardSprite *Sprite(int slot) const;
    // The green table: laid out at the design size, drawn at the scale that fits the window.
    ScaledTable *TableArea() const { return table_; }
    // The keyboard's focus on the table and its ring.
    TableKeyboard *Keyboard() const { return keyboard_; }
    // The solution line under the buttons and the hint.
    SolverStatus *Indicateur() const { return solverStatus_; }

    // Plain methods of the main window.
    void ReplaySolution();
    void DealLevel1();
    void UndoLastMove();
    void LayoutCardSprites();
    // The window's keys go to the settings file's one write at exit (SettingsSession).
    void SaveSettings();
    void LoadSettings();
    void DisableGameControls();
    void EnableGameControls();
    void RestoreBoard();
    void SaveUndoCopy();
    void PlaySoundIfEnabled(SoundId id) override;
    void DealLevel2();
    void CreateCardSprites();
    void FreeCardSprites();
    void ResetToDeal();

    // Handlers.
    void Image_0Click(CardSprite *sender);
    void teteClick();
    void BTnouvelleClick();
    void Button2Click();
    void BTannulClick();
    void Annulerderniercoup1Click();
    void MnuOptionsClick();
    void Solution1Click();
    void MnuIndicateurClick();
    void MnuIndiceClick();
    void MnuRejouerClick();
    void Apropos1Click();
    void Rubriqued1Click();
    void Enregistersous1Click();
    void Enregistrer1Click();
    void Ouvrir1Click();
    void HelpTopic();
    // F11: the table full screen, and back.
    void ToggleFullScreen();
    void MnuStatistiquesClick();

    // The player's statistics, counted from this window's events and kept with the settings.
    GameStatistics Statistics;
    // The statistics window, made on first use.
    StatisticsWindow *StatisticsDialog() const { return statisticsWindow_; }

    // Opens a saved game as "&Ouvrir..." does once its dialog has given the path:
    // the not-found notice for a missing file, a refusal for a file that holds no
    // game or is too large (the game in progress, the caption and the current
    // file then stay as they were), else the game read, the caption and the table.
    void OpenGameFile(const QString &path);

    // Window bounds as the settings file keeps them: the frame, restored bounds when minimised.
    QRect OuterBounds() const;
    void SetOuterBounds(const QRect &bounds);

    // TablePort.
    bool SpriteVisible(int slot) const override;
    void ShowSprite(int slot, bool visible) override;
    void PlaceSprite(int slot, int left, int top, int width, int height) override;
    void BringToFront(int slot) override;
    void LoadCardPicture(int slot, CardCode code) override;
    void DrawCard(int slot, CardCode code) override;
    void DrawCardInverted(int slot, CardCode code) override;
    void FlashCard(int slot, CardCode code) override;
    void SetFace(int picture) override;
    void ShowNotice(const QString &text) override;
    void BeginLongOperation() override;
    void EndLongOperation() override;
    void ShowSolutionWindow() override;
    void SetSolutionWindowEnabled(bool enabled) override;
    void FocusTable() override;
    void PumpMessages() override;

    // Where the settings live.
    const QString &SettingsPath() const { return settingsPath_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void BuildMenus();
    void BuildControls();
    QFileDialog *FileDialog(QFileDialog::AcceptMode mode);
    bool RunFileDialog(QFileDialog *dialog, QString *path);
    bool WriteGame(const QString &path);
    void HideSolutionWindow();
    void QuitFromSolutionWindow();
    HelpWindow *Help();
    // What the screen reader and the keyboard's focus follow of the board, brought up
    // to date once the operation under way has returned to the event loop.
    void ScheduleTableRefresh();
    void RefreshTable();

    ScaledTable *table_ = nullptr;
    TableKeyboard *keyboard_ = nullptr;
    bool refreshPending_ = false;
    QRect boundsBeforeFullScreen_; // where F11 found the window
    QActionGroup *fichierGroup_ = nullptr, *optionsGroup_ = nullptr, *aideGroup_ = nullptr;
    SystemClock systemClock_;
    SystemRandom systemRandom_;
    Clock *clock_;
    Random *random_;
    QString settingsPath_;
    SettingsSession *settings_; // until SaveSettings leaves it
    SoundEffects sounds_;
    int longOperationDepth_ = 0;
    QCursor savedCursor_;
    bool destroyed_ = false;
    WindowPlacement placement_{this, WindowPlacement::Kept::PlaceAndSize};
    TForm2 *form2_ = nullptr;
    TForm3 *form3_ = nullptr;
    TTemporise *temporise_ = nullptr;
    SolverStatus *solverStatus_ = nullptr;
    HelpWindow *helpWindow_ = nullptr;             // made on first use
    StatisticsWindow *statisticsWindow_ = nullptr; // made on first use
    std::optional<QPoint> statisticsPlace_;        // its place, as stored
    bool helpAvailable_ = false;                   // a help file was beside the program at start
};
