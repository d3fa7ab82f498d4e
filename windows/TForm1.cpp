#include "windows/TForm1.h"
#include "game/DealNumberInput.h"
#include "language/GameLanguage.h"
#include "persistence/FileNotices.h"
#include "persistence/InstallLayout.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsSession.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "table/ScaledTable.h"
#include "table/TableAccessibility.h"
#include "table/TableKeyboard.h"
#include "view/TableLayout.h"
#include "view/TableScale.h"
#include "windows/BoitDial.h"
#include "windows/ChooseDealDialog.h"
#include "windows/GameFileCommands.h"
#include "windows/GameFont.h"
#include "windows/HelpWindow.h"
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
#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
const QColor TableGreen(0, 128, 0);
} // namespace

TForm1::TForm1(const TableSeams &seams, QWidget *parent)
    : QMainWindow(parent), clock_(seams.clock ? seams.clock : &systemClock_),
      random_(seams.random ? seams.random : &systemRandom_), game_(cardTable_, *random_, *clock_),
      cardTable_(game_.Board, *this, *clock_), Board(game_.Board), Statistics(game_.Statistics),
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
    game_.observer = [this](const Outcome &outcome) { Followed(outcome); };
    fileCommands_ = new GameFileCommands(*this);

    table_ = new ScaledTable(this);
    table_->setObjectName(QStringLiteral("Table"));
    texts_.AccessibleName(table_, QT_TR_NOOP("Table de jeu"));
    QPalette pal = table_->palette();
    pal.setColor(QPalette::Window, TableGreen);
    table_->setPalette(pal);
    table_->setAutoFillBackground(true);
    setCentralWidget(table_);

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
        connect(form3_, &TForm3::resetRequested, this, [this] {
            if (Board.PartieGG)
                ResetToDeal();
        });
        connect(form3_, &TForm3::replayRequested, this, &TForm1::MnuRejouerClick);
        connect(form3_, &TForm3::quitRequested, this, &TForm1::QuitFromSolutionWindow);
        form3_->Placement().OpenBeside(this);
    }
    // Level with the table's bottom, clear of the solution window beside its top (kept on top of it).
    if (temporise_)
        temporise_->Placement().OpenBeside(this, Qt::AlignBottom, form3_ ? &form3_->Placement() : nullptr);
    windowLook_->Refresh();
}

// --- Building the window -------------------------------------------------

void TForm1::BuildControls()
{
    auto button = [this](const char *name, const char *caption, int left, int top, int width) {
        auto *b = new QPushButton(table_);
        b->setObjectName(QLatin1String(name));
        texts_.Text(b, caption);
        b->setAutoDefault(false);
        table_->Place(b, QRect(left, top, width, 25));
        return b;
    };
    cardTable_.Build(table_, [this](int slot, bool) { Image_0Click(Sprite(slot)); });
    // A card dragged onto its pair plays as the two clicks would.
    cardTable_.OnDrag([this](int from) { return game_.CanDrag(from); },
                      [this](int from, int to) { game_.Drag(from, to); });
    Image_0 = cardTable_.Template();
    tete = cardTable_.Face();
    connect(tete, &FaceImage::clicked, this, &TForm1::teteClick);

    solverStatus_ = new SolverStatus(table_, Board, cardTable_, *clock_);
    solverStatus_->SetHistory(&game_.History());
    table_->Adopt(solverStatus_->Line()); // made at its design place
    table_->Adopt(solverStatus_->LossLine());

    // The deal's number, right-aligned on the solution line's row, in the game's font.
    NumeroDonne = new QLabel(table_);
    NumeroDonne->setObjectName(QStringLiteral("NumeroDonne"));
    texts_.AccessibleName(NumeroDonne, QT_TR_NOOP("Numéro de la donne"));
    NumeroDonne->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette numberPalette = NumeroDonne->palette();
    numberPalette.setColor(QPalette::WindowText, Qt::white);
    NumeroDonne->setPalette(numberPalette);
    table_->Place(NumeroDonne, QRect(560, 456, 220, 20));
    NumeroDonne->hide();

    Button1 = button("Button1", QT_TR_NOOP("&Solution"), 131, 420, 75);
    BTnouvelle = button("BTnouvelle", QT_TR_NOOP("Nouvelle &partie niveau 1"), 213, 420, 130);
    Button2 = button("Button2", QT_TR_NOOP("&Nouvelle partie niveau 2"), 349, 420, 130);
    BTannul = button("BTannul", QT_TR_NOOP("&Annuler le dernier coup"), 485, 420, 130);
    BTQuitter = button("BTQuitter", QT_TR_NOOP("&Quitter"), 621, 420, 75);
    setTabOrder(table_, BTQuitter);
    setTabOrder(BTQuitter, BTannul);
    setTabOrder(BTannul, BTnouvelle);
    setTabOrder(BTnouvelle, Button1);
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &TForm1::ResetToDeal);
    connect(BTnouvelle, &QPushButton::clicked, this, &TForm1::BTnouvelleClick);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(BTannul, &QPushButton::clicked, this, &TForm1::BTannulClick);
    connect(BTQuitter, &QPushButton::clicked, this, &QWidget::close);
}

// --- Start-up and shut-down ----------------------------------------------

void TForm1::FormCreate()
{
    Board.ReplayRunning = 0;
    Image_0->resize(CardPixelWidth, CardPixelHeight);
    Board.PartieGG = 0;
    Board.SpriteCount = 0;
    SetOuterBounds(QRect(0, 0, DesignWindowWidth, DesignWindowHeight));
    ClearSelectionAndLastMove(Board);
    Board.CurrentGameFile.clear();
    // Named after the program, in the game's folder: beside it, or ../share/vellomar once installed.
    const QString program = ProgramPath();
    const QString helpBase = DataFolderFor(program) + QFileInfo(program).completeBaseName();
    Board.HelpFilePath = helpBase + QStringLiteral(".HLP");
    // Looked at once: a file added later waits for the next start.
    if (HelpFileAvailable(helpBase + QStringLiteral("_en.HLP")))
        englishHelpFile_ = helpBase + QStringLiteral("_en.HLP");
    helpAvailable_ = HelpFileAvailable(Board.HelpFilePath) || !englishHelpFile_.isEmpty();
    UpdateControls();
    CreateCardSprites();
    LoadSettings();
    settingsMember_ = settings_->Join([this](IniFile &ini) { WriteSettingsKeys(ini); });
    if (SauvAuto->isChecked())
        RestoreBoard();
    else
        DealLevel2();
    Keyboard()->FocusFirstCard();
    table_->setFocus();
    show();
    // A file far larger than any settings file of ours was left unread; it is not written either.
    if (settings_->Refused())
        ShowNotice(TooLargeNotice(settingsPath_));
}

bool TForm1::FormCloseQuery()
{
    if (!Board.ReplayRunning)
        return true;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vellomar"),
                    tr("Procédure 'Rejouer en automate' en cours\r\nAppuyez sur 'Ok' puis sur 'F2' pour interrompre."),
                    QMessageBox::NoButton, this);
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.exec();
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
    QCoreApplication::processEvents();
    QCoreApplication::quit();
}

// Closing the solution window ends the game too, without asking the table's close query.
void TForm1::QuitFromSolutionWindow() { FormClose(); }

void TForm1::EndSession()
{
    game_.StopReplay();
    QTimer::singleShot(0, this, &TForm1::FinishEndingSession);
}

void TForm1::FinishEndingSession()
{
    // A modal window runs a loop of its own, which has to end before the game can.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
    // The replay comes back to the deal once it has seen the stop.
    if (Board.ReplayRunning || QApplication::activeModalWidget() || longOperationDepth_ > 0) {
        game_.StopReplay();
        QTimer::singleShot(20, this, &TForm1::FinishEndingSession);
        return;
    }
    FormClose();
}

void TForm1::FormDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    solverStatus_->Stop();
    if (SauvAuto->isChecked())
        SaveUndoCopy();
    SaveSettings();
    FreeCardSprites();
}

// --- Sprites ---------------------------------------------------------------

void TForm1::CreateCardSprites() { cardTable_.CreateCardSprites(Board); }
void TForm1::FreeCardSprites() { cardTable_.FreeCardSprites(); }
void TForm1::LayoutCardSprites() { ::LayoutCardSprites(Board, cardTable_); }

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
    const bool solutionKnown = Board.PartieGG != 0;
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
    if (longOperationDepth_ > 0)
        DisableGameControls();
    else
        EnableGameControls();
}

void TForm1::Followed(const Outcome &outcome)
{
    UpdateControls();
    cardTable_.Follow(outcome);
    if (outcome.BoardChanged())
        ShowDealNumber();
    // A crash costs at most the last move: with the automatic save, the game goes to
    // the settings file soon after every change; a game counted goes there whatever the switch.
    const bool counted = Statistics != statisticsWritten_;
    if (settingsMember_ >= 0 && ((SauvAuto->isChecked() && outcome.BoardChanged()) || counted)) {
        statisticsWritten_ = Statistics;
        settings_->WriteSoon();
    }
}

void TForm1::ShowDealNumber()
{
    const bool known = Board.DealNumber != 0;
    NumeroDonne->setText(known ? DealNumberCaption(Board.DealNumber) : QString());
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
    return longOperationDepth_ == 0 && !Board.ReplayRunning && !QApplication::activeModalWidget();
}

// --- Game commands -----------------------------------------------------------

void TForm1::Image_0Click(CardSprite *sender)
{
    if (!sender)
        return;
    game_.Click(sender->Tag());
}

void TForm1::teteClick() { game_.StopReplay(); }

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

void TForm1::MnuIndiceClick()
{
    game_.HintAsked();
    solverStatus_->Hint();
}

void TForm1::MnuOptionsClick() { UpdateControls(); }

void TForm1::Solution1Click()
{
    if (Board.ReplayRunning)
        return;
    ResetToDeal();
}

void TForm1::DealLevel1() { game_.DealLevel1(); }
void TForm1::DealNumbered(std::uint32_t number, int level)
{
    HideSolutionWindow();
    game_.DealNumbered(number, level);
}

void TForm1::MnuChoisirDonneClick()
{
    ChooseDealDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        DealNumbered(dialog.Number(), dialog.Level());
}

void TForm1::MnuDonneDuJourClick()
{
    HideSolutionWindow();
    game_.DealOfTheDay(QDate::currentDate());
}

void TForm1::MnuRecommencerClick() { game_.Restart(); }
void TForm1::MnuRetablirClick() { game_.Redo(); }

void TForm1::MnuAnnulationsIllimiteesClick()
{
    game_.unlimitedUndo = MnuAnnulationsIllimitees->isChecked();
    UpdateControls();
}

void TForm1::MnuRevenirClick() { game_.BackToLastWinnable(); }
void TForm1::DealLevel2() { game_.DealLevel2(MnuGagnables->isChecked()); }
void TForm1::UndoLastMove() { game_.Undo(); }
void TForm1::RestoreBoard() { game_.RestoreStored(); }
void TForm1::SaveUndoCopy() { ::SaveUndoCopy(Board); }
void TForm1::PlaySoundIfEnabled(SoundId id)
{
    if (MnuSon->isChecked())
        sounds_.PlaySoundEffect(id);
}

QString TForm1::TryOpenGameFile(const QString &path)
{
    const Game::OpenResult opened = game_.Open(path);
    if (opened.refusal.isEmpty())
        ShowCurrentGameFile();
    return opened.refusal;
}

void TForm1::OpenGameFile(const QString &path)
{
    const QString refusal = TryOpenGameFile(path);
    if (!refusal.isEmpty())
        cardTable_.ShowNotice(refusal);
}

void TForm1::ShowCurrentGameFile()
{
    setWindowTitle(Board.CurrentGameFile.isEmpty() ? QStringLiteral("Vellomar")
                                                   : QStringLiteral("Vellomar ") + Board.CurrentGameFile);
}

void TForm1::Enregistersous1Click() { fileCommands_->SaveAs(); }
void TForm1::Enregistrer1Click() { fileCommands_->Save(); }
void TForm1::Ouvrir1Click() { fileCommands_->Open(); }

// --- Solution window and replay ------------------------------------------------

void TForm1::ResetToDeal() { game_.ResetToDeal(); }

void TForm1::ReplaySolution()
{
    game_.Replay([this] { return temporise_ ? temporise_->Position() : DefaultReplayDelay; });
}

void TForm1::MnuRejouerClick()
{
    if (Board.ReplayRunning || !temporise_)
        return;
    if (temporise_->exec() == QDialog::Rejected)
        return;
    ReplaySolution();
}

void TForm1::ShowSolutionWindow()
{
    if (form3_)
        form3_->ShowOrRaise(this);
}

void TForm1::SetSolutionWindowEnabled(bool enabled)
{
    if (form3_)
        form3_->setEnabled(enabled);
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

// --- What the table asks of the window ---------------------------------------------

void TForm1::BoardSettled() { solverStatus_->Refresh(); }

void TForm1::ShowNotice(const QString &text) { ::ShowNotice(text); }

void TForm1::FocusTable()
{
    activateWindow();
    table_->setFocus();
}

void TForm1::PumpMessages() { QCoreApplication::processEvents(); }

// --- Settings ------------------------------------------------------------------------

void TForm1::LoadSettings()
{
    const QRect current = OuterBounds();
    MainWindowSettings now;
    now.width = current.width();
    now.height = current.height();
    const MainWindowSettings s = LoadMainSettings(settings_->Read(), Board, now);
    SauvAuto->setChecked(s.sauvAuto);
    placement_.Restore(s.left, s.top, s.width, s.height, true);
    MnuSon->setChecked(s.mnuSon);
    MnuIndicateur->setChecked(s.indicateurSolution);
    solverStatus_->SetShown(s.indicateurSolution);
    MnuGagnables->setChecked(s.donnesGagnables);
    MnuAnnulationsIllimitees->setChecked(s.annulationsIllimitees);
    game_.unlimitedUndo = s.annulationsIllimitees;
    // --lang for this run only; otherwise the stored choice, French when there is none.
    storedLanguage_ = s.langue;
    SetGameLanguage(runLanguage_.value_or(StoredLanguage(storedLanguage_)));
    Retranslate();
    Statistics = s.statistics;
    statisticsWritten_ = Statistics;
    statisticsPlace_ = s.statisticsPlace;
    MnuAnimations->setChecked(s.animations);
    MnuQuatreCouleurs->setChecked(s.quatreCouleurs);
    SetLook(s.look);
    UpdateControls();
}

void TForm1::WriteSettingsKeys(IniFile &ini) const
{
    BoardState board = Board;
    if (SauvAuto->isChecked())
        board.UndoCopy = board.Slots(); // what the exit's SaveUndoCopy does to the live board
    WriteMainSettings(ini, CurrentSettings(), board);
}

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
    s.langue = storedLanguage_;
    s.statistics = Statistics;
    // Never opened, it has no place of its own: the next start centres it again.
    s.statisticsPlace = statisticsWindow_ ? statisticsWindow_->Placement().BoundsToStore().topLeft() : statisticsPlace_;
    s.look = CurrentLook();
    s.animations = MnuAnimations->isChecked();
    s.quatreCouleurs = MnuQuatreCouleurs->isChecked();
    return s;
}

void TForm1::SaveSettings()
{
    LeaveSettings(settings_, settingsMember_,
                  [s = CurrentSettings(), board = Board](IniFile &ini) { WriteMainSettings(ini, s, board); });
}

// --- Child windows ---------------------------------------------------------------------

void TForm1::Apropos1Click()
{
    PlaySoundIfEnabled(SoundId::Click);
    if (form2_)
        form2_->exec();
}

// The help window, made on first use; none when no help file was there at start.
HelpWindow *TForm1::Help()
{
    if (!helpAvailable_)
        return nullptr;
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(HelpFile(), this);
    return helpWindow_;
}

QString TForm1::HelpFile() const
{
    if (GameLanguage() == Language::English && !englishHelpFile_.isEmpty())
        return englishHelpFile_;
    return Board.HelpFilePath;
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
    if (helpWindow_)
        helpWindow_->SetHelpFile(HelpFile());
}

void TForm1::Rubriqued1Click()
{
    if (HelpWindow *help = Help())
        help->ShowTopics();
}

// F1 in the main window: its help topic, "how to play".
void TForm1::HelpTopic()
{
    if (HelpWindow *help = Help())
        help->ShowTopic(MainWindowHelpContext);
}

void TForm1::MnuStatistiquesClick()
{
    if (!statisticsWindow_) {
        statisticsWindow_ = new StatisticsWindow(Statistics, this);
        // Where it was last; the first time, over the middle of the table.
        statisticsWindow_->adjustSize();
        statisticsWindow_->Placement().OpenCentredOver(this);
        const QPoint place = statisticsPlace_.value_or(QPoint());
        statisticsWindow_->Placement().Restore(place.x(), place.y(), 0, 0, statisticsPlace_.has_value());
    }
    statisticsWindow_->Refresh();
    statisticsWindow_->exec();
}
