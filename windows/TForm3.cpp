// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/TForm3.h"
#include "art/LookColours.h"
#include "language/Translated.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsSession.h"
#include "solution/SolutionListing.h"
#include "windows/ColumnsLabel.h"
#include "windows/GameFont.h"
#include "windows/WindowBounds.h"
#include "windows/WindowLook.h"
#include "windows/WriteErrorBox.h"
#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QRect DefaultBounds(422, 260, 380, 380);
const QPoint ListingPlace(31, 49);
constexpr int ContentMargin = 31; // room kept right of and below the listing
} // namespace

TForm3::TForm3(const BoardState &board, SettingsSession &settings, QWidget *parent)
    : TForm3(board, nullptr, &settings, parent)
{
}

TForm3::TForm3(const BoardState &board, const QString &settingsPath, QWidget *parent)
    : TForm3(board, std::make_unique<SettingsSession>(settingsPath), nullptr, parent)
{
}

TForm3::TForm3(const BoardState &board, std::unique_ptr<SettingsSession> own, SettingsSession *shared, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), board_(&board), ownSettings_(std::move(own)),
      settings_(shared ? shared : ownSettings_.get()), placement_(this, WindowPlacement::Kept::PlaceAndSize)
{
    setObjectName(QStringLiteral("Form3"));
    setFont(GameFont());
    // The window itself takes the keys, so F4 reaches it whatever is under the mouse.
    setFocusPolicy(Qt::StrongFocus);

    // A full listing has 52 lines: the whole client area scrolls.
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    ScrollBox->setWidgetResizable(true);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("ScrollContent"));
    ScrollBox->setWidget(content_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox);

    Panel1 = new QLabel(content_);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(121, 12, 80, 27);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFont(GameFont(13, true));
    QPalette panelPalette = Panel1->palette();
    panelPalette.setColor(QPalette::WindowText, ClassicLookColours().accentText);
    Panel1->setPalette(panelPalette);
    WindowLook::MarkAccentText(Panel1);

    // Its pairs in columns, whatever the length of the cards' names in either language.
    Label1 = new ColumnsLabel(content_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setAutoFillBackground(false);
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, ClassicLookColours().accentText);
    Label1->setPalette(labelPalette);
    WindowLook::MarkAccentText(Label1);
    Label1->move(ListingPlace);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto addItem = [this](const char *name, void (TForm3::*handler)()) {
        QAction *a = PopupMenu1->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto addSeparator = [this](const char *name) {
        QAction *a = PopupMenu1->addSeparator();
        a->setObjectName(QLatin1String(name));
        return a;
    };
    Mettr1 = addItem("Mettr1", &TForm3::Mettr1Click);
    rinitialiserlapartie1 = addItem("rinitialiserlapartie1", &TForm3::rinitialiserlapartie1Click);
    Quitter1 = addItem("Quitter1", &TForm3::Quitter1Click);
    N1 = addSeparator("N1");
    Rejouerenautomate1 = addItem("Rejouerenautomate1", &TForm3::Rejouerenautomate1Click);
    N2 = addSeparator("N2");
    Quitterlejeu1 = addItem("Quitterlejeu1", &TForm3::Quitterlejeu1Click);
    Retranslate();

    // FormCreate: the height, then the width; the stored place comes later from the settings.
    SetOuterBounds(DefaultBounds);
    LoadSettings();
}

TForm3::~TForm3() { SaveSettings(); }

void TForm3::LoadSettings()
{
    const QRect current = OuterBounds();
    bool placeStored = false;
    const WindowBounds b =
        LoadForm3Settings(settings_->Read(), {0, 0, current.width(), current.height()}, &placeStored);
    placement_.Restore(b.left, b.top, b.width, b.height, placeStored);
    settingsMember_ = settings_->Join([this](IniFile &ini) { WriteForm3Settings(ini, StoredBounds()); });
}

WindowBounds TForm3::StoredBounds() const
{
    // Never shown, it keeps the place it would have opened at, not the defaults.
    const QRect r = placement_.BoundsToStore();
    return {r.left(), r.top(), r.width(), r.height(), WindowPlacesKnown()};
}

void TForm3::SaveSettings()
{
    LeaveSettings(settings_, settingsMember_,
                  [bounds = StoredBounds()](IniFile &ini) { WriteForm3Settings(ini, bounds); });
}

QRect TForm3::OuterBounds() const { return placement_.OuterBounds(); }

void TForm3::SetOuterBounds(const QRect &bounds) { placement_.SetOuterBounds(bounds); }

void TForm3::ShowOrRaise(const QWidget *beside)
{
    if (isHidden()) {
        // Over the table it would hide the columns the player follows it on.
        if (beside && !placement_.EverShown())
            placement_.OpenBeside(beside);
        show();
    } else if (isMinimized()) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    }
    raise();
    activateWindow();
}

void TForm3::setVisible(bool visible)
{
    if (visible)
        placement_.BeforeShow();
    QWidget::setVisible(visible);
}

void TForm3::SetListing(const QString &text)
{
    listing_ = text;
    // A label draws CR as a glyph of its own; the lines break on LF alone.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Label1->setText(shown);
    Label1->adjustSize(); // its size follows its text
    content_->setMinimumSize(Label1->geometry().right() + 1 + ContentMargin,
                             Label1->geometry().bottom() + 1 + ContentMargin);
}

void TForm3::FormShow()
{
    listingBuilt_ = true;
    SetListing(Translated(BuildSolutionListing(*board_)));
    // A new listing is read from its first pair, wherever the last one was left.
    ScrollBox->verticalScrollBar()->setValue(0);
    ScrollBox->horizontalScrollBar()->setValue(0);
}

void TForm3::Retranslate()
{
    setWindowTitle(tr("Solution"));
    setToolTip(tr("Menu accessible avec\nclic droit de la souris."));
    Panel1->setText(tr("Solution"));
    Mettr1->setText(tr("Réduire le fenêtre"));
    rinitialiserlapartie1->setText(tr("Réinitialiser la partie"));
    Quitter1->setText(tr("Fermer la fenêtre"));
    Rejouerenautomate1->setText(tr("Rejouer solution en automate"));
    Quitterlejeu1->setText(tr("Quitter le jeu"));
    // The listing names the cards: it is said again in the new language.
    SetListing(listingBuilt_ ? Translated(BuildSolutionListing(*board_)) : tr("Rien pour l'instant"));
}

void TForm3::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void TForm3::showEvent(QShowEvent *event)
{
    // Restoring a minimised window is a spontaneous show: the text stays as it was.
    if (!event->spontaneous() && cameFromHidden_) {
        cameFromHidden_ = false;
        FormShow();
    }
    QWidget::showEvent(event);
}

void TForm3::hideEvent(QHideEvent *event)
{
    // Minimising hides spontaneously; only a real hide makes the next show rebuild.
    if (!event->spontaneous())
        cameFromHidden_ = true;
    QWidget::hideEvent(event);
}

void TForm3::closeEvent(QCloseEvent *event)
{
    // Disabled during a replay: its closing is out of reach then.
    if (!isEnabled() || (quitQuery_ && !quitQuery_())) {
        event->ignore();
        return;
    }
    event->accept();
    emit quitRequested();
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F4) { // whatever the shift state
        Rejouerenautomate1Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm3::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->popup(event->globalPos());
    event->accept();
}

void TForm3::Mettr1Click() { setWindowState(windowState() | Qt::WindowMinimized); }

void TForm3::rinitialiserlapartie1Click()
{
    if (board_->PartieGG == 1)
        emit resetRequested();
}

void TForm3::Quitter1Click() { hide(); }

void TForm3::Rejouerenautomate1Click() { emit replayRequested(); }

void TForm3::Quitterlejeu1Click() { close(); }
