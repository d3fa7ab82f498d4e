// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: its buttons, the face and the labels on the table,
// its menus with their items (named as the game knows them), and the window-wide keys.
#include "art/LookColours.h"
#include "game/DealNumberInput.h"
#include "language/Translated.h"
#include "persistence/SettingsSession.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "windows/BoitDial.h"
#include "windows/GameFileCommands.h"
#include "windows/HelpWindow.h"
#include "windows/OutcomePlayer.h"
#include "windows/ReplayPacer.h"
#include "windows/SolverStatus.h"
#include "windows/StatisticsWindow.h"
#include "windows/TForm1.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/dial.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

void TForm1::BuildControls()
{
    table_ = new ScaledTable(this);
    table_->setObjectName(QStringLiteral("Table"));
    texts_.AccessibleName(table_, QT_TR_NOOP("Table de jeu"));
    QPalette pal = table_->palette();
    pal.setColor(QPalette::Window, ClassicLookColours().table);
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

    auto button = [this](const char *name, const char *caption, int left, int top, int width) {
        auto *b = new QPushButton(table_);
        b->setObjectName(QLatin1String(name));
        texts_.Text(b, caption);
        b->setAutoDefault(false);
        table_->Place(b, QRect(left, top, width, 25));
        return b;
    };
    // A card pressed, with the mouse or the keyboard, goes straight to the game.
    cardTable_.Build(table_, [this](int slot, bool) { Run(game_.Click(slot)); });
    // A card dragged onto its pair plays as the two clicks would.
    cardTable_.OnDrag([this](int from) { return game_.CanDrag(from); },
                      [this](int from, int to) { Run(game_.Drag(from, to)); });
    Image_0 = cardTable_.Template();
    tete = cardTable_.Face();
    connect(tete, &FaceImage::clicked, this, &TForm1::teteClick);

    solverStatus_ = new SolverStatus(table_, game_);
    // Its answers go to the game: a hint or the way back waiting for them is made now.
    solverStatus_->onAnswer = [this](const AnalysisRequest &request, const Analysis &analysis) {
        if (Outcome outcome = game_.Analysed(request, analysis); outcome.event != GameEvent::None)
            Run(std::move(outcome));
        else
            UpdateControls(); // the way back follows the answer
    };
    table_->Adopt(solverStatus_->Line()); // made at its design place
    table_->Adopt(solverStatus_->LossLine());

    // The deal's number, right-aligned on the solution line's row, in the game's font.
    NumeroDonne = new QLabel(table_);
    NumeroDonne->setObjectName(QStringLiteral("NumeroDonne"));
    texts_.AccessibleName(NumeroDonne, QT_TR_NOOP("Numéro de la donne"));
    NumeroDonne->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette numberPalette = NumeroDonne->palette();
    numberPalette.setColor(QPalette::WindowText, ClassicLookColours().tableText);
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

    // The buttons and their menu items are the game's commands; a new deal hides the solution window.
    connect(Button1, &QPushButton::clicked, this, &TForm1::ResetToDeal);
    const auto newLevel1 = [this] { HideSolutionWindow(), DealLevel1(); };
    const auto newLevel2 = [this] { HideSolutionWindow(), DealLevel2(); };
    connect(BTnouvelle, &QPushButton::clicked, this, newLevel1);
    connect(Button2, &QPushButton::clicked, this, newLevel2);
    connect(BTannul, &QPushButton::clicked, this, &TForm1::UndoLastMove); // refused in a won game
    connect(BTQuitter, &QPushButton::clicked, this, &QWidget::close);
}

// What the game's effects ask of the window, as the outcome player plays them.
OutcomeHooks TForm1::PlayerHooks()
{
    return {[this](SoundId id) { PlaySoundIfEnabled(id); },
            [this](const Text &text, std::function<void()> closed) { ShowNotice(Translated(text), std::move(closed)); },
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

void TForm1::BuildMenus()
{
    auto addItem = [this](QMenu *menu, QActionGroup *group, const char *name, const char *caption,
                          const QKeySequence &shortcut = {}) {
        QAction *a = menu->addAction(QString());
        a->setObjectName(QLatin1String(name));
        texts_.Text(a, caption);
        a->setShortcut(shortcut);
        group->addAction(a);
        return a;
    };
    auto newGroup = [this]() {
        auto *g = new QActionGroup(this);
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        return g;
    };
    // Every item sits in its menu's action group: disabling the group greys the items and
    // silences their shortcuts, and enabling it gives back each item's own state.
    fichierGroup_ = newGroup();
    optionsGroup_ = newGroup();
    aideGroup_ = newGroup();

    MnuFichier = menuBar()->addMenu(QString());
    texts_.Title(MnuFichier, QT_TR_NOOP("&Fichier"));
    MnuFichier->setObjectName(QStringLiteral("MnuFichier"));
    Nouvellepartieniveau11 = addItem(MnuFichier, fichierGroup_, "Nouvellepartieniveau11",
                                     QT_TR_NOOP("&Nouvelle &partie niveau 1"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Nouvellepartie1 = addItem(MnuFichier, fichierGroup_, "Nouvellepartie1", QT_TR_NOOP("&Nouvelle partie niveau 2"),
                              QKeySequence(Qt::CTRL | Qt::Key_N));
    MnuChoisirDonne = addItem(MnuFichier, fichierGroup_, "MnuChoisirDonne", QT_TR_NOOP("Choisir une &donne..."));
    MnuDonneDuJour = addItem(MnuFichier, fichierGroup_, "MnuDonneDuJour", QT_TR_NOOP("Donne du &jour"));
    MnuRecommencer = addItem(MnuFichier, fichierGroup_, "MnuRecommencer", QT_TR_NOOP("Re&commencer la donne"),
                             QKeySequence(Qt::CTRL | Qt::Key_R));
    MnuFichier->addSeparator()->setObjectName(QStringLiteral("N2"));
    Ouvrir1 =
        addItem(MnuFichier, fichierGroup_, "Ouvrir1", QT_TR_NOOP("&Ouvrir..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    Enregistrer1 = addItem(MnuFichier, fichierGroup_, "Enregistrer1", QT_TR_NOOP("&Enregistrer"),
                           QKeySequence(Qt::CTRL | Qt::Key_S));
    Enregistersous1 = addItem(MnuFichier, fichierGroup_, "Enregistersous1", QT_TR_NOOP("Enregister &sous..."));
    MnuFichier->addSeparator()->setObjectName(QStringLiteral("N3"));
    Quitter1 = addItem(MnuFichier, fichierGroup_, "Quitter1", QT_TR_NOOP("&Quitter"));

    MnuOptions = menuBar()->addMenu(QString());
    texts_.Title(MnuOptions, QT_TR_NOOP("&Options"));
    MnuOptions->setObjectName(QStringLiteral("MnuOptions"));
    MnuSon = addItem(MnuOptions, optionsGroup_, "MnuSon", QT_TR_NOOP("&Son On Off"));
    MnuSon->setCheckable(true);
    MnuSon->setChecked(true);
    SauvAuto = addItem(MnuOptions, optionsGroup_, "SauvAuto", QT_TR_NOOP("Sau&vegarde automatique"));
    SauvAuto->setCheckable(true);
    SauvAuto->setChecked(false);
    // Off by default: quitting then never asks, as it never did.
    MnuDemanderAvantDeQuitter =
        addItem(MnuOptions, optionsGroup_, "MnuDemanderAvantDeQuitter", QT_TR_NOOP("D&emander avant de quitter"));
    MnuDemanderAvantDeQuitter->setCheckable(true);
    MnuDemanderAvantDeQuitter->setChecked(false);
    MnuOptions->addSeparator()->setObjectName(QStringLiteral("N1"));
    Solution1 = addItem(MnuOptions, optionsGroup_, "Solution1", QT_TR_NOOP("S&olution"));
    MnuRejouer = addItem(MnuOptions, optionsGroup_, "MnuRejouer", QT_TR_NOOP("&Rejouer solution en automate"),
                         QKeySequence(Qt::Key_F4));
    // F4 first runs the Options menu's own handler, as opening the menu would: the window-wide
    // shortcut below does that, so the item's own key only labels the menu.
    MnuRejouer->setShortcutContext(Qt::WidgetShortcut);
    MnuOptions->addSeparator()->setObjectName(QStringLiteral("N4"));
    Annulerderniercoup1 =
        addItem(MnuOptions, optionsGroup_, "Annulerderniercoup1", QT_TR_NOOP("&Annuler dernier coup"));
    MnuRetablir = addItem(MnuOptions, optionsGroup_, "MnuRetablir", QT_TR_NOOP("Rétab&lir le coup"),
                          QKeySequence(Qt::CTRL | Qt::Key_Y));
    MnuRetablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    MnuAnnulationsIllimitees =
        addItem(MnuOptions, optionsGroup_, "MnuAnnulationsIllimitees", QT_TR_NOOP("Annulations illi&mitées"));
    MnuAnnulationsIllimitees->setCheckable(true);
    MnuAnnulationsIllimitees->setChecked(false);
    MnuRevenir = addItem(MnuOptions, optionsGroup_, "MnuRevenir", QT_TR_NOOP("Revenir au dernier coup &gagnable"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    MnuOptions->addSeparator()->setObjectName(QStringLiteral("N5"));
    MnuIndicateur = addItem(MnuOptions, optionsGroup_, "MnuIndicateur", QT_TR_NOOP("Indi&cateur de solution"));
    MnuIndicateur->setCheckable(true);
    MnuIndicateur->setChecked(true);
    MnuIndice =
        addItem(MnuOptions, optionsGroup_, "MnuIndice", QT_TR_NOOP("&Indice"), QKeySequence(Qt::CTRL | Qt::Key_I));
    MnuGagnables = addItem(MnuOptions, optionsGroup_, "MnuGagnables", QT_TR_NOOP("&Donnes gagnables seulement"));
    MnuGagnables->setCheckable(true);
    MnuGagnables->setChecked(false);
    MnuOptions->addSeparator()->setObjectName(QStringLiteral("N6"));
    MnuStatistiques = addItem(MnuOptions, optionsGroup_, "MnuStatistiques", QT_TR_NOOP("S&tatistiques..."));
    MnuAide = menuBar()->addMenu(QString());
    texts_.Title(MnuAide, QT_TR_NOOP("&Aide"));
    MnuAide->setObjectName(QStringLiteral("MnuAide"));
    Rubriqued1 = addItem(MnuAide, aideGroup_, "Rubriqued1", QT_TR_NOOP("&Comment jouer..."));
    Apropos1 = addItem(MnuAide, aideGroup_, "Apropos1", QT_TR_NOOP("&A propos..."));

    connect(Nouvellepartieniveau11, &QAction::triggered, this, [this] { HideSolutionWindow(), DealLevel1(); });
    connect(Nouvellepartie1, &QAction::triggered, this, [this] { HideSolutionWindow(), DealLevel2(); });
    connect(Ouvrir1, &QAction::triggered, this, [this] { fileCommands_->Open(); });
    connect(Enregistrer1, &QAction::triggered, this, [this] { fileCommands_->Save(); });
    connect(Enregistersous1, &QAction::triggered, this, [this] { fileCommands_->SaveAs(); });
    connect(Quitter1, &QAction::triggered, this, &QWidget::close);
    connect(MnuOptions, &QMenu::aboutToShow, this, [this] {
        // Whether there is a way back depends on the solver's answer: asked now when the
        // solution line, hidden, has not asked it.
        if (!solverStatus_->Shown())
            solverStatus_->Refresh(true);
        UpdateControls();
    });
    connect(MnuDemanderAvantDeQuitter, &QAction::triggered, this, [this] {
        if (settingsMember_ >= 0)
            settings_->WriteSoon();
    });
    connect(Solution1, &QAction::triggered, this, &TForm1::ResetToDeal);
    connect(MnuRejouer, &QAction::triggered, this, &TForm1::MnuRejouerClick);
    connect(Annulerderniercoup1, &QAction::triggered, this, &TForm1::UndoLastMove);
    connect(MnuIndicateur, &QAction::triggered, this, [this] { solverStatus_->SetShown(MnuIndicateur->isChecked()); });
    connect(MnuIndice, &QAction::triggered, this, &TForm1::MnuIndiceClick);
    connect(MnuStatistiques, &QAction::triggered, this, &TForm1::MnuStatistiquesClick);
    connect(Rubriqued1, &QAction::triggered, this, [this] { help_.ShowTopics(); });
    connect(Apropos1, &QAction::triggered, this, [this] {
        PlaySoundIfEnabled(SoundId::Click);
        if (form2_)
            OpenModal(form2_, {});
    });
    connect(MnuChoisirDonne, &QAction::triggered, this, &TForm1::MnuChoisirDonneClick);
    connect(MnuDonneDuJour, &QAction::triggered, this, [this] { HideSolutionWindow(), Run(game_.DealOfTheDay()); });
    connect(MnuRecommencer, &QAction::triggered, this, [this] { Run(game_.Restart()); });
    connect(MnuRetablir, &QAction::triggered, this, [this] { Run(game_.Redo()); });
    connect(MnuAnnulationsIllimitees, &QAction::triggered, this, [this] {
        game_.SetUnlimitedUndo(MnuAnnulationsIllimitees->isChecked());
        UpdateControls();
    });
    connect(MnuRevenir, &QAction::triggered, this, [this] { Run(game_.BackToLastWinnable()); });

    auto *f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    connect(f4, &QShortcut::activated, this, [this] {
        if (!MnuOptions->menuAction()->isEnabled())
            return;       // a shortcut acts only when its menu is enabled
        UpdateControls(); // what opening the Options menu does
        if (MnuRejouer->isEnabled())
            MnuRejouer->trigger();
    });
    // Key preview: F2 stops the replay whatever has the focus, in any window of the
    // game (the solution window included), Esc presses Quitter. F2 stops it whatever
    // the shift state: one shortcut per combination of Shift, Ctrl and Alt.
    for (int shift = 0; shift < 8; ++shift) {
        Qt::KeyboardModifiers mods;
        mods.setFlag(Qt::ShiftModifier, shift & 1);
        mods.setFlag(Qt::ControlModifier, shift & 2);
        mods.setFlag(Qt::AltModifier, shift & 4);
        auto *f2 = new QShortcut(QKeySequence(QKeyCombination(mods, Qt::Key_F2)), this);
        f2->setContext(Qt::ApplicationShortcut);
        connect(f2, &QShortcut::activated, this, [this] { Run(game_.StopReplay()); });
    }
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] {
        if (BTQuitter->isEnabled())
            BTQuitter->click();
    });
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 in the main window: its help topic, "how to play".
    connect(f1, &QShortcut::activated, this, [this] { help_.ShowTopic(MainWindowHelpContext); });
    // Ctrl+Z, the undo every program knows, beside the menu item that keeps its look;
    // the item refuses it whenever it is itself disabled.
    auto *ctrlZ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connect(ctrlZ, &QShortcut::activated, Annulerderniercoup1, &QAction::trigger);
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    // F11: the table full screen, and back.
    connect(f11, &QShortcut::activated, this, [this] {
        if (!isFullScreen())
            boundsBeforeFullScreen_ = OuterBounds();
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    });
}

// Options, Langue: last of the menu, after the looks.
void TForm1::BuildLanguageMenu()
{
    // Each language named in its own language: a player who cannot read the other finds it.
    MnuOptions->addSeparator()->setObjectName(QStringLiteral("N8"));
    MnuLangue = MnuOptions->addMenu(QString());
    MnuLangue->setObjectName(QStringLiteral("MnuLangue"));
    texts_.Title(MnuLangue, QT_TR_NOOP("Lang&ue"));
    optionsGroup_->addAction(MnuLangue->menuAction());
    // One of two, drawn as radio items as the looks are; the submenu greys with the others.
    auto *languages = new QActionGroup(this);
    languages->setExclusive(true);
    auto addLanguage = [this, languages](const char *name, Language language) {
        QAction *a = MnuLangue->addAction(u'&' + LanguageName(language));
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        languages->addAction(a);
        connect(a, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
        return a;
    };
    MnuFrancais = addLanguage("MnuFrancais", Language::French);
    MnuEnglish = addLanguage("MnuEnglish", Language::English);
}

// What is enabled follows what the game can do.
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
    // The items no rule of the game's first version fixed follow what the game can do now.
    // The undo keeps its own: enabled whenever the game is not busy, as it always was.
    MnuRetablir->setEnabled(game_.CanRedo());
    MnuRevenir->setEnabled(game_.Allowed(GameCommand::BackToLastWinnable));
    MnuIndice->setEnabled(game_.Allowed(GameCommand::Hint));
    MnuRecommencer->setEnabled(game_.Allowed(GameCommand::Restart));
    for (QAction *a : {Enregistrer1, Enregistersous1})
        a->setEnabled(game_.Allowed(GameCommand::Save));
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
