// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit4.h"
#include "art/LookColours.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsSession.h"
#include "solution/ReplayDelay.h"
#include "windows/GameFont.h"
#include "windows/WindowBounds.h"
#include "windows/WindowLook.h"
#include "windows/WriteErrorBox.h"
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

// An up/down control holds a whole number within a range, and a dialog uses it to choose the delay
// between the cards of a replay. Arrow clicks, keys and the wheel all end in SetPosition, whose
// signal writes the number into the dialog's read-only field. The dialog is laid out from design
// coordinates, again after each change of language or scale. Its place and delay come from the
// settings session at construction and are handed back by the destructor.
TUpDown::TUpDown(QWidget *parent) : QWidget(parent)
{
    // The control takes the focus and its two buttons refuse it, so the Up and Down keys arrive in
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    UpButton = new QToolButton(this);
    UpButton->setObjectName(QStringLiteral("UpButton"));
    UpButton->setArrowType(Qt::UpArrow);
    UpButton->setFocusPolicy(Qt::NoFocus);
    UpButton->setAutoRepeat(true);
    DownButton = new QToolButton(this);
    DownButton->setObjectName(QStringLiteral("DownButton"));
    DownButton->setArrowType(Qt::DownArrow);
    DownButton->setFocusPolicy(Qt::NoFocus);
    DownButton->setAutoRepeat(true);
    connect(UpButton, &QToolButton::clicked, this, [this] { SetPosition(position_ + 1); });
    connect(DownButton, &QToolButton::clicked, this, [this] { SetPosition(position_ - 1); });
}

void TUpDown::SetRange(int min, int max)
{
    min_ = min;
    // A maximum below the minimum becomes the minimum, since std::clamp needs its bounds in order.
    max_ = std::max(min, max);
    // Brings the current position into the new range; it signals only if the position had to move.
    SetPosition(position_);
}

void TUpDown::SetPosition(int position)
{
    // With a range of 1 to 5, a step up from 5 asks for 6, is clamped to 5 and returns without a
    // signal.
    const int clamped = std::clamp(position, min_, max_);
    if (clamped == position_)
        return;
    // Stored before the signal, so a slot that reads the position back finds the new one.
    position_ = clamped;
    emit positionChanged(position_);
}

void TUpDown::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        SetPosition(position_ + 1);
    else if (event->key() == Qt::Key_Down)
        SetPosition(position_ - 1);
    else
        QWidget::keyPressEvent(event);
}

void TUpDown::wheelEvent(QWheelEvent *event)
{
    // One step per wheel event, whatever the size of the turn; a purely horizontal one gives 0 and
    // changes nothing.
    const int dy = event->angleDelta().y();
    if (dy != 0)
        SetPosition(position_ + (dy > 0 ? 1 : -1));
    // Accepted even at the end of the range, so the turn does not go on to the parent widget.
    event->accept();
}

void TUpDown::resizeEvent(QResizeEvent *event)
{
    // The down button takes the odd pixel: a height of 21 gives 10 above and 11 below.
    const int upHeight = height() / 2;
    UpButton->setGeometry(0, 0, width(), upHeight);
    DownButton->setGeometry(0, upHeight, width(), height() - upHeight);
    QWidget::resizeEvent(event);
}

namespace {
const QPoint DefaultPlace(461, 385);
const QSize ClientSize(317, 160);

// A centred label keeps its designed place when its text fits; a wider text grows it
// evenly on both sides, so the lines are never cut.
void PlaceCentredLabel(QLabel *label, const QRect &designed)
{
    // A designed width of 200 from x 58 with 231 needed grows by 31: 15 to the left and 16 to the
    // right, so the label starts at 43. Extra height goes downwards only.
    const int needed = label->sizeHint().width();
    QRect r = designed;
    if (needed > r.width()) {
        const int grow = needed - r.width();
        r.adjust(-(grow / 2), 0, grow - grow / 2, 0);
    }
    r.setHeight(std::max(r.height(), label->sizeHint().height()));
    label->setGeometry(r);
}
} // namespace

TTemporise::TTemporise(SettingsSession &settings, QWidget *parent) : TTemporise(nullptr, &settings, parent) { }

TTemporise::TTemporise(const QString &settingsPath, QWidget *parent)
    : TTemporise(std::make_unique<SettingsSession>(settingsPath), nullptr, parent)
{
}

// The public constructors each give either a session to own or a shared one. settings_ is taken
// from ownSettings_, so ownSettings_ must be declared before it.
TTemporise::TTemporise(std::unique_ptr<SettingsSession> own, SettingsSession *shared, QWidget *parent)
    : QDialog(parent), ownSettings_(std::move(own)), settings_(shared ? shared : ownSettings_.get()),
      placement_(this, WindowPlacement::Kept::Place)
{
    setObjectName(QStringLiteral("Temporise"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette bluePalette = Label1->palette();
    bluePalette.setColor(QPalette::WindowText, ClassicLookColours().accentText);
    Label1->setPalette(bluePalette);
    WindowLook::MarkAccentText(Label1);

    // This text must agree with DefaultReplayDelay: the position is set to the default before the
    // signal is connected, so that change does not reach the field.
    Edit1 = new QLineEdit(QStringLiteral("2"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);

    UpDown1 = new TUpDown(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->SetRange(MinReplayDelay, MaxReplayDelay);
    UpDown1->SetPosition(DefaultReplayDelay);
    connect(UpDown1, &TUpDown::positionChanged, this,
            [this](int position) { Edit1->setText(QString::number(position)); });

    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button2, &QPushButton::clicked, this, &TTemporise::Button2Click);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    Button3 = new QPushButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Esc and the close box reject the dialog as well.
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(Button1, Edit1);
    setTabOrder(Edit1, UpDown1);
    setTabOrder(UpDown1, Button2);
    setTabOrder(Button2, Button3);

    Retranslate();      // its texts, then its layout at the design size
    move(DefaultPlace); // a top-level window's position is that of its frame
    // Comes last: it replaces the default place and delay, and needs UpDown1 made and connected
    // for the field to follow.
    LoadSettings();
}

void TTemporise::Retranslate()
{
    setWindowTitle(tr("Délai entre chaque carte"));
    Label1->setText(tr("Délai d'attente entre chaque carte.\nValeur par défaut : 2 secondes."));
    Button2->setText(tr("&Valeur par défaut"));
    Label2->setText(tr("Pour arrêter le jeu automatique cliquez\nsur l'icone 'sourire' ou appuyez sur F2"));
    Button1->setText(tr("&Continuer"));
    Button3->setText(tr("&Annuler"));
    // Label and button widths depend on their captions, so new texts need a new layout.
    Relayout();
}

void TTemporise::SetChromeScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    Relayout();
}

void TTemporise::Relayout()
{
    // Each rectangle is scaled from its design values, not from the current geometry, so rounding
    // does not build up over several changes of scale.
    const auto at = [this](int left, int top, int width, int height) {
        return ScaledRect(QRect(left, top, width, height), scale_);
    };
    // Fonts are set before the geometry, because the size hints used below are measured with them.
    setFont(GameFont(qRound(11 * scale_)));
    Label1->setFont(GameFont(qRound(11 * scale_), true));
    PlaceCentredLabel(Label1, at(58, 7, 200, 26));
    Edit1->setGeometry(at(78, 46, 31, 21));
    UpDown1->setGeometry(at(109, 46, 16, 21));
    // The designed width was made for a narrower font: the button grows to the right
    // rather than cut its caption.
    const QRect button2 = at(145, 45, 94, 25);
    Button2->setGeometry(button2.x(), button2.y(), std::max(button2.width(), Button2->sizeHint().width()),
                         button2.height());
    PlaceCentredLabel(Label2, at(68, 82, 180, 26));
    Button1->setGeometry(at(76, 123, 75, 25));
    Button3->setGeometry(at(167, 123, 75, 25));
    setFixedSize(at(0, 0, ClientSize.width(), ClientSize.height()).size());
}

void TTemporise::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

int TTemporise::Position() const { return UpDown1->Position(); }

void TTemporise::SetPosition(int seconds) { UpDown1->SetPosition(seconds); }

void TTemporise::Button2Click() { SetPosition(DefaultReplayDelay); }

QRect TTemporise::OuterBounds() const { return placement_.OuterBounds(); }

TTemporise::~TTemporise() { SaveSettings(); }

void TTemporise::LoadSettings()
{
    bool placeStored = false;
    const TemporiseSettings s = LoadTemporiseSettings(settings_->Read(), &placeStored);
    placement_.Restore(s.left, s.top, 0, 0, placeStored); // its size is fixed
    // The control clamps a stored delay outside the range to its nearest end.
    SetPosition(s.tempo);
    // This writer captures the dialog and reads its place and delay when run, so the dialog must
    // leave the session before it is destroyed.
    settingsMember_ = settings_->Join([this](IniFile &ini) { WriteTemporiseSettings(ini, StoredKeys()); });
}

TemporiseSettings TTemporise::StoredKeys() const
{
    // Never shown, it keeps the place it would have opened at, not the defaults.
    const QRect r = placement_.BoundsToStore();
    return {r.left(), r.top(), Position(), WindowPlacesKnown()};
}

void TTemporise::SaveSettings()
{
    // The last writer holds a copy of the keys instead of the dialog. They are read while UpDown1
    // still exists, as child widgets are deleted only after the destructor's body.
    LeaveSettings(settings_, settingsMember_,
                  [keys = StoredKeys()](IniFile &ini) { WriteTemporiseSettings(ini, keys); });
}

void TTemporise::setVisible(bool visible)
{
    // QWidget's show() and hide() come through here, so the placement is prepared before the
    // window appears, however it is opened.
    if (visible)
        placement_.BeforeShow();
    QDialog::setVisible(visible);
}

// The size is fixed by the design; only the place is taken.
void TTemporise::SetOuterBounds(const QRect &bounds) { placement_.SetOuterBounds(bounds); }
