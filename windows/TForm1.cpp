// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/TForm1.h"
#include "formats/FileNotices.h"
#include "game/QuitQuestion.h"
#include "language/Translated.h"
#include "persistence/LocalPath.h"
#include "persistence/SettingsSession.h"
#include "table/CardSprite.h"
#include "table/TableAccessibility.h"
#include "table/TableKeyboard.h"
#include "view/TableScale.h"
#include "windows/BoitDial.h"
#include "windows/ChooseDealDialog.h"
#include "windows/GameFileCommands.h"
#include "windows/GameFont.h"
#include "windows/MenuAccessibility.h"
#include "windows/OutcomePlayer.h"
#include "windows/ReplayPacer.h"
#include "windows/SolverStatus.h"
#include "windows/StatisticsWindow.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/WindowLook.h"
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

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
    InstallMenuAccessibility();
    fileCommands_ =
        new GameFileCommands(game_, this,
                             {[this](Outcome outcome) { Run(std::move(outcome)); }, [this] { ShowCurrentGameFile(); },
                              [this](SoundId id) { PlaySoundIfEnabled(id); }});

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
        ShowNotice(Translated(TooLargeNotice(PathString(settingsPath_))));
}

bool TForm1::FormCloseQuery()
{
    if (!game_.ReplayRunning())
        return QuitMayGoOn();
    auto *box = new QMessageBox(
        QMessageBox::NoIcon, QStringLiteral("Vellomar"),
        tr("Procédure 'Rejouer en automate' en cours\r\nAppuyez sur 'Ok' puis sur 'F2' pour interrompre."),
        QMessageBox::NoButton, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    OpenModal(box, {});
    return false;
}

bool TForm1::QuitMayGoOn()
{
    if (!AsksBeforeQuitting(game_, MnuDemanderAvantDeQuitter->isChecked(), SauvAuto->isChecked()))
        return true;
    auto *box = new PlacedMessageBox(QMessageBox::Question, tr("Confirmation"), Translated(QuitQuestionText()), this,
                                     NoticePlacement(this));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = box->addButton(tr("&Oui"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(tr("&Non"), QMessageBox::NoRole);
    // A stray key keeps the game: Enter and Escape both answer no.
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    OpenModal(box, [this, box, yes](int) {
        if (box->clickedButton() == yes)
            FormClose();
    });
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

// --- Game commands -----------------------------------------------------------

void TForm1::Image_0Click(CardSprite *sender)
{
    if (!sender)
        return;
    Run(game_.Click(sender->Tag()));
}

void TForm1::teteClick() { Run(game_.StopReplay()); }

void TForm1::MnuIndiceClick() { Run(game_.Hint()); }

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
    // Readable whatever bytes the name holds: escape characters shown, never sent raw.
    const QString file = ReadableLocalPath(PathFromString(game_.CurrentFile()));
    setWindowTitle(file.isEmpty() ? QStringLiteral("Vellomar") : QStringLiteral("Vellomar ") + file);
}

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

// --- What the table and the game's effects ask of the window ----------------------

void TForm1::ShowNotice(const QString &text, std::function<void()> closed)
{
    // A window closing goes on without the box the game had for it.
    if (!isVisible()) {
        if (closed)
            closed();
        return;
    }
    ::ShowNotice(text, std::move(closed));
}

void TForm1::MnuStatistiquesClick() { statistics_->Show(); }
