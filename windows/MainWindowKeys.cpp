// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys in the settings file: the switches of its menus, its
// place, its look, the language chosen, the statistics and their window's place,
// and the game the automatic save keeps; read once at start, written with every
// write of the settings.
#include "language/GameLanguage.h"
#include "persistence/SettingsSession.h"
#include "windows/SolverStatus.h"
#include "windows/StatisticsWindow.h"
#include "windows/TForm1.h"
#include "windows/WindowBounds.h"
#include "windows/WindowLook.h"
#include "windows/WriteErrorBox.h"
#include <QAction>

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
    MnuDemanderAvantDeQuitter->setChecked(s.demanderAvantDeQuitter);
    // Quit maximised, it opens maximised; its normal bounds are the ones just applied.
    if (s.agrandie)
        setWindowState(windowState() | Qt::WindowMaximized);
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
    s.placeKnown = WindowPlacesKnown();
    s.agrandie = (windowState() & Qt::WindowMaximized) != 0;
    s.demanderAvantDeQuitter = MnuDemanderAvantDeQuitter->isChecked();
    s.mnuSon = MnuSon->isChecked();
    s.indicateurSolution = MnuIndicateur->isChecked();
    s.donnesGagnables = MnuGagnables->isChecked();
    s.annulationsIllimitees = MnuAnnulationsIllimitees->isChecked();
    s.langue = storedLanguage_.toStdString();
    s.statistics = game_.Statistics();
    // Under Wayland its place is never known: the one stored stays.
    if (const std::optional<QPoint> place = statistics_->PlaceToStore(); place && s.placeKnown)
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
