// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers for the game's file dialogs and questions, given to a ModalAnswerer.
#include "support/ModalAnswerer.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>

// A file dialog answered with a file: its path typed into the name field, then
// accepted, as the player does. (selectFile leaves the field alone while it has the focus.)
inline ModalAnswerer::Answer Choose(const QString &path)
{
    return [path](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return; // left open: the answerer closes it and says so
        // What the list had selected would win over the typed name.
        for (auto *view : dialog->findChildren<QAbstractItemView *>())
            if (view->selectionModel())
                view->selectionModel()->clearSelection();
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept(); // the dialog's own accept, as its button
    };
}

// A question answered with the button of that caption.
inline ModalAnswerer::Answer Press(const QString &caption)
{
    return [caption](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        for (QAbstractButton *b : box->buttons())
            if (b->text() == caption) {
                b->click();
                return;
            }
    };
}

// The letters A to Z lowered; the test paths are plain ASCII apart from the parts they spell out.
inline QString AsciiLower(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}
