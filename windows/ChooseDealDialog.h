// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Choisir une donne...": a deal asked for by its number and its level. The number
// is checked as it is confirmed (game/DealNumberInput.h: digits only, 1 to
// 4 294 967 295, at most MaxDealNumberLength characters with its spaces); a wrong
// one is said under the field, whole (the dialog grows to hold it), and the dialog
// stays open on it. Nothing typed or pasted is cut short.
#include "windows/DialogScale.h"
#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ChooseDealDialog : public QDialog, public ScaledDialog {
    Q_OBJECT
public:
    explicit ChooseDealDialog(QWidget *parent = nullptr);

    // The application's font and the dialog's width grown by the scale.
    void SetChromeScale(double scale) override;

    // Once accepted: the deal asked for.
    std::uint32_t Number() const { return number_; }
    int Level() const;

    QLineEdit *NumberField = nullptr;
    QRadioButton *Level1 = nullptr;
    QRadioButton *Level2 = nullptr;
    QLabel *Problem = nullptr; // what is wrong with the number typed, when something is
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;

public slots:
    void accept() override;

private:
    void FitHeight();
    std::uint32_t number_ = 0;
};
