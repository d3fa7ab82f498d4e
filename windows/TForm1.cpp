#include "windows/TForm1.h"
#include "formats/FileNotices.h"
#include "game/DealNumberInput.h"
#include "language/GameLanguage.h"
#include "language/Translated.h"
#include "persistence/SettingsSession.h"
#include "table/CardSprite.h"
#include "table/TableAccessibility.h"
#include "table/TableKeyboard.h"
#include "view/TableScale.h"
#include "windows/BoitDial.h"
#include "windows/ChooseDealDialog.h"
#include "windows/GameFileCommands.h"
#include "windows/GameFont.h"
#include "windows/HelpWindow.h"
#include "windows/OutcomePlayer.h"
#include "windows/ReplayPacer.h"
#include "windows/SolverStatus.h"
#include "windows/StatisticsWindow.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/WindowLook.h"
#include "windows/WriteErrorBox.h"
#include "windows/dial.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QColor TableGreen(0, 128, 0);
} // namespace

TForm1::TForm1(const TableSeams &seams, QWidget *parent)
    : QMainWindow(parent), clock_(seams.clock ? seams.clock : &systemClock_),
      random_(seams.random ? seams.random : &systemRandom_), timers_(seams.timers ? seams.timers : &qtTimers_),
      game_(*random_, *clock_), cardTable_(game_.Board(), *timers_, *clock_),
      settingsPath_(seams.settings                     ? seams.settings->Path()
                        : seams.settingsPath.isEmpty() ? SettingsFilePath()
                                                       : seams.settingsPath),
      ownSettings_(seams.settings ? nullptr : std::make_unique<SettingsSession>(settingsPath_)),
      settings_(seams.settings ? seams.settings : ownSettings_.get()), sounds_(seams.soundBackend, seams.soundFolder),
      runLanguage_(seams.language)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vellomar"));
    setFont(GameFont());
    InstallTableAccessibility();
    fileCommands_ =
        new GameFileCommands(game_, this,
                             {[this](Outcome outcome) { Run(std::move(outcome)); }, [this] { ShowCurrentGameFile(); },
                              [this](SoundId id) { PlaySoundIfEnabled(id); }});

    table_ = new ScaledTable(this);
    table_->setObjectName(QStringLiteral("Table"));
    texts_.AccessibleName(table_, QT_TR_NOOP("Table de jeu"));
    QPalette pal = table_->palette();
    pal.setColor(QPalette::Window, TableGreen);
    table_->setPalette(pal);
    table_->setAutoFillBackground(true);
    setCentralWidget(table_);

    player_ = std::make_unique<OutcomePlayer>(cardTable_, *timers_, inputHold_, this, PlayerHooks());
    replayPacer_ = std::make_unique<ReplayPacer>(
        *timers_, inputHold_, this, [this] { return temporise_ ? temporise_->Position() : DefaultReplayDelay; },
        [this] { Run(game_.ReplayStep()); });
    statistics_ = std::make_unique<StatisticsOnDemand>(this, game_.Statistics(), [this] {
        game_.ClearStatistics();
        statisticsWritten_ = GameStatistics();
        if (settingsMember_ >= 0)
            settings_->WriteSoon();
    });
    BuildMenus();
    // Until the window is framed, the menu bar is all there is around the table.
    table_->SetChrome(QSize(0, menuBar()->sizeHint().height()));
    BuildControls();
    BuildLookMenu();
    BuildLanguageMenu();
    SetNoticeAnchor(this);
    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
    delete fileCommands_;
    delete windowLook_;
}

void TForm1::SetOtherWindows(TForm2 *about, TForm3 *solution, TTemporise *delay)
{
    form2_ = about;
    form3_ = solution;
    temporise_ = delay;
    if (form3_) {
        connect(form3_, &TForm3::resetRequested, this, &TForm1::ResetToDeal);
        connect(form3_, &TForm3::replayRequested, this, &TForm1::MnuRejouerClick);
        // Closing the solution window ends the game too, without asking the table's close query.
        connect(form3_, &TForm3::quitRequested, this, &TForm1::FormClose);
        form3_->Placement().OpenBeside(this);
    }
    // Level with the table's bottom, clear of the solution window beside its top (kept on top of it).
    if (temporise_)
        temporise_->Placement().OpenBeside(this, Qt::AlignBottom, form3_ ? &form3_->Placement() : nullptr);
    windowLook_->Refresh();
}

OutcomeHooks TForm1::PlayerHooks()
{
    return {
        [this](SoundId id) { PlaySoundIfEnabled(id); },
        [this](const Text &text, std::function<void()> closed) { ShowNoticeThen(Translated(text), std::move(closed)); },
        [this] { BeginLongOperation(); },
        [this] { EndLongOperation(); },
        [this] {
            if (form3_)
                form3_->ShowOrRaise(this);
        },
        [this](bool enabled) {
            if (form3_)
                form3_->setEnabled(enabled);
        },
        [this] {
            activateWindow();
            table_->setFocus();
        },
        [this] { solverStatus_->Refresh(); }};
}

// --- Start-up and shut-down ----------------------------------------------

void TForm1::FormCreate()
{
    Image_0->resize(CardPixelWidth, CardPixelHeight);
    SetOuterBounds(QRect(0, 0, DesignWindowWidth, DesignWindowHeight));
    UpdateControls();
    cardTable_.CreateCardSprites();
    StoredGame stored;
    LoadSettings(&stored);
    settingsMember_ = settings_->Join([this](IniFile &ini) { WriteSettingsKeys(ini); });
    if (SauvAuto->isChecked())
        Run(game_.Restore(stored));
    else
        DealLevel2();
    Keyboard()->FocusFirstCard();
    table_->setFocus();
    show();
    // A file far larger than any settings file of ours was left unread; it is not written either.
    if (settings_->Refused())
        ShowNotice(Translated(TooLargeNotice(settingsPath_.toStdString())));
}

bool TForm1::FormCloseQuery()
{
    if (!game_.ReplayRunning())
        return true;
    auto *box = new QMessageBox(
        QMessageBox::NoIcon, QStringLiteral("Vellomar"),
        tr("Procédure 'Rejouer en automate' en cours\r\nAppuyez sur 'Ok' puis sur 'F2' pour interrompre."),
        QMessageBox::NoButton, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    OpenModal(box, {});
    return false;
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}

void TForm1::FormClose()
{
    hide();
    HideSolutionWindow();
    QCoreApplication::quit();
}

void TForm1::EndSession()
{
    // The replay comes back to the deal as F2 brings it back: its steps need no waits.
    game_.StopReplay();
    while (game_.ReplayRunning())
        game_.ReplayStep();
    player_->Drop();
    // The windows the player left open give way; none of them runs a loop of its own.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal)
            modal->hide();
    }
    FormClose();
}

void TForm1::FormDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    solverStatus_->Stop();
    SaveSettings();
    cardTable_.FreeCardSprites();
}

// --- What is enabled ---------------------------------------------------------

void TForm1::DisableGameControls()
{
    for (QPushButton *b : {BTnouvelle, BTannul, BTQuitter, Button1, Button2})
        b->setEnabled(false);
    for (QMenu *m : {MnuFichier, MnuOptions, MnuAide})
        m->menuAction()->setEnabled(false);
    for (QActionGroup *g : {fichierGroup_, optionsGroup_, aideGroup_})
        g->setEnabled(false);
}

void TForm1::EnableGameControls()
{
    for (QPushButton *b : {BTnouvelle, BTannul, BTQuitter, Button2})
        b->setEnabled(true);
    const bool solutionKnown = game_.SolutionKnown();
    Button1->setEnabled(solutionKnown);
    for (QAction *a : {Solution1, MnuRejouer})
        a->setEnabled(solutionKnown);
    MnuRetablir->setEnabled(game_.CanRedo());
    for (QMenu *m : {MnuFichier, MnuOptions, MnuAide})
        m->menuAction()->setEnabled(true);
    for (QActionGroup *g : {fichierGroup_, optionsGroup_, aideGroup_})
        g->setEnabled(true);
}

void TForm1::UpdateControls()
{
    // The replay holds the controls from its first step to its last.
    if (longOperationDepth_ > 0 || game_.ReplayRunning())
        DisableGameControls();
    else
        EnableGameControls();
}

void TForm1::Run(Outcome outcome, std::function<void()> after)
{
    Followed(outcome);
    const ReplayNext next = outcome.replay;
    player_->Play(std::move(outcome), [this, next, after = std::move(after)] {
        if (after)
            after();
        replayPacer_->Continue(next);
    });
}

bool TForm1::Settled() const { return !player_->Busy(); }

void TForm1::Followed(const Outcome &outcome)
{
    UpdateControls();
    if (outcome.BoardChanged())
        ShowDealNumber();
    // A crash costs at most the last move: with the automatic save, the game goes to
    // the settings file soon after every change, before any notice; a game counted
    // goes there whatever the switch.
    const bool counted = game_.Statistics() != statisticsWritten_;
    if (settingsMember_ >= 0 && ((SauvAuto->isChecked() && outcome.BoardChanged()) || counted)) {
        statisticsWritten_ = game_.Statistics();
        settings_->WriteSoon();
    }
    if (counted)
        statistics_->Refresh();
    // A hint or the way back waits for the solver: it is asked now, line shown or not.
    if (outcome.event == GameEvent::Awaiting)
        solverStatus_->Refresh(true);
}

void TForm1::ShowDealNumber()
{
    const bool known = game_.DealNumber() != 0;
    NumeroDonne->setText(known ? Translated(DealNumberCaption(game_.DealNumber())) : QString());
    NumeroDonne->setAccessibleDescription(NumeroDonne->text());
    NumeroDonne->setVisible(known);
}

void TForm1::BeginLongOperation()
{
    if (longOperationDepth_++ > 0)
        return;
    UpdateControls();
    savedCursor_ = cursor();
    setCursor(Qt::WaitCursor);
}

void TForm1::EndLongOperation()
{
    if (longOperationDepth_ == 0 || --longOperationDepth_ > 0)
        return;
    setCursor(savedCursor_);
    UpdateControls();
}

bool TForm1::CanOpenGameNow() const
{
    return longOperationDepth_ == 0 && Settled() && !game_.ReplayRunning() && !QApplication::activeModalWidget();
}

// --- Game commands -----------------------------------------------------------

void TForm1::Image_0Click(CardSprite *sender)
{
    if (!sender)
        return;
    Run(game_.Click(sender->Tag()));
}

void TForm1::teteClick() { Run(game_.StopReplay()); }

void TForm1::BTnouvelleClick()
{
    HideSolutionWindow();
    DealLevel1();
}

void TForm1::Button2Click()
{
    HideSolutionWindow();
    DealLevel2();
}

// Refused in a won game.
void TForm1::BTannulClick() { UndoLastMove(); }

void TForm1::Annulerderniercoup1Click() { BTannulClick(); }

void TForm1::MnuIndicateurClick() { solverStatus_->SetShown(MnuIndicateur->isChecked()); }

void TForm1::MnuIndiceClick() { Run(game_.Hint()); }

void TForm1::MnuOptionsClick() { UpdateControls(); }

void TForm1::Solution1Click() { ResetToDeal(); }

void TForm1::DealLevel1() { Run(game_.DealLevel1()); }

void TForm1::DealNumbered(std::uint32_t number, int level)
{
    HideSolutionWindow();
    Run(game_.DealNumbered(number, level));
}

void TForm1::MnuChoisirDonneClick()
{
    auto *dialog = new ChooseDealDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    OpenModal(dialog, [this, dialog](int result) {
        if (result == QDialog::Accepted)
            DealNumbered(dialog->Number(), dialog->Level());
    });
}

void TForm1::MnuDonneDuJourClick()
{
    HideSolutionWindow();
    Run(game_.DealOfTheDay());
}

void TForm1::MnuRecommencerClick() { Run(game_.Restart()); }
void TForm1::MnuRetablirClick() { Run(game_.Redo()); }

void TForm1::MnuAnnulationsIllimiteesClick()
{
    game_.SetUnlimitedUndo(MnuAnnulationsIllimitees->isChecked());
    UpdateControls();
}

void TForm1::MnuRevenirClick() { Run(game_.BackToLastWinnable()); }

void TForm1::DealLevel2()
{
    game_.SetWinnableOnly(MnuGagnables->isChecked());
    Run(game_.DealLevel2());
}

void TForm1::UndoLastMove() { Run(game_.Undo()); }

void TForm1::PlaySoundIfEnabled(SoundId id)
{
    if (MnuSon->isChecked())
        sounds_.PlaySoundEffect(id);
}

QString TForm1::TryOpenGameFile(const QString &path) { return fileCommands_->OpenFile(path); }

void TForm1::OpenGameFile(const QString &path)
{
    const QString refusal = TryOpenGameFile(path);
    if (!refusal.isEmpty())
        ShowNotice(refusal);
}

void TForm1::ShowCurrentGameFile()
{
    const QString file = QString::fromStdString(game_.CurrentFile());
    setWindowTitle(file.isEmpty() ? QStringLiteral("Vellomar") : QStringLiteral("Vellomar ") + file);
}

void TForm1::Enregistersous1Click() { fileCommands_->SaveAs(); }
void TForm1::Enregistrer1Click() { fileCommands_->Save(); }
void TForm1::Ouvrir1Click() { fileCommands_->Open(); }

// --- Solution window and replay ------------------------------------------------

void TForm1::ResetToDeal() { Run(game_.ResetToDeal()); }

void TForm1::ReplaySolution() { Run(game_.StartReplay()); }

void TForm1::MnuRejouerClick()
{
    if (game_.ReplayRunning() || !temporise_)
        return;
    OpenModal(temporise_, [this](int result) {
        if (result != QDialog::Rejected)
            ReplaySolution();
    });
}

void TForm1::HideSolutionWindow()
{
    if (form3_)
        form3_->hide();
}

// --- Window bounds -------------------------------------------------------------

QRect TForm1::OuterBounds() const
{
    // Full screen, the window has no frame to measure: where F11 found it is where it stands.
    if (isFullScreen() && boundsBeforeFullScreen_.isValid())
        return boundsBeforeFullScreen_;
    return placement_.OuterBounds();
}

void TForm1::SetOuterBounds(const QRect &bounds) { placement_.SetOuterBounds(bounds); }

void TForm1::ToggleFullScreen()
{
    if (!isFullScreen())
        boundsBeforeFullScreen_ = OuterBounds();
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

// --- What the table and the game's effects ask of the window ----------------------

void TForm1::ShowNotice(const QString &text) { ::ShowNotice(text); }

void TForm1::ShowNoticeThen(const QString &text, std::function<void()> closed)
{
    // A window closing goes on without the box the game had for it.
    if (!isVisible()) {
        if (closed)
            closed();
        return;
    }
    ::ShowNotice(text, std::move(closed));
}

// --- Settings ------------------------------------------------------------------------

void TForm1::LoadSettings(StoredGame *stored)
{
    const QRect current = OuterBounds();
    MainWindowSettings now;
    now.width = current.width();
    now.height = current.height();
    const MainWindowSettings s = LoadMainSettings(settings_->Read(), now, stored);
    SauvAuto->setChecked(s.sauvAuto);
    placement_.Restore(s.left, s.top, s.width, s.height, true);
    MnuSon->setChecked(s.mnuSon);
    MnuIndicateur->setChecked(s.indicateurSolution);
    solverStatus_->SetShown(s.indicateurSolution);
    MnuGagnables->setChecked(s.donnesGagnables);
    game_.SetWinnableOnly(s.donnesGagnables);
    MnuAnnulationsIllimitees->setChecked(s.annulationsIllimitees);
    game_.SetUnlimitedUndo(s.annulationsIllimitees);
    // --lang for this run only; otherwise the stored choice, French when there is none.
    storedLanguage_ = QString::fromStdString(s.langue);
    SetGameLanguage(runLanguage_.value_or(StoredLanguage(storedLanguage_)));
    Retranslate();
    game_.SetStatistics(s.statistics);
    statisticsWritten_ = game_.Statistics();
    if (s.statisticsPlace)
        statistics_->SetStoredPlace(QPoint(s.statisticsPlace->x, s.statisticsPlace->y));
    MnuAnimations->setChecked(s.animations);
    MnuQuatreCouleurs->setChecked(s.quatreCouleurs);
    SetLook(s.look);
    UpdateControls();
}

void TForm1::WriteSettingsKeys(IniFile &ini) const { WriteMainSettings(ini, CurrentSettings(), game_.Stored()); }

MainWindowSettings TForm1::CurrentSettings() const
{
    const QRect bounds = OuterBounds();
    MainWindowSettings s;
    s.sauvAuto = SauvAuto->isChecked();
    s.left = bounds.left();
    s.top = bounds.top();
    s.width = bounds.width();
    s.height = bounds.height();
    s.mnuSon = MnuSon->isChecked();
    s.indicateurSolution = MnuIndicateur->isChecked();
    s.donnesGagnables = MnuGagnables->isChecked();
    s.annulationsIllimitees = MnuAnnulationsIllimitees->isChecked();
    s.langue = storedLanguage_.toStdString();
    s.statistics = game_.Statistics();
    if (const std::optional<QPoint> place = statistics_->PlaceToStore())
        s.statisticsPlace = Point{place->x(), place->y()};
    s.look = CurrentLook();
    s.animations = MnuAnimations->isChecked();
    s.quatreCouleurs = MnuQuatreCouleurs->isChecked();
    return s;
}

void TForm1::SaveSettings()
{
    LeaveSettings(settings_, settingsMember_,
                  [s = CurrentSettings(), game = game_.Stored()](IniFile &ini) { WriteMainSettings(ini, s, game); });
}

// --- Child windows ---------------------------------------------------------------------

void TForm1::Apropos1Click()
{
    PlaySoundIfEnabled(SoundId::Click);
    if (form2_)
        OpenModal(form2_, {});
}

// --- Language ----------------------------------------------------------------------

void TForm1::ChooseLanguage(Language language)
{
    storedLanguage_ = LanguageCode(language);
    // Every window, this one included, hears of it through QEvent::LanguageChange.
    SetGameLanguage(language);
    Retranslate();
    // A choice of the player's: kept at once, as a game is.
    if (settingsMember_ >= 0)
        settings_->WriteSoon();
}

void TForm1::Retranslate()
{
    texts_.Retranslate();
    const Language language = GameLanguage();
    MnuFrancais->setChecked(language == Language::French);
    MnuEnglish->setChecked(language == Language::English);
    ShowDealNumber();
    solverStatus_->Retranslate();
    cardTable_.Retranslate();
    help_.Retranslate();
}

void TForm1::Rubriqued1Click() { help_.ShowTopics(); }

// F1 in the main window: its help topic, "how to play".
void TForm1::HelpTopic() { help_.ShowTopic(MainWindowHelpContext); }

void TForm1::MnuStatistiquesClick() { statistics_->Show(); }
