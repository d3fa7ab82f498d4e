// The main window's controls: its buttons, the face and the labels on the table,
// its menus with their items (named as the game knows them), and the window-wide keys.
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "windows/SolverStatus.h"
#include "windows/TForm1.h"
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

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
    };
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

    connect(Nouvellepartieniveau11, &QAction::triggered, this, &TForm1::BTnouvelleClick);
    connect(Nouvellepartie1, &QAction::triggered, this, &TForm1::Button2Click);
    connect(Ouvrir1, &QAction::triggered, this, &TForm1::Ouvrir1Click);
    connect(Enregistrer1, &QAction::triggered, this, &TForm1::Enregistrer1Click);
    connect(Enregistersous1, &QAction::triggered, this, &TForm1::Enregistersous1Click);
    connect(Quitter1, &QAction::triggered, this, &QWidget::close);
    connect(MnuOptions, &QMenu::aboutToShow, this, &TForm1::MnuOptionsClick);
    connect(Solution1, &QAction::triggered, this, &TForm1::Solution1Click);
    connect(MnuRejouer, &QAction::triggered, this, &TForm1::MnuRejouerClick);
    connect(Annulerderniercoup1, &QAction::triggered, this, &TForm1::Annulerderniercoup1Click);
    connect(MnuIndicateur, &QAction::triggered, this, &TForm1::MnuIndicateurClick);
    connect(MnuIndice, &QAction::triggered, this, &TForm1::MnuIndiceClick);
    connect(MnuStatistiques, &QAction::triggered, this, &TForm1::MnuStatistiquesClick);
    connect(Rubriqued1, &QAction::triggered, this, &TForm1::Rubriqued1Click);
    connect(Apropos1, &QAction::triggered, this, &TForm1::Apropos1Click);
    connect(MnuChoisirDonne, &QAction::triggered, this, &TForm1::MnuChoisirDonneClick);
    connect(MnuDonneDuJour, &QAction::triggered, this, &TForm1::MnuDonneDuJourClick);
    connect(MnuRecommencer, &QAction::triggered, this, &TForm1::MnuRecommencerClick);
    connect(MnuRetablir, &QAction::triggered, this, &TForm1::MnuRetablirClick);
    connect(MnuAnnulationsIllimitees, &QAction::triggered, this, &TForm1::MnuAnnulationsIllimiteesClick);
    connect(MnuRevenir, &QAction::triggered, this, &TForm1::MnuRevenirClick);

    auto *f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    connect(f4, &QShortcut::activated, this, [this] {
        if (!MnuOptions->menuAction()->isEnabled())
            return; // a shortcut acts only when its menu is enabled
        MnuOptionsClick();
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
    connect(f1, &QShortcut::activated, this, &TForm1::HelpTopic);
    // Ctrl+Z, the undo every program knows, beside the menu item that keeps its look;
    // the item refuses it whenever it is itself disabled.
    auto *ctrlZ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connect(ctrlZ, &QShortcut::activated, Annulerderniercoup1, &QAction::trigger);
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(f11, &QShortcut::activated, this, &TForm1::ToggleFullScreen);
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
    auto addLanguage = [this](const char *name, Language language) {
        QAction *a = MnuLangue->addAction(u'&' + LanguageName(language));
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        optionsGroup_->addAction(a);
        connect(a, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
        return a;
    };
    MnuFrancais = addLanguage("MnuFrancais", Language::French);
    MnuEnglish = addLanguage("MnuEnglish", Language::English);
}
