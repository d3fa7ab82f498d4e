#include "windows/TForm1.h"
#include "cards/GameStatus.h"
#include "cards/PairMoves.h"
#include "cards/UndoRestore.h"
#include "deals/DealLevel1.h"
#include "deals/DealLevel2.h"
#include "deals/DealLevel2Until.h"
#include "persistence/InstallLayout.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsSession.h"
#include "solution/Replay.h"
#include "solution/ResetToDeal.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "table/ScaledTable.h"
#include "table/TableAccessibility.h"
#include "table/TableKeyboard.h"
#include "view/TableLayout.h"
#include "view/TableScale.h"
#include "windows/BoitDial.h"
#include "windows/GameFont.h"
#include "windows/HelpWindow.h"
#include "windows/SolverStatus.h"
#include "windows/StatisticsWindow.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/Uson.h"
#include "windows/WriteErrorBox.h"
#include "windows/dial.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {
const QColor TableGreen(0, 128, 0);
// With "Donnes gagnables seulement": deals tried before the last one is kept whatever
// it is (about one deal in two can be won).
constexpr int MaxWinnableDealTries = 200;
} // namespace

TForm1::TForm1(const TableSeams &seams, QWidget *parent)
    : QMainWindow(parent), clock_(seams.clock ? seams.clock : &systemClock_),
      random_(seams.random ? seams.random : &systemRandom_),
      settingsPath_(seams.settingsPath.isEmpty() ? SettingsFilePath() : seams.settingsPath),
      settings_(SettingsSession::Join(settingsPath_)), sounds_(seams.soundBackend, seams.soundFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vellomar"));
    setFont(GameFont());
    InstallTableAccessibility();

    table_ = new ScaledTable(this);
    table_->setObjectName(QStringLiteral("Table"));
    table_->setAccessibleName(QStringLiteral("Table de jeu"));
    QPalette pal = table_->palette();
    pal.setColor(QPalette::Window, TableGreen);
    table_->setPalette(pal);
    table_->setAutoFillBackground(true);
    setCentralWidget(table_);

    BuildMenus();
    // Until the window is framed, the menu bar is all there is around the table.
    table_->SetChrome(QSize(0, menuBar()->sizeHint().height()));
    BuildControls();
    SetNoticeAnchor(this);
    FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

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
}

// --- Building the window -------------------------------------------------

void TForm1::BuildMenus()
{
    auto addItem = [this](QMenu *menu, QActionGroup *group, const char *name, const QString &caption,
                          const QKeySequence &shortcut = {}) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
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

    MnuFichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    MnuFichier->setObjectName(QStringLiteral("MnuFichier"));
    Nouvellepartieniveau11 = addItem(MnuFichier, fichierGroup_, "Nouvellepartieniveau11",
                                     QStringLiteral("&Nouvelle &partie niveau 1"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Nouvellepartie1 = addItem(MnuFichier, fichierGroup_, "Nouvellepartie1", QStringLiteral("&Nouvelle partie niveau 2"),
                              QKeySequence(Qt::CTRL | Qt::Key_N));
    MnuFichier->addSeparator()->setObjectName(QStringLiteral("N2"));
    Ouvrir1 =
        addItem(MnuFichier, fichierGroup_, "Ouvrir1", QStringLiteral("&Ouvrir..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    Enregistrer1 = addItem(MnuFichier, fichierGroup_, "Enregistrer1", QStringLiteral("&Enregistrer"),
                           QKeySequence(Qt::CTRL | Qt::Key_S));
    Enregistersous1 = addItem(MnuFichier, fichierGroup_, "Enregistersous1", QStringLiteral("Enregister &sous..."));
    MnuFichier->addSeparator()->setObjectName(QStringLiteral("N3"));
    Quitter1 = addItem(MnuFichier, fichierGroup_, "Quitter1", QStringLiteral("&Quitter"));

    MnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    MnuOptions->setObjectName(QStringLiteral("MnuOptions"));
    MnuSon = addItem(MnuOptions, optionsGroup_, "MnuSon", QStringLiteral("&Son On Off"));
    MnuSon->setCheckable(true);
    MnuSon->setChecked(true);
    SauvAuto = addItem(MnuOptions, optionsGroup_, "SauvAuto", QStringLiteral("Sau&vegarde automatique"));
    SauvAuto->setCheckable(true);
    SauvAuto->setChecked(false);
    MnuOptions->addSeparator()->setObjectName(QStringLiteral("N1"));
    Solution1 = addItem(MnuOptions, optionsGroup_, "Solution1", QStringLiteral("S&olution"));
    MnuRejouer = addItem(MnuOptions, optionsGroup_, "MnuRejouer", QStringLiteral("&Rejouer solution en automate"),
                         QKeySequence(Qt::Key_F4));
    // F4 first runs the Options menu's own handler, as opening the menu would: the window-wide
    // shortcut below does that, so the item's own key only labels the menu.
    MnuRejouer->setShortcutContext(Qt::WidgetShortcut);
    MnuOptions->addSeparator()->setObjectName(QStringLiteral("N4"));
    Annulerderniercoup1 =
        addItem(MnuOptions, optionsGroup_, "Annulerderniercoup1", QStringLiteral("&Annuler dernier coup"));
    MnuOptions->addSeparator()->setObjectName(QStringLiteral("N5"));
    MnuIndicateur = addItem(MnuOptions, optionsGroup_, "MnuIndicateur", QStringLiteral("Indi&cateur de solution"));
    MnuIndicateur->setCheckable(true);
    MnuIndicateur->setChecked(true);
    MnuIndice =
        addItem(MnuOptions, optionsGroup_, "MnuIndice", QStringLiteral("&Indice"), QKeySequence(Qt::CTRL | Qt::Key_I));
    MnuGagnables = addItem(MnuOptions, optionsGroup_, "MnuGagnables", QStringLiteral("&Donnes gagnables seulement"));
    MnuGagnables->setCheckable(true);
    MnuGagnables->setChecked(false);
    MnuOptions->addSeparator()->setObjectName(QStringLiteral("N6"));
    MnuStatistiques = addItem(MnuOptions, optionsGroup_, "MnuStatistiques", QStringLiteral("S&tatistiques..."));

    MnuAide = menuBar()->addMenu(QStringLiteral("&Aide"));
    MnuAide->setObjectName(QStringLiteral("MnuAide"));
    Rubriqued1 = addItem(MnuAide, aideGroup_, "Rubriqued1", QStringLiteral("&Comment jouer..."));
    Apropos1 = addItem(MnuAide, aideGroup_, "Apropos1", QStringLiteral("&A propos..."));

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

    auto *f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    connect(f4, &QShortcut::activated, this, [this] {
        if (!MnuOptions->menuAction()->isEnabled())
            return; // a shortcut acts only when its menu is enabled
        MnuOptionsClick();
        if (MnuRejouer->isEnabled())
            MnuRejouer->trigger();
    });
    // Key preview: F2 stops the replay whatever has the focus, Esc presses Quitter.
    // F2 stops it whatever the shift state: one shortcut per combination of Shift, Ctrl and Alt.
    for (int shift = 0; shift < 8; ++shift) {
        Qt::KeyboardModifiers mods;
        mods.setFlag(Qt::ShiftModifier, shift & 1);
        mods.setFlag(Qt::ControlModifier, shift & 2);
        mods.setFlag(Qt::AltModifier, shift & 4);
        auto *f2 = new QShortcut(QKeySequence(QKeyCombination(mods, Qt::Key_F2)), this);
        connect(f2, &QShortcut::activated, this, [this] { StopReplay(Board); });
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

void TForm1::BuildControls()
{
    auto button = [this](const char *name, const QString &caption, int left, int top, int width) {
        auto *b = new QPushButton(caption, table_);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        table_->Place(b, QRect(left, top, width, 25));
        return b;
    };
    Image_0 = new CardSprite(table_);
    Image_0->setObjectName(QStringLiteral("Image_0"));
    table_->Place(Image_0, QRect(53, 310, CardPixelWidth, CardPixelHeight));
    Image_0->hide();

    tete = new FaceImage(table_);
    tete->setObjectName(QStringLiteral("tete"));
    tete->setAccessibleName(QStringLiteral("Visage"));
    table_->Place(tete, QRect(83, 416, 32, 32));
    connect(tete, &FaceImage::clicked, this, &TForm1::teteClick);

    solverStatus_ = new SolverStatus(table_, Board, *this, *clock_);
    table_->Adopt(solverStatus_->Line()); // made at its design place

    // Space or Enter on the focused card is a click on it, through the same handler.
    keyboard_ = new TableKeyboard(
        table_, Board, *this, [this](int slot) { return Sprite(slot); },
        [this](int slot) { Image_0Click(Sprite(slot)); });

    Button1 = button("Button1", QStringLiteral("&Solution"), 131, 420, 75);
    BTnouvelle = button("BTnouvelle", QStringLiteral("Nouvelle &partie niveau 1"), 213, 420, 130);
    Button2 = button("Button2", QStringLiteral("&Nouvelle partie niveau 2"), 349, 420, 130);
    BTannul = button("BTannul", QStringLiteral("&Annuler le dernier coup"), 485, 420, 130);
    BTQuitter = button("BTQuitter", QStringLiteral("&Quitter"), 621, 420, 75);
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
    Button1->setEnabled(false);
    Solution1->setEnabled(false);
    Board.SpriteCount = 0;
    SetOuterBounds(QRect(0, 0, DesignWindowWidth, DesignWindowHeight));
    ClearSelectionAndLastMove(Board);
    Board.CurrentGameFile.clear();
    // Named after the program, in the game's folder: beside it, or ../share/vellomar once installed.
    const QString program = ProgramPath();
    Board.HelpFilePath = DataFolderFor(program) + QFileInfo(program).completeBaseName() + QStringLiteral(".HLP");
    helpAvailable_ =
        HelpFileAvailable(Board.HelpFilePath); // looked at once: a file added later waits for the next start
    CreateCardSprites();
    LoadSettings();
    if (SauvAuto->isChecked()) {
        LayoutCardSprites();
        RestoreBoard();
    } else {
        DealLevel2();
    }
    keyboard_->FocusFirstCard();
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
    QMessageBox box(
        QMessageBox::NoIcon, QStringLiteral("Vellomar"),
        QStringLiteral("Procédure 'Rejouer en automate' en cours\r\nAppuyez sur 'Ok' puis sur 'F2' pour interrompre."),
        QMessageBox::NoButton, this);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return false;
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

CardSprite *TForm1::Sprite(int slot) const
{
    if (!IsSlot(slot) || slot > Board.SpriteCount)
        return nullptr;
    return table_->findChild<CardSprite *>(QStringLiteral("Image_%1").arg(slot), Qt::FindDirectChildrenOnly);
}

void TForm1::CreateCardSprites()
{
    Board.SpriteCount = 0;
    for (int i = 0; i < SlotCount; ++i) {
        Board.SpriteCount = Board.SpriteCount + 1;
        auto *sprite = new CardSprite(table_);
        table_->Place(sprite, table_->DesignGeometry(Image_0));
        sprite->setObjectName(QStringLiteral("Image_%1").arg(Board.SpriteCount));
        // A click with the mouse takes the keyboard's focus there, and hides its ring.
        connect(sprite, &CardSprite::clicked, this, [this](CardSprite *s) {
            keyboard_->MouseClicked(s->Tag());
            Image_0Click(s);
        });
        sprite->CopyPictureFrom(*Image_0);
        sprite->SetTag(Board.SpriteCount);
        sprite->raise();
        sprite->show();
    }
    keyboard_->RaiseRing();
    ScheduleTableRefresh();
}

void TForm1::FreeCardSprites()
{
    for (int n = Board.SpriteCount; n >= 1; --n)
        delete table_->findChild<CardSprite *>(QStringLiteral("Image_%1").arg(n), Qt::FindDirectChildrenOnly);
}

void TForm1::LayoutCardSprites() { ::LayoutCardSprites(Board, *this); }

// --- The long-operation bracket --------------------------------------------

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
    Button1->setEnabled(Board.PartieGG != 0);
    for (QMenu *m : {MnuFichier, MnuOptions, MnuAide})
        m->menuAction()->setEnabled(true);
    for (QActionGroup *g : {fichierGroup_, optionsGroup_, aideGroup_})
        g->setEnabled(true);
}

void TForm1::BeginLongOperation()
{
    if (longOperationDepth_++ > 0)
        return;
    DisableGameControls();
    savedCursor_ = cursor();
    setCursor(Qt::WaitCursor);
}

void TForm1::EndLongOperation()
{
    if (longOperationDepth_ == 0 || --longOperationDepth_ > 0)
        return;
    setCursor(savedCursor_);
    EnableGameControls();
    ScheduleTableRefresh();
}

// --- Game commands -----------------------------------------------------------

void TForm1::Image_0Click(CardSprite *sender)
{
    if (!sender)
        return;
    const SlotArrays before = Board.Slots();
    const bool wonBefore = Board.Cgagne != 0;
    ClickCard(Board, *this, sender->Tag());
    if (Board.Slots() != before)
        Statistics.PairRemoved();
    if (Board.Cgagne && !wonBefore)
        Statistics.GameWon(Board.ReplayRunning != 0);
}

void TForm1::teteClick() { StopReplay(Board); }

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

void TForm1::BTannulClick()
{
    if (Board.Cgagne)
        return;
    UndoLastMove();
}

void TForm1::Annulerderniercoup1Click() { BTannulClick(); }

void TForm1::MnuIndicateurClick() { solverStatus_->SetShown(MnuIndicateur->isChecked()); }

void TForm1::MnuIndiceClick()
{
    // A game won after asking is a helped one, whatever the hint could show.
    if (!Board.ReplayRunning && !Board.Cgagne)
        Statistics.HintShown();
    solverStatus_->Hint();
}

void TForm1::MnuOptionsClick()
{
    Solution1->setEnabled(Board.PartieGG != 0);
    MnuRejouer->setEnabled(Board.PartieGG != 0);
}

void TForm1::Solution1Click()
{
    if (Board.ReplayRunning)
        return;
    ResetToDeal();
}

void TForm1::DealLevel1()
{
    ::DealLevel1(Board, *this, *random_, *clock_);
    Statistics.NewGame(1);
}

void TForm1::DealLevel2()
{
    Statistics.NewGame(2);
    if (!MnuGagnables->isChecked()) {
        ::DealLevel2(Board, *this, *random_, *clock_);
        return;
    }
    // A deal the solver cannot settle within a frame is passed over like a lost one.
    ::DealLevel2Until(
        Board, *this, *random_, *clock_,
        [](const BoardState &board, const TablePort &table) {
            return Solve(PositionFromBoard(board, table), SolverLimits{ForegroundPositionBudget, nullptr}).verdict
                == Verdict::Winnable;
        },
        MaxWinnableDealTries);
}
void TForm1::UndoLastMove() { ::UndoLastMove(Board, *this); }
void TForm1::RestoreBoard() { ::RestoreBoard(Board, *this); }
void TForm1::SaveUndoCopy() { ::SaveUndoCopy(Board); }
void TForm1::PlaySoundIfEnabled(SoundId id)
{
    if (MnuSon->isChecked())
        sounds_.PlaySoundEffect(id);
}

// --- Solution window and replay ------------------------------------------------

void TForm1::ResetToDeal() { ::ResetToDeal(Board, *this); }

void TForm1::ReplaySolution()
{
    const bool wonBefore = Board.Cgagne != 0;
    ::ReplaySolution(Board, *this, *clock_,
                     [this] { return temporise_ ? temporise_->Position() : DefaultReplayDelay; });
    // The replay clicks through the rules themselves, not through the sprites.
    if (Board.Cgagne && !wonBefore) {
        Statistics.PairRemoved();
        Statistics.GameWon(true);
    }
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

// --- TablePort ----------------------------------------------------------------------

bool TForm1::SpriteVisible(int slot) const
{
    const CardSprite *s = Sprite(slot);
    return s && !s->isHidden();
}

void TForm1::ShowSprite(int slot, bool visible)
{
    if (CardSprite *s = Sprite(slot))
        s->setVisible(visible);
    ScheduleTableRefresh();
}

void TForm1::PlaceSprite(int slot, int left, int top, int width, int height)
{
    if (CardSprite *s = Sprite(slot))
        table_->Place(s, QRect(left, top, width, height));
}

void TForm1::BringToFront(int slot)
{
    if (CardSprite *s = Sprite(slot))
        s->raise();
    keyboard_->RaiseRing();
}

void TForm1::LoadCardPicture(int slot, CardCode code)
{
    ::LoadCardPicture(Sprite(slot), code);
    ScheduleTableRefresh();
}
void TForm1::DrawCard(int slot, CardCode code)
{
    ::DrawCard(Sprite(slot), code);
    ScheduleTableRefresh();
}
void TForm1::DrawCardInverted(int slot, CardCode code)
{
    ::DrawCardInverted(Sprite(slot), code);
    ScheduleTableRefresh();
}

void TForm1::FlashCard(int slot, CardCode code)
{
    CardSprite *s = Sprite(slot);
    if (!s)
        return;
    s->DrawCardInverted(code);
    s->repaint();
    clock_->Wait(100);
    s->DrawCard(code);
    s->repaint();
    clock_->Wait(100);
}

// Every change of the board ends in the face (UpdateStatusFace: deals, pairs, undo,
// reset, restored and opened games) or, for the winning pair, in the won notice:
// the solution line follows both.
void TForm1::SetFace(int picture)
{
    tete->SetPicture(picture);
    solverStatus_->Refresh();
    ScheduleTableRefresh();
}

void TForm1::ShowNotice(const QString &text)
{
    solverStatus_->Refresh();
    ScheduleTableRefresh();
    ::ShowNotice(text);
}
void TForm1::FocusTable()
{
    activateWindow();
    table_->setFocus();
}

void TForm1::ScheduleTableRefresh()
{
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, &TForm1::RefreshTable);
}

void TForm1::RefreshTable()
{
    refreshPending_ = false;
    RefreshSpokenTable(
        Board, [this](int slot) { return Sprite(slot); }, tete);
    keyboard_->Refresh();
}

void TForm1::ToggleFullScreen()
{
    if (!isFullScreen())
        boundsBeforeFullScreen_ = OuterBounds();
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}
void TForm1::PumpMessages() { QCoreApplication::processEvents(); }

// --- Settings ------------------------------------------------------------------------

void TForm1::LoadSettings()
{
    const QRect current = OuterBounds();
    MainWindowSettings now;
    now.width = current.width();
    now.height = current.height();
    const MainWindowSettings s = LoadMainSettings(settingsPath_, Board, now);
    SauvAuto->setChecked(s.sauvAuto);
    placement_.Restore(s.left, s.top, s.width, s.height, true);
    MnuSon->setChecked(s.mnuSon);
    MnuIndicateur->setChecked(s.indicateurSolution);
    solverStatus_->SetShown(s.indicateurSolution);
    MnuGagnables->setChecked(s.donnesGagnables);
    Statistics = s.statistics;
    statisticsPlace_ = s.statisticsPlace;
    Button1->setEnabled(Board.PartieGG != 0);
    Solution1->setEnabled(Board.PartieGG != 0);
}

void TForm1::SaveSettings()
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
    s.statistics = Statistics;
    // Never opened, it has no place of its own: the next start centres it again.
    s.statisticsPlace = statisticsWindow_ ? statisticsWindow_->Placement().BoundsToStore().topLeft() : statisticsPlace_;
    LeaveSettings(settings_, [s, board = Board](IniFile &ini) { WriteMainSettings(ini, s, board); });
}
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
        helpWindow_ = new HelpWindow(Board.HelpFilePath, this);
    return helpWindow_;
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
