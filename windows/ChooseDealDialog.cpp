// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ChooseDealDialog.h"
#include "art/LookColours.h"
#include "game/DealNumberInput.h"
#include "language/Translated.h"
#include "table/ScaledTable.h"
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The constructor builds the widgets, and accept() does the work: it parses the field, then either
// stores the number and closes the dialog or shows the problem and leaves it open. number_ is
// written only on the successful path, so it stays 0 until then, while Level() reads the radio
// buttons as they stand. The width here is the minimum at scale 1, from which SetChromeScale works
// out the others.
constexpr int DesignWidth = 300;

// A number's groups of digits stay on one line: the spaces between them do not break.
QString NumbersKeptWhole(QString text)
{
    // The bounds leave a neighbour on both sides of i, so a text under three characters is
    // returned as it came. In "1 à 4 294 967 295" the three spaces inside the last number become
    // non-breaking, while those around "à" stay ordinary.
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text.at(i) == u' ' && text.at(i - 1).isDigit() && text.at(i + 1).isDigit())
            text[i] = QChar(QChar::Nbsp);
    return text;
}

} // namespace

// Modal and made for each use: the language and the look cannot change while it is open.
ChooseDealDialog::ChooseDealDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChoisirDonne"));
    setWindowTitle(tr("Choisir une donne"));

    auto *caption = new QLabel(tr("&Numéro de la donne :"), this);
    NumberField = new QLineEdit(this);
    NumberField->setObjectName(QStringLiteral("Numero"));
    NumberField->setAccessibleName(tr("Numéro de la donne"));
    // The "&N" of the caption reaches the field only through this link.
    caption->setBuddy(NumberField);

    Level1 = new QRadioButton(tr("Niveau &1"), this);
    Level1->setObjectName(QStringLiteral("Niveau1"));
    Level2 = new QRadioButton(tr("Niveau &2"), this);
    Level2->setObjectName(QStringLiteral("Niveau2"));
    // The two buttons share a parent, so Qt keeps them exclusive; with one checked from the start,
    // Level() needs to look at Level1 alone.
    Level2->setChecked(true);

    Problem = new QLabel(this);
    Problem->setObjectName(QStringLiteral("Probleme"));
    Problem->setWordWrap(true);
    QPalette pal = Problem->palette();
    pal.setColor(QPalette::WindowText, ErrorTextColour(pal.color(QPalette::Window)));
    Problem->setPalette(pal);
    // A hidden widget takes no room in the layout, so the dialog opens without a gap here.
    Problem->hide();

    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OK"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(tr("Annuler"), this);
    CancelButton->setObjectName(QStringLiteral("Annuler"));
    connect(OkButton, &QPushButton::clicked, this, &ChooseDealDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *levels = new QHBoxLayout;
    levels->addWidget(Level1);
    levels->addWidget(Level2);
    levels->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(NumberField);
    layout->addLayout(levels);
    layout->addWidget(Problem);
    layout->addLayout(buttons);
    setLayout(layout);
    setMinimumWidth(DesignWidth);
    NumberField->setFocus();
}

void ChooseDealDialog::SetChromeScale(double scale)
{
    // An empty QFont drops the dialog's own font, so it inherits again. Other scales start from
    // the application's font, not the current one, so repeated calls do not add up.
    setFont(scale == 1 ? QFont() : ScaledFont(QApplication::font(this), scale));
    setMinimumWidth(qRound(DesignWidth * scale));
}

int ChooseDealDialog::Level() const { return Level1->isChecked() ? 1 : 2; }

void ChooseDealDialog::accept()
{
    const DealNumberReading reading = ParseDealNumber(NumberField->text().toStdString());
    if (reading.problem != DealNumberProblem::None) {
        const QString problem = Translated(DealNumberProblemText(reading.problem));
        Problem->setText(NumbersKeptWhole(problem));
        Problem->show();
        FitHeight();
        // The description keeps the ordinary spaces; only the text shown has the non-breaking
        // ones.
        NumberField->setAccessibleDescription(problem);
        NumberField->setFocus();
        // With the whole entry selected, the next thing typed replaces it.
        NumberField->selectAll();
        return;
    }
    number_ = reading.number;
    Problem->hide();
    QDialog::accept();
}

void ChooseDealDialog::FitHeight()
{
    // A window does not grow by itself when a wrapped text comes in: the lines
    // the message takes at this width are made room for.
    QLayout *box = layout();
    // Takes the new message into account before measuring; otherwise the height could be that of
    // the layout without it.
    box->activate();
    const int needed = box->hasHeightForWidth() ? box->totalHeightForWidth(width()) : box->totalSizeHint().height();
    // Only ever grows: a height the player has enlarged is kept.
    if (height() < needed)
        resize(width(), needed);
}
