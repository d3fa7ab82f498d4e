#pragma once
// Windows (windows/: on Qt Widgets).
// The main window: the green card table with its buttons, menus and the solution
// line. The game it shows is played and owned by the core (Game); a command goes
// one way, from a control to the game, and its outcome comes back to be played
// (OutcomePlayer) on the card table (CardTable) and the window. The window keeps
// its controls in step with what the game can do.
#include "cards/BoardState.h"
#include "deals/Random.h"
#include "game/Game.h"
#include "game/SystemClock.h"
#include "language/Language.h"
#include "persistence/SettingsFile.h"
#include "table/CardTable.h"
#include "table/InputHold.h"
#include "table/ScaledTable.h"
#include "table/Timers.h"
#include "windows/TranslatedTexts.h"
#include "windows/Uson.h"
#include "windows/WindowPlacement.h"
#include <QCursor>
#include <QMainWindow>
#include <QPoint>
#include <memory>
#include <optional>

class CardSprite;
class SettingsSession;
class IniFile;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class FaceImage;
class GameFileCommands;
class TForm3;
class TTemporise;
class TForm2;
class HelpWindow;
class SolverStatus;
class TableKeyboard;
class StatisticsWindow;
class TableFelt;
class TableMotion;
class WindowLook;
class OutcomePlayer;

// What the main window takes from outside. Every field left empty gives the
// real thing; tests give their own.
struct TableSeams {
    Clock *clock = nullptr;               // the system clock
    Timers *timers = nullptr;             // Qt's timers
    Random *random = nullptr;             // the system generator
    QString settingsPath;                 // SettingsFilePath()
    SoundBackend *soundBackend = nullptr; // Qt Multimedia
    QString soundFolder;                  // DataFolder(): beside the program, or ../share/vellomar
    // The game's settings session, shared with the other windows (main owns it); without
    // one, the window keeps a session of its own on settingsPath.
    SettingsSession *settings = nullptr;
    // The language of this run (vellomar --lang), in place of the stored one and never
    // stored itself; without it, the settings key "Langue" chooses (French when absent).
    std::optional<Language> language;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const TableSeams &seams = {}, QWidget *parent = nullptr);
    ~TForm1() override;

private:
    // Declared first: everything below reads them.
    SystemClock systemClock_;
    SystemRandom systemRandom_;
    QtTimers qtTimers_;
    Clock *clock_;
    Random *random_;
    Timers *timers_;
    Game game_;
    CardTable cardTable_;
    InputHold inputHold_;

public:
    // The game on the table, read only: the board, the statistics, what can be done.
    const Game &Played() const { return game_; }
    const BoardState &Board() const { return game_.Board(); }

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
    // Numbered deals, the restart, unlimited undo and the way back.
    QAction *MnuChoisirDonne = nullptr, *MnuDonneDuJour = nullptr, *MnuRecommencer = nullptr;
    QAction *MnuRetablir = nullptr, *MnuAnnulationsIllimitees = nullptr, *MnuRevenir = nullptr;
    // "Donne n° 1 234 567", on the solution line's row; empty for a game without a number.
    QLabel *NumeroDonne = nullptr;
    // Options, "Langue": "Français" and "English", each in its own language.
    QMenu *MnuLangue = nullptr;
    QAction *MnuFrancais = nullptr, *MnuEnglish = nullptr;
    // The looks (windows/LookMenu.cpp): "Apparence" and its three looks, the motion
    // of the modern looks and their four-colour deck.
    QMenu *MnuApparence = nullptr;
    QAction *MnuClassique = nullptr, *MnuModerne = nullptr, *MnuSombre = nullptr, *MnuAnimations = nullptr,
            *MnuQuatreCouleurs = nullptr;

    // The save and open commands with their dialogs (SaveDialog1, OpenDialog1).
    GameFileCommands &FileCommands() const { return *fileCommands_; }

    // The sprite of a slot, found by its name "Image_" + slot; nullptr outside 1..52.
    CardSprite *Sprite(int slot) const { return cardTable_.Sprite(slot); }
    // Whether the sprite of the slot is shown on screen (what the board's record says it should be).
    bool SpriteVisible(int slot) const { return cardTable_.SpriteVisible(slot); }
    // The green table: laid out at the design size, drawn at the scale that fits the window.
    ScaledTable *TableArea() const { return table_; }
    // The keyboard's focus on the table and its ring.
    TableKeyboard *Keyboard() const { return cardTable_.Keyboard(); }
    // The solution line under the buttons and the hint.
    SolverStatus *Indicateur() const { return solverStatus_; }
    // The look ticked in "Apparence"; choosing one applies it at once.
    Look CurrentLook() const;
    void SetLook(Look look);
    // The table's look as drawn, its motion and modern felt (none until needed).
    const TableLook &TableLookNow() const { return cardTable_.CurrentLook(); }
    TableMotion *Motion() const { return cardTable_.Motion(); }
    TableFelt *Felt() const { return cardTable_.Felt(); }

    // Plain methods of the main window.
    void ReplaySolution();
    void DealLevel1();
    void UndoLastMove();
    // The window's keys go to the settings file's one write at exit (SettingsSession).
    void SaveSettings();
    // The window's keys from the settings session's reading, and the game the automatic save kept.
    void LoadSettings(StoredGame *stored);
    // The window's keys as a quit now would write them (the game from a copy, so the
    // undo copy of the live board stays as it is).
    void WriteSettingsKeys(IniFile &ini) const;
    MainWindowSettings CurrentSettings() const;
    // The long-operation bracket's two states; UpdateControls picks the right one.
    void DisableGameControls();
    void EnableGameControls();
    // What is enabled, from the game's state: every control but the cards and the
    // face is off during a long operation; otherwise each where its command can act.
    void UpdateControls();
    void PlaySoundIfEnabled(SoundId id);
    void DealLevel2();
    // The 52 card sprites, made at start and freed when the window goes.
    void CreateCardSprites() { cardTable_.CreateCardSprites(); }
    void FreeCardSprites() { cardTable_.FreeCardSprites(); }
    int SpriteCount() const { return cardTable_.SpriteCount(); }
    void ResetToDeal();
    // The deal of that number, at level 1 or 2 ("Choisir une donne...", vellomar --deal).
    void DealNumbered(std::uint32_t number, int level);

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
    void MnuChoisirDonneClick();
    void MnuDonneDuJourClick();
    void MnuRecommencerClick();
    void MnuRetablirClick();
    void MnuAnnulationsIllimiteesClick();
    void MnuRevenirClick();
    // Options, Langue: the game in that language at once, every open window with it,
    // and the choice kept in the settings.
    void ChooseLanguage(Language language);
    // Every text of the window set again in the language installed (QEvent::LanguageChange).
    void Retranslate();
    // The help file for the language installed: vellomar_en.HLP in English when it was
    // there at start, otherwise the French one.
    QString HelpFile() const;

    // Opens a saved game as "&Ouvrir..." does once its dialog has given the path:
    // the not-found notice for a missing file (or a FIFO, a device, a folder), a refusal for a file that holds no
    // game or is too large (the game in progress, the caption and the current
    // file then stay as they were), else the game read, the caption and the table.
    void OpenGameFile(const QString &path);
    // The same, but a refusal is returned (empty when the game was opened) instead of shown.
    QString TryOpenGameFile(const QString &path);
    // Whether a game can be opened now: nothing playing, no replay, no modal window.
    bool CanOpenGameNow() const;
    // The caption: "Vellomar", then the current game file when there is one.
    void ShowCurrentGameFile();

    // Window bounds as the settings file keeps them: the frame, restored bounds when minimised.
    QRect OuterBounds() const;
    void SetOuterBounds(const QRect &bounds);

    // A notice over the table.
    void ShowNotice(const QString &text);
    // A notice the game asked for; `closed` once the player closed it.
    void ShowNoticeThen(const QString &text, std::function<void()> closed);
    // Every outcome of the game comes here: the controls follow, the automatic save
    // writes soon, and its effects are played, then `after`.
    void Run(Outcome outcome, std::function<void()> after = {});
    // Nothing is playing and nothing waits to: every outcome's effects are played.
    bool Settled() const;

    // The desktop's session ends (a logout, a shutdown, a signal): the game closes as
    // Quitter closes it, and cannot refuse. A replay is stopped first, as F2 stops it,
    // and the windows the player left open give way.
    void EndSession();

    // Where the settings live.
    const QString &SettingsPath() const { return settingsPath_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void FinishEndingSession();
    void BuildMenus();
    void BuildControls();
    // The looks' items, after the other options, and the windows' dress (windows/LookMenu.cpp).
    void BuildLookMenu();
    void BuildLanguageMenu();
    void ApplyLook();
    void HideSolutionWindow();
    void QuitFromSolutionWindow();
    HelpWindow *Help();
    // After every command of the game: the controls follow its state.
    void Followed(const Outcome &outcome);
    // The next step of the automatic replay, as the outcome before it said.
    void ContinueReplay(ReplayNext next);
    void ReplayStepWhenFree();
    // The deal's number on the table, or nothing for a game without one.
    void ShowDealNumber();
    void BeginLongOperation();
    void EndLongOperation();
    void ShowSolutionWindow();
    void SetSolutionWindowEnabled(bool enabled);
    void FocusTable();

    ScaledTable *table_ = nullptr;
    QRect boundsBeforeFullScreen_; // where F11 found the window
    QActionGroup *fichierGroup_ = nullptr, *optionsGroup_ = nullptr, *aideGroup_ = nullptr;
    QString settingsPath_;
    std::unique_ptr<SettingsSession> ownSettings_;
    SettingsSession *settings_; // until SaveSettings leaves it
    int settingsMember_ = -1;
    GameStatistics statisticsWritten_; // as the settings last had them given
    std::unique_ptr<OutcomePlayer> player_;
    SoundEffects sounds_;
    std::optional<Language> runLanguage_; // --lang: this run only
    int longOperationDepth_ = 0;
    QCursor savedCursor_;
    bool destroyed_ = false;
    GameFileCommands *fileCommands_ = nullptr;
    WindowPlacement placement_{this, WindowPlacement::Kept::PlaceAndSize};
    TForm2 *form2_ = nullptr;
    TForm3 *form3_ = nullptr;
    TTemporise *temporise_ = nullptr;
    SolverStatus *solverStatus_ = nullptr;
    HelpWindow *helpWindow_ = nullptr;             // made on first use
    StatisticsWindow *statisticsWindow_ = nullptr; // made on first use
    std::optional<QPoint> statisticsPlace_;        // its place, as stored
    bool helpAvailable_ = false;                   // a help file was beside the program at start
    QString helpFile_;                             // the French help, named after the program
    QString englishHelpFile_;                      // the English help, when it was there at start
    // The key "Langue" as read, or as the player last chose it; empty while it was never set.
    QString storedLanguage_;
    TranslatedTexts texts_{staticMetaObject.className()};
    WindowLook *windowLook_ = nullptr;
};
