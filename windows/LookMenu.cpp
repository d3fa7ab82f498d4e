// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The looks of the Options menu: "Apparence" with Classique, Moderne and Sombre,
// then the motion and the four-colour deck of the modern looks. A choice is
// applied at once, to the table and to every window.
#include "table/ScaledTable.h"
#include "windows/SolverStatus.h"
#include "windows/TForm1.h"
#include "windows/WindowLook.h"
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>

void TForm1::BuildLookMenu()
{
    windowLook_ =
        new WindowLook(this, table_, {Button1, BTnouvelle, Button2, BTannul, BTQuitter}, solverStatus_->Line());
    connect(table_, &ScaledTable::scaleChanged, this, [this] { windowLook_->Resized(); });

    MnuOptions->addSeparator()->setObjectName(QStringLiteral("N7"));
    MnuApparence = MnuOptions->addMenu(QString());
    texts_.Title(MnuApparence, QT_TR_NOOP("A&pparence"));
    MnuApparence->setObjectName(QStringLiteral("MnuApparence"));
    // The submenu greys with the other items during a long operation.
    optionsGroup_->addAction(MnuApparence->menuAction());
    auto *looks = new QActionGroup(this);
    looks->setExclusive(true);
    auto look = [this, looks](const char *name, const char *caption) {
        QAction *a = MnuApparence->addAction(QString());
        texts_.Text(a, caption);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        looks->addAction(a);
        connect(a, &QAction::triggered, this, &TForm1::ApplyLook);
        return a;
    };
    MnuClassique = look("MnuClassique", QT_TR_NOOP("&Classique"));
    MnuModerne = look("MnuModerne", QT_TR_NOOP("&Moderne"));
    MnuSombre = look("MnuSombre", QT_TR_NOOP("&Sombre"));
    MnuClassique->setChecked(true);

    auto toggle = [this](const char *name, const char *caption, bool on) {
        QAction *a = MnuOptions->addAction(QString());
        texts_.Text(a, caption);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(on);
        optionsGroup_->addAction(a);
        connect(a, &QAction::triggered, this, &TForm1::ApplyLook);
        return a;
    };
    MnuAnimations = toggle("MnuAnimations", QT_TR_NOOP("A&nimations"), true);
    MnuQuatreCouleurs = toggle("MnuQuatreCouleurs", QT_TR_NOOP("&Quatre couleurs"), false);
    ApplyLook();
}

Look TForm1::CurrentLook() const
{
    if (MnuModerne->isChecked())
        return Look::Modern;
    if (MnuSombre->isChecked())
        return Look::Dark;
    return Look::Classic;
}

void TForm1::SetLook(Look look)
{
    (look == Look::Modern ? MnuModerne : look == Look::Dark ? MnuSombre : MnuClassique)->setChecked(true);
    ApplyLook();
}

void TForm1::ApplyLook()
{
    const Look look = CurrentLook();
    // Motion and the four colours belong to the modern looks: greyed in Classique.
    MnuAnimations->setEnabled(IsModernLook(look));
    MnuQuatreCouleurs->setEnabled(IsModernLook(look));
    const TableLook wanted{look, MnuQuatreCouleurs->isChecked(), MnuAnimations->isChecked()};
    if (wanted != cardTable_.CurrentLook())
        cardTable_.SetLook(wanted);
    if (look != windowLook_->Current())
        windowLook_->Apply(look);
}
