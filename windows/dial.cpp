// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/dial.h"
#include "art/LookColours.h"
#include "art/PictureSet.h"
#include "table/FaceImage.h"
#include "windows/GameFont.h"
#include "windows/Nompas.h"
#include "windows/WindowBounds.h"
#include "windows/WindowLook.h"
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

// Builds a small fixed-size box and keeps it centred over the main window's frame. The constructor
// makes the controls, SetChromeScale gives them their places and fonts, and Retranslate their
// words, again on each language change. Each show that is not spontaneous runs FormShow, which
// centres with the frame margins known then; the first move after it centres once more if they
// have changed.
QPoint CentreOver(QRect mainOuter, QSize boxOuter)
{
    // Integer division truncates toward zero, also for a box wider than the window.
    const int left = mainOuter.left() + (mainOuter.width() - boxOuter.width()) / 2;
    // For a main window 300 high at top 100 and a box 401 high, -101 / 2 gives -50, so top is 50;
    // rounding down would give 49.
    const int top = mainOuter.top() + (mainOuter.height() - boxOuter.height()) / 2;
    return {left, top};
}

TForm2::TForm2(QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setSizeGripEnabled(false);

    Image2 = new FaceImage(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->SetPicture(TitlePicture);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, ClassicLookColours().accentText);
    Label1->setPalette(blue);
    WindowLook::MarkAccentText(Label1);

    Image1 = new FaceImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    // scale_ is still 0, so 1 passes the equality test and does the first layout, which needs all
    // four controls made.
    SetChromeScale(1);
    FormCreate();
}

void TForm2::SetChromeScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    setFont(GameFont(qRound(11 * scale)));
    setFixedSize(ScaledRect(QRect(0, 0, 347, 198), scale).size());
    Image2->setGeometry(ScaledRect(QRect(117, 6, 105, 55), scale));
    Image2->SetScale(scale);
    Label1->setGeometry(ScaledRect(QRect(9, 72, 328, 64), scale));
    Label1->setFont(GameFont(qRound(11 * scale), true));
    Image1->setGeometry(ScaledRect(QRect(36, 146, 33, 33), scale));
    Image1->SetScale(scale);
    Button1->setGeometry(ScaledRect(QRect(140, 154, 75, 25), scale));
}

void TForm2::FormCreate()
{
    Image1->SetPicture(HappyFacePicture);
    Retranslate();
}

void TForm2::Retranslate()
{
    setWindowTitle(tr("A propos"));
    Label1->setText(AboutText());
    Button1->setText(tr("Ok"));
}

void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void TForm2::FormShow()
{
    // Without a main window the box stays where Qt puts it.
    if (!mainWindow_)
        return;
    // Kept so that moveEvent can tell whether the frame has changed since this centring.
    centredWith_ = FrameMarginsOf(this);
    const QSize outer = size().grownBy(centredWith_);
    // move() places a window by its frame.
    move(CentreOver(mainWindow_->frameGeometry(), outer));
}

void TForm2::Button1Click() { accept(); }

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // restored from minimised: the place stays
    FormShow();
    // Armed only after FormShow, whose own move() could otherwise use up the one retry.
    recentrePending_ = true;
}

void TForm2::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (!recentrePending_ || !isVisible())
        return;
    // Cleared before FormShow moves the box again, and even when the margins match, so later moves
    // by the player are left alone.
    recentrePending_ = false;
    if (FrameMarginsOf(this) != centredWith_)
        FormShow();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // "Ok" is also the cancel button: Escape presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through clicked to accept(), where QDialog's own Escape handling would reject.
        Button1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
