// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ChooseDealDialog.h"
#include "game/DealNumberInput.h"
#include "language/Translated.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Modal and made for each use: the language cannot change while it is open.
ChooseDealDialog::ChooseDealDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChoisirDonne"));
    setWindowTitle(tr("Choisir une donne"));

    auto *caption = new QLabel(tr("&Numéro de la donne :"), this);
    NumberField = new QLineEdit(this);
    NumberField->setObjectName(QStringLiteral("Numero"));
    NumberField->setAccessibleName(tr("Numéro de la donne"));
    caption->setBuddy(NumberField);

    Level1 = new QRadioButton(tr("Niveau &1"), this);
    Level1->setObjectName(QStringLiteral("Niveau1"));
    Level2 = new QRadioButton(tr("Niveau &2"), this);
    Level2->setObjectName(QStringLiteral("Niveau2"));
    Level2->setChecked(true);

    Problem = new QLabel(this);
    Problem->setObjectName(QStringLiteral("Probleme"));
    Problem->setWordWrap(true);
    QPalette pal = Problem->palette();
    pal.setColor(QPalette::WindowText, QColor(160, 0, 0));
    Problem->setPalette(pal);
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
    setMinimumWidth(300);
    NumberField->setFocus();
}

int ChooseDealDialog::Level() const { return Level1->isChecked() ? 1 : 2; }

void ChooseDealDialog::accept()
{
    const DealNumberReading reading = ParseDealNumber(NumberField->text().toStdString());
    if (reading.problem != DealNumberProblem::None) {
        Problem->setText(Translated(DealNumberProblemText(reading.problem)));
        Problem->show();
        NumberField->setAccessibleDescription(Problem->text());
        NumberField->setFocus();
        NumberField->selectAll();
        return;
    }
    number_ = reading.number;
    Problem->hide();
    QDialog::accept();
}
