// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows (windows/: on Qt Widgets).
// The main window: the card table with its buttons, menus and solution line. The game
// is the core's (Game): a command goes from a control to the game, and its outcome
// comes back to be played (OutcomePlayer) on the table (CardTable) and the window.
// Its parts: controls and menus (MainControls.cpp, LookMenu.cpp), its settings keys
// (MainWindowKeys.cpp), files (GameFileCommands), the replay's pace (ReplayPacer),
// help (GameHelp), statistics (StatisticsOnDemand), the solution line (SolverStatus).
#include "game/Game.h"
#include "game/SystemClock.h"
#include "language/Language.h"
#include "persistence/SettingsFile.h"
#include "table/CardTable.h"
#include "table/InputHold.h"
#include "table/ScaledTable.h"
#include "table/Timers.h"
#include "windows/GameHelp.h"
#include "windows/TranslatedTexts.h"
#include "windows/Uson.h"
#include "windows/WindowPlacement.h"
#include <QCursor>
#include <QMainWindow>
#include <memory>
#include <optional>

class CardSprite;
class FaceImage;
class GameFileCommands;
class IniFile;
class OutcomePlayer;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class ReplayPacer;
class SettingsSession;
class SolverStatus;
class StatisticsOnDemand;
class TableFelt;
class TableKeyboard;
class TableMotion;
class TForm2;
class TForm3;
class TTemporise;
class WindowLook;
struct OutcomeHooks;

// What the main window takes from outside; each field left empty gives the real
// thing (the system's clock, Qt's timers, the system generator, SettingsFilePath(),
// Qt Multimedia, DataFolder()). Tests give their own.
struct TableSeams {
    Clock *clock = nullptr;
    Timers *timers = nullptr;
    Random *random = nullptr;
    QString settingsPath;
    SoundBackend *soundBackend = nullptr;
    QString soundFolder;
    // The game's settings session, shared with the other windows (main owns it); without
    // one, the window keeps a session of its own on settingsPath.
    SettingsSession *settings = nullptr;
    // The language of this run (vellomar --lang), in place of the stored one and never stored.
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
    // The delay dialog alone, when it is made later than the others (main makes it
    // after the first frame); until then the replay's delay is the default one.
    void SetDelayDialog(TTemporise *delay);

    // Controls, by the names the game knows them.
    CardSprite *Image_0 = nullptr;
    FaceImage *tete = nullptr;
    QPushButton *Button1 = nullptr, *BTnouvelle = nullptr, *Button2 = nullptr, *BTannul = nullptr,
                *BTQuitter = nullptr; // "&Solution", level 1, level 2, the undo, "&Quitter"
    QMenu *MnuFichier = nullptr, *MnuOptions = nullptr, *MnuAide = nullptr;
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
    // "Demander avant de quitter": quitting a game in progress and unsaved asks first (game/QuitQuestion.h).
    QAction *MnuDemanderAvantDeQuitter = nullptr;
    // "Donne n° 1 234 567", on the solution line's row; hidden for a game without a number.
    QLabel *NumeroDonne = nullptr;
    // Options, "Langue": "Français" and "English", each in its own language.
    QMenu *MnuLangue = nullptr;
    QAction *MnuFrancais = nullptr, *MnuEnglish = nullptr;
    // The looks: "Apparence" and its three looks, the modern looks' motion and four colours.
    QMenu *MnuApparence = nullptr;
    QAction *MnuClassique = nullptr, *MnuModerne = nullptr, *MnuSombre = nullptr, *MnuAnimations = nullptr,
            *MnuQuatreCouleurs = nullptr;

    // The save and open commands with their dialogs (SaveDialog1, OpenDialog1).
    GameFileCommands &FileCommands() const { return *fileCommands_; }
    // The sprite of a slot ("Image_" + slot); nullptr outside 1..52. Whether it is on screen.
    CardSprite *Sprite(int slot) const { return cardTable_.Sprite(slot); }
    bool SpriteVisible(int slot) const { return cardTable_.SpriteVisible(slot); }
    // The 52 card sprites, made at start and freed when the window goes.
    void CreateCardSprites() { cardTable_.CreateCardSprites(); }
    void FreeCardSprites() { cardTable_.FreeCardSprites(); }
    int SpriteCount() const { return cardTable_.SpriteCount(); }
    // The green table: laid out at the design size, drawn at the scale that fits the window.
    ScaledTable *TableArea() const { return table_; }
    TableKeyboard *Keyboard() const { return cardTable_.Keyboard(); }
    // The solution line under the buttons.
    SolverStatus *Indicateur() const { return solverStatus_; }
    // The look ticked in "Apparence"; choosing one applies it at once. The table's
    // look as drawn, its motion and modern felt (none until needed).
    Look CurrentLook() const;
    void SetLook(Look look);
    const TableLook &TableLookNow() const { return cardTable_.CurrentLook(); }
    TableMotion *Motion() const { return cardTable_.Motion(); }
    TableFelt *Felt() const { return cardTable_.Felt(); }

    // Plain methods of the main window, each the game's command.
    void ReplaySolution();
    void DealLevel1();
    void DealLevel2();
    void UndoLastMove();
    void ResetToDeal();
    // The deal of that number, at level 1 or 2 ("Choisir une donne...", vellomar --deal).
    void DealNumbered(std::uint32_t number, int level);
    void PlaySoundIfEnabled(SoundId id);
    // The window's keys: read from the settings session's reading with the game the
    // automatic save kept; as a quit now would write them; given at exit.
    void LoadSettings(StoredGame *stored);
    void WriteSettingsKeys(IniFile &ini) const;
    MainWindowSettings CurrentSettings() const;
    void SaveSettings();
    // What is enabled: every control but the cards and the face off during a long
    // operation or the replay; otherwise each where its command can act.
    void DisableGameControls();
    void EnableGameControls();
    void UpdateControls();

    // Handlers; the other buttons and items go straight to their commands (MainControls.cpp).
    void Image_0Click(CardSprite *sender);
    void teteClick();
    void MnuIndiceClick();
    void MnuRejouerClick();
    void MnuStatistiquesClick();
    void MnuChoisirDonneClick();
    // Options, Langue: every window in that language at once, the choice kept; and the texts
    // set again in the language installed (QEvent::LanguageChange).
    void ChooseLanguage(Language language);
    void Retranslate();
    QString HelpFile() const { return help_.File(); }

    // Opens a saved game as "&Ouvrir..." does: a refusal is shown and the game kept;
    // TryOpenGameFile returns it instead (empty when opened).
    void OpenGameFile(const QString &path);
    QString TryOpenGameFile(const QString &path);
    // Whether a game can be opened now: nothing playing, no replay, no modal window.
    bool CanOpenGameNow() const;
    // The caption: "Vellomar", then the current game file when there is one.
    void ShowCurrentGameFile();
    // Window bounds as the settings file keeps them: the frame, restored bounds when minimised.
    QRect OuterBounds() const;
    void SetOuterBounds(const QRect &bounds);
    // A notice over the table; `closed` once the player closed it.
    void ShowNotice(const QString &text, std::function<void()> closed = {});
    // Every outcome comes here: the controls follow, the automatic save writes soon,
    // its effects are played, then `after`. Settled: every outcome played through.
    void Run(Outcome outcome, std::function<void()> after = {});
    bool Settled() const;
    // The session ends (a logout, a signal): the game closes as Quitter does, a replay
    // ending back at the deal as F2 ends it, the windows left open giving way.
    void EndSession();
    const QString &SettingsPath() const { return settingsPath_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    // Whether the game may end now: true, or false while "Quitter la partie en cours ?"
    // is asked, the game ending once the player says yes.
    bool QuitMayGoOn();
    void FormClose();
    void FormDestroy();
    void BuildMenus();
    void BuildControls();
    void BuildLookMenu();
    void BuildLanguageMenu();
    void ApplyLook();
    void HideSolutionWindow();
    // After every command of the game: the controls, the deal's number, the writes.
    void Followed(const Outcome &outcome);
    void ShowDealNumber();
    void BeginLongOperation();
    void EndLongOperation();
    OutcomeHooks PlayerHooks();

    ScaledTable *table_ = nullptr;
    QRect boundsBeforeFullScreen_; // where F11 found the window
    QActionGroup *fichierGroup_ = nullptr, *optionsGroup_ = nullptr, *aideGroup_ = nullptr;
    QString settingsPath_;
    std::unique_ptr<SettingsSession> ownSettings_;
    SettingsSession *settings_; // until SaveSettings leaves it
    int settingsMember_ = -1;
    GameStatistics statisticsWritten_; // as the settings last had them given
    std::unique_ptr<OutcomePlayer> player_;
    std::unique_ptr<ReplayPacer> replayPacer_;
    std::unique_ptr<StatisticsOnDemand> statistics_;
    SoundEffects sounds_;
    GameHelp help_{this};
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
    // The key "Langue" as read, or as the player last chose it; empty while it was never set.
    QString storedLanguage_;
    TranslatedTexts texts_{staticMetaObject.className()};
    WindowLook *windowLook_ = nullptr;
};
